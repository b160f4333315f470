#include "Xsitzung.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

// A host program's own window beside a board, in one process on a real X
// server. While a board window is open, the server sends a held key's
// repeats to the process as presses alone (detectable auto-repeat); once it
// is closed, as before it opened, each repeat comes with a release, from
// which Qt tells its repeats. The slots run in order on one session.
class WirtsfensterTest : public QObject {
  Q_OBJECT

private:
  Xsitzung x;

  bool fokus() { return x.xdotool({"windowfocus", "--sync", QString::number(x.fenster())}); }

  // A key held for a second: the host's lines for it begin with the press
  // and hold a release for every repeat. Which of the presses Qt marks as
  // repeats is its own guess, which misses some under load.
  void halteA() {
    QVERIFY(x.xdotool({"keydown", "a"}));
    QTest::qWait(1000);
    QVERIFY(x.xdotool({"keyup", "a"}));
    QStringList zeilen = x.neueZeilen().filter(QRegularExpression(" A$"));
    const QString bericht = zeilen.join(", ");
    QVERIFY2(zeilen.size() > 4, qPrintable(bericht));
    QCOMPARE(zeilen.first(), QString("Taste A"));
    QCOMPARE(zeilen.last(), QString("Los A"));
    const auto drucke = zeilen.count("Taste A") + zeilen.count("Wiederholung A");
    QVERIFY2(drucke > 1 && zeilen.count("Los A") == drucke, qPrintable(bericht));
  }

private slots:
  void initTestCase() {
    QVERIFY(x.starte(QStringLiteral(WIRTSPROGRAMM), {}, {}, "Wirt"));
    QVERIFY(fokus());  // no window manager: the window gets the keyboard from us
  }

  void aHeldKeyRepeatsInTheHostBeforeABoard() { halteA(); }

  void aBoardOpensAndCloses() {
    QVERIFY(x.xdotool({"key", "Return"}));
    QVERIFY(x.warteAufFenster("Zeichenpult"));
    x.schliessen();
    QByteArray gelesen;
    QElapsedTimer uhr;
    uhr.start();
    while (!gelesen.contains("Brett zu\n") && uhr.elapsed() < 5000) {
      x.prozess().waitForReadyRead(100);
      gelesen += x.prozess().readAll();
    }
    QVERIFY2(gelesen.contains("Taste Return\n") && gelesen.endsWith("Brett zu\n"), gelesen.constData());
    QVERIFY(x.warteAufFenster("Wirt"));
    QVERIFY(fokus());
  }

  void aHeldKeyRepeatsInTheHostAfterTheBoard() { halteA(); }

  void closingEndsTheHost() {
    x.schliessen();
    QVERIFY(x.endet(5000));
    QCOMPARE(x.prozess().exitStatus(), QProcess::NormalExit);
    QCOMPARE(x.prozess().exitCode(), 0);
  }
};

QTEST_MAIN(WirtsfensterTest)
#include "Wirtsfenster.test.moc"
