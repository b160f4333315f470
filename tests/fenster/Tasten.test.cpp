#include "Xsitzung.h"

#include "zeichenpult/Malflaeche.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Text.h"

#include <QElapsedTimer>
#include <QTest>

// The drag demo in a real window: keys named from the X server's keymap on the
// layout in force, drags made with the server's pointer, and the screen
// showing where the figures went. The slots run in order on one session.
class TastenTest : public QObject {
  Q_OBJECT

private:
  Xsitzung x;
  QPoint kasten{40, 60};    // where the demo's draggable figures are now
  QPoint balken{220, 300};

  QString fenster() const { return QString::number(x.fenster()); }
  bool bewege(int px, int py) {  // the pointer, to a point of the window
    return x.xdotool({"mousemove", "--window", fenster(), QString::number(px), QString::number(py)});
  }
  bool klickAuf(int px, int py) { return bewege(px, py) && x.xdotool({"click", "1"}); }
  // A drag with the primary button: pressed at von, first moved to ueber,
  // released at nach. Each move waits for the program's line about it (the
  // grab, then the step): Qt merges moves that queue up while the program is
  // busy, and a first drag event at nach would miss the figure.
  bool ziehe(QPoint von, QPoint ueber, QPoint nach) {
    return bewege(von.x(), von.y()) && x.xdotool({"mousedown", "1"}) && bewege(ueber.x(), ueber.y()) &&
           x.warteAufZeilen(1) && bewege(nach.x(), nach.y()) && x.warteAufZeilen(2) && x.xdotool({"mouseup", "1"});
  }

  // The lines printed since the last call: the key x typed after them marks
  // their end, so a key that printed nothing shows as no line.
  QStringList ausgabe() {
    if (!x.xdotool({"key", "x"})) return {"<xdotool failed>"};
    QStringList zeilen;
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 5000) {
      while (x.prozess().canReadLine()) {
        const QString zeile = QString::fromUtf8(x.prozess().readLine()).trimmed();
        if (zeile == "Taste X") return zeilen;
        zeilen << zeile;
      }
      x.prozess().waitForReadyRead(100);
    }
    return zeilen << "<no Taste X>";
  }

  // The demo's figures at their current places.
  std::shared_ptr<zeichenpult::Malflaeche> erwartet() const {
    auto mal = zeichenpult::NewMalflaeche();
    mal->Hinzu(zeichenpult::NewRechteck(kasten.x(), kasten.y(), 120, 80));
    mal->Hinzu(zeichenpult::NewRechteck(balken.x(), balken.y(), 140, 30));
    mal->Hinzu(zeichenpult::NewText(60, 250, "Zieh mich!"));
    mal->Hinzu(zeichenpult::NewText(230, 420, "Ich auch"));
    return mal;
  }

private slots:
  void initTestCase() {
    QVERIFY(x.starte(QStringLiteral(ZIEHDEMO_PROGRAMM)));
    // No window manager under Xvfb: the window gets the input focus from us.
    QVERIFY(x.xdotool({"windowfocus", "--sync", fenster()}));
    QVERIFY(klickAuf(300, 150));  // empty board: focuses the surface
    QCOMPARE(ausgabe(), QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet()), 0, 3000);
  }

  void keysOnTheFocusedSurface_data() {
    QTest::addColumn<QStringList>("tasten");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("Shift+1 is 1") << QStringList{"shift+1"} << QStringList{"Taste LeftShift", "Taste 1"};
    QTest::newRow("Shift+A is A") << QStringList{"shift+a"} << QStringList{"Taste LeftShift", "Taste A"};
    QTest::newRow("Control+A") << QStringList{"ctrl+a"} << QStringList{"Taste LeftControl", "Taste A"};
    QTest::newRow("keypad 5") << QStringList{"KP_5"} << QStringList{"Taste 5"};
    QTest::newRow("keypad 5 without Num Lock") << QStringList{"KP_Begin"} << QStringList{"Taste 5"};
    QTest::newRow("keypad 5 with Num Lock") << QStringList{"Num_Lock", "KP_5", "Num_Lock"} << QStringList{"Taste 5"};
    QTest::newRow("keypad Enter") << QStringList{"KP_Enter"} << QStringList{"Taste KP_Enter"};
    QTest::newRow("Escape, BackSpace") << QStringList{"Escape", "BackSpace"}
                                       << QStringList{"Taste Escape", "Taste BackSpace"};
  }
  void keysOnTheFocusedSurface() {
    QFETCH(QStringList, tasten);
    QFETCH(QStringList, zeilen);
    QVERIFY(x.xdotool(QStringList{"key"} + tasten));
    QCOMPARE(ausgabe(), zeilen);
  }

  // The server repeats a held key; the focused surface counts its press once.
  void aHeldKeyCountsOnceOnTheSurface() {
    QVERIFY(x.xdotool({"keydown", "b"}));
    QTest::qWait(1000);
    QVERIFY(x.xdotool({"keyup", "b"}));
    QCOMPARE(ausgabe(), QStringList{"Taste B"});
  }

  // Grabbed at the first movement, (60, 75): 20 and 15 from the figure's
  // corner, which then follows the pointer to (160, 215).
  void dragMovesTheFigure() {
    QVERIFY(ziehe({50, 70}, {60, 75}, {160, 215}));
    QCOMPARE(ausgabe(), (QStringList{"MitMausAngeklickt Kasten 40 60", "MitMausVerschoben Kasten 40 60",
                                     "MitMausLosgelassen Kasten 140 200"}));
    kasten = {140, 200};
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet()), 0, 3000);
  }

  // The server keeps sending the pointer to the window while the button is
  // held: the drag goes on below the window, ends there, and no tap follows.
  void dragLeavesTheWindow() {
    QVERIFY(ziehe({230, 305}, {240, 310}, {300, 700}));
    QCOMPARE(ausgabe(), (QStringList{"MitMausAngeklickt Balken 220 300", "MitMausVerschoben Balken 220 300",
                                     "MitMausLosgelassen Balken 280 690"}));
    balken = {280, 690};  // off the board
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet()), 0, 3000);
    QVERIFY(klickAuf(300, 150));  // focuses the surface; the board takes its tap as the drag's end
    QCOMPARE(ausgabe(), QStringList());
  }

  // A click on the bottom bar's middle label takes the focus away: keys then
  // go to the window's typed-key hook, each repeat too.
  void typedKeysWithNothingFocused() {
    const QImage bild = x.bild();
    QVERIFY(klickAuf(bild.width() / 2, bild.height() - 10));
    QVERIFY(x.xdotool({"key", "c", "ctrl+e", "shift+Insert", "alt+f"}));
    // A modifier's own press comes with nothing held yet; the key after it is the toolkit's.
    QCOMPARE(ausgabe(), (QStringList{"Taste C", "Taste LeftControl", "Taste LeftShift", "Taste LeftAlt"}));
    QVERIFY(x.xdotool({"keydown", "d"}));
    QTest::qWait(1000);
    QVERIFY(x.xdotool({"keyup", "d"}));
    const QStringList gehalten = ausgabe();
    QVERIFY2(gehalten.size() > 1, qPrintable(gehalten.join(", ")));
    QCOMPARE(gehalten.count("Taste D"), gehalten.size());
    QVERIFY(klickAuf(300, 150));
    QCOMPARE(ausgabe(), QStringList());
  }

  // Names follow the layout in force: the German ß key has no name.
  void germanLayout() {
    QCOMPARE(QProcess::execute("setxkbmap", {"de"}), 0);
    QVERIFY(x.xdotool({"key", "ssharp"}));
    QVERIFY(x.xdotool({"key", "a"}));
    QCOMPARE(ausgabe(), QStringList{"Taste A"});
  }

  void closingEndsNormally() {
    x.schliessen();
    QVERIFY(x.endet(5000));
    QCOMPARE(x.prozess().exitStatus(), QProcess::NormalExit);
    QCOMPARE(x.prozess().exitCode(), 0);
  }
};

QTEST_MAIN(TastenTest)
#include "Tasten.test.moc"
