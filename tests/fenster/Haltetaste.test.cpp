#include "Xsitzung.h"

#include <QProcess>
#include <QTest>

#include <X11/Xlib.h>

// A held key in a real window on an X server with auto-repeat on: held from
// its press to its release through the repeats, released once; released
// when the window loses the focus. Taps and the pointer as the board tells
// them. The slots run in order on one session.
class HaltetasteTest : public QObject {
  Q_OBJECT

private:
  Xsitzung x;

  QString fenster() const { return QString::number(x.fenster()); }
  bool bewege(int px, int py) {
    return x.xdotool({"mousemove", "--window", fenster(), QString::number(px), QString::number(py)});
  }
  bool fokusAufsFenster() { return x.xdotool({"windowfocus", "--sync", fenster()}); }
  bool fokusWeg() {  // to the root window, as no window manager would give it another
    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige) return false;
    const QString wurzel = QString::number(DefaultRootWindow(anzeige));
    XCloseDisplay(anzeige);
    return x.xdotool({"windowfocus", wurzel});
  }

private slots:
  void initTestCase() {
    QCOMPARE(QProcess::execute("xset", {"r", "on"}), 0);
    QVERIFY(x.starte(QStringLiteral(HALTEKUNDE_PROGRAMM)));
    QVERIFY(fokusAufsFenster());
    QCOMPARE(x.neueZeilen(), QStringList());
  }

  // With nothing focused every repeat reaches the listeners: the server
  // repeats the key indeed. Still one release.
  void repeatsComeAndOneReleaseWithNothingFocused() {
    QVERIFY(x.xdotool({"keydown", "a", "sleep", "1", "keyup", "a"}));
    const QStringList zeilen = x.neueZeilen();
    QVERIFY2(zeilen.count("Taste A") > 3, qPrintable(zeilen.join(", ")));
    QCOMPARE(zeilen.count("Los A"), 1);
    QCOMPARE(zeilen.last(), QString("Los A"));
  }

  void tapFocusesTheSurfaceAndReachesTheTapFunction() {
    QVERIFY(bewege(30, 41) && x.xdotool({"click", "1"}));
    QCOMPARE(x.neueZeilen(), QStringList({"Klick 30 41"}));
  }

  void heldThroughTheRepeatsUntilTheRelease() {
    QVERIFY(x.xdotool({"keydown", "Left", "sleep", "1", "key", "g"}));
    QVERIFY(x.xdotool({"sleep", "0.5", "keyup", "Left", "key", "g"}));
    QCOMPARE(x.neueZeilen(), QStringList({"Taste Left", "Gehalten Left", "Taste G", "Los G", "Los Left", "Gehalten",
                                          "Taste G", "Los G"}));
  }

  void releasedWhenTheWindowLosesTheFocus() {
    QVERIFY(x.xdotool({"keydown", "Right", "sleep", "0.3"}));
    QVERIFY(x.warteAufZeilen(1));
    QVERIFY(fokusWeg());
    QVERIFY(x.warteAufZeilen(2));
    QVERIFY(x.xdotool({"keyup", "Right"}));
    QVERIFY(fokusAufsFenster());
    QVERIFY(x.xdotool({"key", "g"}));
    QCOMPARE(x.neueZeilen(), QStringList({"Taste Right", "Los Right", "Gehalten", "Taste G", "Los G"}));
  }

  void pointerOverTheBoardAndItsButton() {
    QVERIFY(bewege(50, 61) && x.xdotool({"key", "p"}));
    QVERIFY(x.xdotool({"mousedown", "1", "key", "p", "mouseup", "1"}));
    QVERIFY(bewege(200, 530) && x.xdotool({"key", "p"}));
    QCOMPARE(x.neueZeilen(), QStringList({"Zeiger 50 61 ueber", "Taste P", "Los P", "Zeiger 50 61 ueber gedrueckt",
                                          "Taste P", "Los P", "Klick 50 61", "Zeiger 200 530", "Taste P", "Los P"}));
  }

  void cleanupTestCase() {
    x.schliessen();
    QVERIFY(x.endet(5000));
  }
};

QTEST_MAIN(HaltetasteTest)
#include "Haltetaste.test.moc"
