#include "Xsitzung.h"

#include "zeichenpult/intern/Malflaeche.h"

#include <QElapsedTimer>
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
