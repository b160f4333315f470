#include "Xsitzung.h"

#include <QTest>

// A host program's own window beside a board, in one process on a real X
// server: the board's way of telling repeats from presses is its own, and
// once its window is closed the host's window sees a held key's repeats
// marked as Qt marks them, as it did before the board. The slots run in
// order on one session.
class WirtsfensterTest : public QObject {
  Q_OBJECT

private:
  Xsitzung x;

  bool fokus() { return x.xdotool({"windowfocus", "--sync", QString::number(x.fenster())}); }

  // A key held for a second: the host's lines for it, then whether they are
  // one press and its repeats.
  void halteA() {
    QVERIFY(x.xdotool({"keydown", "a"}));
    QTest::qWait(1000);
    QVERIFY(x.xdotool({"keyup", "a"}));
    const QStringList zeilen = x.neueZeilen();
    QVERIFY2(zeilen.size() > 1 && zeilen.first() == "Taste A" &&
                 zeilen.count("Wiederholung A") == zeilen.size() - 1,
             qPrintable(zeilen.join(", ")));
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
    QVERIFY(x.warteAufZeilen(2));
    QCOMPARE(x.prozess().readLine().trimmed(), QByteArray("Taste Return"));
    QCOMPARE(x.prozess().readLine().trimmed(), QByteArray("Brett zu"));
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
