#include "Xsitzung.h"
#include "tests/Last.testhilfe.h"

#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Text.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// The X server that xvfb-run started beside this test: the child of this
// test's parent named Xvfb.
QString xServer() {
  const QString eltern = QString::number(getppid());
  for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile stat("/proc/" + pid + "/stat");
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QString zeile = QString::fromLatin1(stat.readAll());  // pid (name) state ppid ...
    const qsizetype auf = zeile.indexOf('('), zu = zeile.lastIndexOf(')');
    if (auf < 0 || zu < auf) continue;
    if (zeile.mid(auf + 1, zu - auf - 1) == "Xvfb" && zeile.mid(zu + 2).split(' ').value(1) == eltern) return pid;
  }
  return {};
}

}  // namespace

// The drag demo in a real window: keys named from the X server's keymap on the
// layout in force, drags made with the server's pointer, and the screen
// showing where the figures went. The slots run in order on one session.
class TastenTest : public QObject {
  Q_OBJECT

private:
  Xsitzung x;
  QPoint kasten{40, 60};  // where the demo's draggable figures are now
  QPoint balken{220, 300};

  QString fenster() const { return QString::number(x.fenster()); }
  bool bewege(int px, int py) {  // the pointer, to a point of the window
    return x.xdotool({"mousemove", "--window", fenster(), QString::number(px), QString::number(py)});
  }
  bool klickAuf(int px, int py) { return bewege(px, py) && x.xdotool({"click", "1"}); }
  bool klickAufLeiste() {  // the bottom bar's middle label, which takes the focus away
    const QImage bild = x.bild();
    return klickAuf(bild.width() / 2, bild.height() - 10);
  }
  QStringList halte(const char* taste) {  // a key held for a second, then what the demo printed
    if (!x.xdotool({"keydown", taste})) return {"<xdotool failed>"};
    QTest::qWait(1000);
    if (!x.xdotool({"keyup", taste})) return {"<xdotool failed>"};
    return ausgabe();
  }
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
    // The demo and the X server on two cores, so that the tests under load
    // can load them.
    const QString server = xServer();
    QVERIFY(!server.isEmpty());
    QCOMPARE(QProcess::execute("taskset", {"-a", "-p", "-c", "0,1", server}), 0);
    QVERIFY(x.starte("taskset", {"-c", "0,1", QStringLiteral(ZIEHDEMO_PROGRAMM)}));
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
    // The modifier keys by their keycodes (xdotool holds a modifier's
    // left-hand key before a modifier's keysym): Shift, Control, Alt, Super.
    QTest::newRow("right-hand modifiers")
        << QStringList{"62", "105", "108", "134"}
        << QStringList{"Taste RightShift", "Taste RightControl", "Taste RightAlt", "Taste RightSuper"};
    QTest::newRow("left-hand modifiers") << QStringList{"50", "37", "64", "133"}
                                         << QStringList{"Taste LeftShift", "Taste LeftControl", "Taste LeftAlt",
                                                        "Taste LeftSuper"};
    QTest::newRow("Menu, Print, Caps Lock twice")
        << QStringList{"Menu", "Print", "Caps_Lock", "Caps_Lock"}
        << QStringList{"Taste Menu", "Taste PrintScreen", "Taste CapsLock", "Taste CapsLock"};
    QTest::newRow("keypad operators") << QStringList{"KP_Multiply", "KP_Add", "KP_Subtract", "KP_Divide"}
                                      << QStringList{"Taste *", "Taste +", "Taste -", "Taste /"};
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

  // The same with the demo's cores busy: its events come late and in bursts,
  // and still no repeat counts as a press.
  void aHeldKeyCountsOnceUnderLoad() {
    for (int mal = 0; mal < 3; ++mal) {
      const Last last(32, {0, 1});
      QCOMPARE(halte("b"), QStringList{"Taste B"});
    }
  }

  // The demo stopped while a key is held with a fast repeat: the press and
  // its hundred-odd repeats wait for it together, and still count once.
  void aHeldKeyCountsOnceAfterTheProgramStalled() {
    const auto pid = static_cast<pid_t>(x.prozess().processId());
    QCOMPARE(QProcess::execute("xset", {"r", "rate", "100", "100"}), 0);
    QCOMPARE(kill(pid, SIGSTOP), 0);
    const bool gehalten = x.xdotool({"keydown", "b"}) && (QTest::qWait(1500), x.xdotool({"keyup", "b"}));
    QCOMPARE(kill(pid, SIGCONT), 0);
    QCOMPARE(QProcess::execute("xset", {"r", "rate"}), 0);
    QVERIFY(gehalten);
    QCOMPARE(ausgabe(), QStringList{"Taste B"});
  }

  // Taken where pressed, (50, 70): 10 from the figure's corner, which then
  // follows the pointer to (160, 215).
  void dragMovesTheFigure() {
    QVERIFY(ziehe({50, 70}, {60, 75}, {160, 215}));
    QCOMPARE(ausgabe(), (QStringList{"MitMausAngeklickt Kasten 40 60", "MitMausVerschoben Kasten 40 60",
                                     "MitMausLosgelassen Kasten 150 205"}));
    kasten = {150, 205};
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet()), 0, 3000);
  }

  // The server keeps sending the pointer to the window while the button is
  // held: the drag goes on below the window, ends there, and no tap follows.
  void dragLeavesTheWindow() {
    QVERIFY(ziehe({230, 305}, {240, 310}, {300, 700}));
    QCOMPARE(ausgabe(), (QStringList{"MitMausAngeklickt Balken 220 300", "MitMausVerschoben Balken 220 300",
                                     "MitMausLosgelassen Balken 290 695"}));
    balken = {290, 695};  // off the board
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet()), 0, 3000);
    QVERIFY(klickAuf(300, 150));  // focuses the surface; the board takes its tap as the drag's end
    QCOMPARE(ausgabe(), QStringList());
  }

  // A click on the bottom bar's middle label takes the focus away: keys then
  // go to the window's typed-key hook, each repeat too.
  void typedKeysWithNothingFocused() {
    QVERIFY(klickAufLeiste());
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

  // Under load the typed-key hook still gets the press and every repeat.
  void aHeldKeyRepeatsWithNothingFocusedUnderLoad() {
    QVERIFY(klickAufLeiste());
    {
      const Last last(32, {0, 1});
      const QStringList gehalten = halte("d");
      QVERIFY2(gehalten.size() > 1, qPrintable(gehalten.join(", ")));
      QCOMPARE(gehalten.count("Taste D"), gehalten.size());
    }
    QVERIFY(klickAuf(300, 150));
    QCOMPARE(ausgabe(), QStringList());
  }

  // Names follow the layout switched to while the window is open: on a
  // German layout Y and Z change places, '-' lies where the US layout has '/',
  // the right Alt key (keycode 108) gives AltGr and stays "RightAlt", Shift+7
  // gives '/' and is named "7", and the ß key has no name. Back on the US
  // layout the names follow again. xdotool finds each keysym's key on the
  // layout in force, so a keymap kept from before the switch names it wrongly.
  void layoutSwitchedWhileOpen_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("tasten");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("us: z, y, slash") << "us" << QStringList{"z", "y", "slash"}
                                     << QStringList{"Taste Z", "Taste Y", "Taste /"};
    QTest::newRow("de: z, y, minus") << "de" << QStringList{"z", "y", "minus"}
                                     << QStringList{"Taste Z", "Taste Y", "Taste -"};
    QTest::newRow("de: right Alt, AltGr here") << "de" << QStringList{"108"} << QStringList{"Taste RightAlt"};
    QTest::newRow("de: AltGr+q") << "de" << QStringList{"108+q"} << QStringList{"Taste RightAlt", "Taste Q"};
    QTest::newRow("de: Shift+7") << "de" << QStringList{"shift+7"} << QStringList{"Taste LeftShift", "Taste 7"};
    QTest::newRow("de: sharp s, then a") << "de" << QStringList{"ssharp", "a"} << QStringList{"Taste A"};
    QTest::newRow("us again: z, y, slash")
        << "us" << QStringList{"z", "y", "slash"} << QStringList{"Taste Z", "Taste Y", "Taste /"};
  }
  void layoutSwitchedWhileOpen() {
    QFETCH(QString, layout);
    QFETCH(QStringList, tasten);
    QFETCH(QStringList, zeilen);
    QCOMPARE(QProcess::execute("setxkbmap", {"-layout", layout}), 0);
    QVERIFY(x.xdotool(QStringList{"key"} + tasten));
    QCOMPARE(ausgabe(), zeilen);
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
