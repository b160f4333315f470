#include "Xsitzung.h"

#include "zeichenpult/Rechteck.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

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
  mal->Hinzu(zeichenpult::NewRechteck(10, 20, 30, 40));
  return mal;
}

// The saved picture is the board's at zoom 1, pixel for pixel.
bool gleich(const QString& datei, const zeichenpult::Malflaeche& mal) {
  QImage soll(400, 500, QImage::Format_Grayscale8);
  mal.zeichneBild(soll.bits(), soll.width(), soll.height(), soll.bytesPerLine());
  return QImage(datei).convertToFormat(QImage::Format_Grayscale8) == soll;
}

// The processor time a process has used so far, all its threads, in seconds.
double prozessorzeit(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray zeile = stat.readAll();
  // After the name in parentheses: state is field 3, utime 14, stime 15.
  const QList<QByteArray> felder = zeile.mid(zeile.lastIndexOf(')') + 2).split(' ');
  const double takt = static_cast<double>(sysconf(_SC_CLK_TCK));
  return (felder.value(11).toLongLong() + felder.value(12).toLongLong()) / takt;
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
    QVERIFY(x.zeigtBinnen(*rechteck(), 5000));
    QCOMPARE(x.prozess().state(), QProcess::Running);
    x.schliessen();
    QVERIFY(x.endet(5000));
    QCOMPARE(x.prozess().exitCode(), 0);
    QCOMPARE(x.prozess().readAllStandardOutput(), QByteArray("Offen 0\nzu\n"));
  }

  // The README's loop on a board that does not change: the client sleeps
  // until each tick and the window redraws nothing, so the program costs
  // well under 1 % of a core (the bound here leaves room for a loaded
  // machine); the loop ends when the user closes the window.
  void anIdleFrameLoopCostsNextToNothing() {
    Xsitzung x;
    QVERIFY(x.starte(PROBEKUNDE_PROGRAMM, {"bilder"}));
    const qint64 pid = x.prozess().processId();
    QTest::qWait(500);  // past the start
    const double vorher = prozessorzeit(pid);
    QElapsedTimer uhr;
    uhr.start();
    QTest::qWait(5000);
    const double anteil = (prozessorzeit(pid) - vorher) / (static_cast<double>(uhr.elapsed()) / 1000);
    qInfo("an idle board's 60-frame loop: %.2f %% of a core", anteil * 100);
    QVERIFY(vorher >= 0);
    QVERIFY2(anteil < 0.05, qPrintable(QString::number(anteil * 100) + " %"));
    x.schliessen();
    QVERIFY(x.endet(5000));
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
    const QByteArray meldung =
        "\nzeichenpult: die Client-Funktion endete mit einer Ausnahme: std::runtime_error: mit Absicht\n";
    QVERIFY(("\n" + lesenBis(x.prozess(), QProcess::StandardError, meldung.mid(1)))
                .contains(meldung));  // a line of its own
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
