#include "Xsitzung.h"

#include "zeichenpult/intern/Malflaeche.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray lesenBis(QProcess& p, QProcess::ProcessChannel kanal, const QByteArray& ende) {
  p.setReadChannel(kanal);
  QByteArray gelesen;
  QElapsedTimer uhr;
  uhr.start();
  while (!gelesen.contains(ende) && uhr.elapsed() < 5000) {
    p.waitForReadyRead(100);
    gelesen += p.readAll();
  }
  return gelesen;
}

// What the test client draws before anything else.
std::shared_ptr<zeichenpult::Malflaeche> rechteck() {
  auto mal = zeichenpult::NewMalflaeche();
  mal->NeuesRechteck(10, 20, 30, 40);
  return mal;
}

// The saved picture is the board's at zoom 1, pixel for pixel.
bool gleich(const QString& datei, const zeichenpult::Malflaeche& mal) {
  QImage soll(400, 500, QImage::Format_Grayscale8);
  mal.zeichneBild(soll.bits(), soll.width(), soll.height(), soll.bytesPerLine());
  return QImage(datei).convertToFormat(QImage::Format_Grayscale8) == soll;
}

}  // namespace

// The window's life as a client sees it, in a real X window: Offen, Schliessen,
// the user's close, and an exception out of the client function.
class FensterlebenTest : public QObject {
  Q_OBJECT

private slots:
  void schliessenClosesTheWindowAndTheProgramEnds() {
    Xsitzung x;
    QVERIFY(x.starte(PROBEKUNDE_PROGRAMM, {"schliessen"}));
    QCOMPARE(lesenBis(x.prozess(), QProcess::StandardOutput, "offen\n"), QByteArray("offen\n"));
    x.prozess().write("\n");
    QVERIFY(x.endet(5000));  // although the client thread still blocks
    QCOMPARE(x.prozess().exitStatus(), QProcess::NormalExit);
    QCOMPARE(x.prozess().exitCode(), 0);
    QCOMPARE(x.prozess().readAllStandardOutput(), QByteArray("Offen 0\n"));
  }

  void aLoopWhileOffenEndsWhenTheUserCloses() {
    Xsitzung x;
    QVERIFY(x.starte(PROBEKUNDE_PROGRAMM, {"schleife"}));
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*rechteck()), 0, 5000);
    QCOMPARE(x.prozess().state(), QProcess::Running);
    x.schliessen();
    QVERIFY(x.endet(5000));
    QCOMPARE(x.prozess().exitCode(), 0);
    QCOMPARE(x.prozess().readAllStandardOutput(), QByteArray("Offen 0\nzu\n"));
  }

  // The window closed by the user while the client draws: a client that
  // saves after its loop (the README's pattern) or all the while keeps its
  // picture every time, and nothing is left beside it.
  void aSaveAtTheCloseKeepsThePictureEveryTime_data() {
    QTest::addColumn<QString>("art");
    QTest::newRow("the README's pattern") << "muster";
    QTest::newRow("saving all the while") << "dauersicherung";
  }
  void aSaveAtTheCloseKeepsThePictureEveryTime() {
    QFETCH(QString, art);
    const auto soll = rechteck();
    for (int lauf = 0; lauf < 100; ++lauf) {
      QTemporaryDir arbeit;
      Xsitzung x;
      x.prozess().setWorkingDirectory(arbeit.path());
      QVERIFY2(x.starte(PROBEKUNDE_PROGRAMM, {art}, {}, "Zeichenpult", 0), qPrintable(QString::number(lauf)));
      x.schliessen();
      QVERIFY(x.endet(5000));
      QCOMPARE(x.prozess().exitCode(), 0);
      QCOMPARE(QDir(arbeit.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
               QStringList{"bild.png"});
      QVERIFY2(gleich(arbeit.filePath("bild.png"), *soll), qPrintable(QString::number(lauf)));
    }
  }

  // A client that never returns, blocked on console input or drawing for
  // good, cannot hold the program open: it ends about a second after the close.
  void aClientThatNeverReturnsEndsTheProgramSoonAfterTheClose_data() {
    QTest::addColumn<QString>("art");
    QTest::newRow("waits for console input") << "lesen";
    QTest::newRow("draws, never asking Offen") << "rechnen";
  }
  void aClientThatNeverReturnsEndsTheProgramSoonAfterTheClose() {
    QFETCH(QString, art);
    Xsitzung x;
    QVERIFY(x.starte(PROBEKUNDE_PROGRAMM, {art}));
    QElapsedTimer uhr;
    uhr.start();
    x.schliessen();
    QVERIFY(x.endet(5000));
    QVERIFY2(uhr.elapsed() < 1800, qPrintable(QString::number(uhr.elapsed()) + " ms"));
    QCOMPARE(x.prozess().exitStatus(), QProcess::NormalExit);
    QCOMPARE(x.prozess().exitCode(), 0);
  }

  void anExceptionIsReportedAndTheWindowStaysUntilClosed() {
    Xsitzung x;
    QVERIFY(x.starte(PROBEKUNDE_PROGRAMM, {"werfen"}));
    const QByteArray meldung = "\nzeichenpult: die Client-Funktion endete mit einer Ausnahme: std::runtime_error: mit Absicht\n";
    QVERIFY(("\n" + lesenBis(x.prozess(), QProcess::StandardError, meldung.mid(1))).contains(meldung));  // a line of its own
    QTest::qWait(300);
    QCOMPARE(x.prozess().state(), QProcess::Running);
    QCOMPARE(x.abweichungen(*rechteck()), 0);  // still showing what was drawn
    x.schliessen();
    QVERIFY(x.endet(5000));
    QCOMPARE(x.prozess().exitStatus(), QProcess::NormalExit);  // no abort, no core
    QCOMPARE(x.prozess().exitCode(), 1);
  }
};

QTEST_MAIN(FensterlebenTest)
#include "Fensterleben.test.moc"
