// The Windows programs' board window under Wine, with real input from the X
// server that Wine draws on: the picture 1:1, the zoom field, the wheel, taps
// and drags, raw keys, the display scale, closing, and the chart program.
// tools/windows.sh builds the programs, makes a fresh Wine prefix, starts the
// X server and runs this driver; ZEICHENPULT_WINE names wine64 and
// ZEICHENPULT_WINDOWS_BAU the Windows build folder.
#include "Aufnahmesitzung.testhilfe.h"
#include "Bildzaehlung.testhilfe.h"
#include "Xsitzung.h"
#include "tests/Programme.testhilfe.h"

#include "stabgrafik/Stabgrafik.testhilfe.h"
#include "zeichenpult/Funktionsempfaenger.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Text.h"
#include "zeichenpult/Verschiebbar.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <X11/Xlib.h>

namespace {

using programme::ausgabeBis;

QString wine() { return qEnvironmentVariable("ZEICHENPULT_WINE", "wine64"); }
QString programm(const char* pfad) { return qEnvironmentVariable("ZEICHENPULT_WINDOWS_BAU") + "/" + pfad + ".exe"; }

// The display scale that Wine's programs started from now on see.
bool logPixels(int dpi) {
  QProcess reg;
  reg.start(wine(), {"reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d",
                     QString::number(dpi), "/f"});
  return reg.waitForFinished(30000) && reg.exitCode() == 0;
}

// The drag demo's surface, as the program builds it: its figures are the
// draggable entries, the rectangle Kasten first.
struct Ziehdemo {
  std::shared_ptr<zeichenpult::Malflaeche> mal = zeichenpult::NewMalflaeche();
  std::shared_ptr<zeichenpult::Geo> kasten = zeichenpult::NewRechteck(40, 60, 120, 80);

  Ziehdemo() {
    const auto eintrag = [this](std::shared_ptr<zeichenpult::Geo> figur, const char* name) {
      mal->VerschiebbarHinzu(zeichenpult::NewVerschiebbar(std::move(figur), name, zeichenpult::NewEmpfaenger()));
    };
    eintrag(kasten, "Kasten");
    eintrag(zeichenpult::NewRechteck(220, 300, 140, 30), "Balken");
    eintrag(zeichenpult::NewText(60, 250, "Zieh mich!"), "Gruss");
    eintrag(zeichenpult::NewText(230, 420, "Ich auch"), "Hinweis");
  }
  QString kastenLage() const { return QString("%1 %2").arg(kasten->GetX()).arg(kasten->GetY()); }
};

// The window's X id, as xdotool takes it.
QString kennung(const Xsitzung& x) { return QString::number(x.fenster()); }

bool klick(Xsitzung& x, int px, int py, const char* knopf = "1") {
  return x.xdotool({"mousemove", "--window", kennung(x), QString::number(px), QString::number(py), "click", knopf});
}

// A drag with the primary button through the given device pixels, as a hand
// makes it: with no window manager, Wine needs a pause between the steps.
bool ziehen(Xsitzung& x, const QList<QPoint>& weg) {
  if (!x.xdotool({"mousemove", "--window", kennung(x), QString::number(weg[0].x()), QString::number(weg[0].y()),
                  "mousedown", "1"}))
    return false;
  for (qsizetype i = 1; i < weg.size(); ++i) {
    QTest::qWait(50);
    if (!x.xdotool({"mousemove", "--window", kennung(x), QString::number(weg[i].x()), QString::number(weg[i].y())}))
      return false;
  }
  QTest::qWait(50);
  return x.xdotool({"mouseup", "1"});
}

// The steps of a drag pressed at weg[0] over the board on the expected
// surface: the first is taken at the press.
void schritte(zeichenpult::Malflaeche& mal, const QList<QPoint>& weg) {
  for (qsizetype i = 1; i < weg.size(); ++i)
    mal.Dragged({static_cast<float>(weg[i].x()), static_cast<float>(weg[i].y()), i == 1, static_cast<float>(weg[0].x()),
                 static_cast<float>(weg[0].y())});
}

// The same drag on the expected surface, in the order the window sends it.
void ziehen(zeichenpult::Malflaeche& mal, const QList<QPoint>& weg) {
  schritte(mal, weg);
  mal.DragEnd();
  const QPoint ende = weg.last();
  mal.Tapped({static_cast<float>(ende.x()), static_cast<float>(ende.y())});
}

// Raw X keycodes (of the server's pc105 keymap), so a right-hand modifier is
// that key alone.
bool tasten(Xsitzung& x, const QStringList& folge) {
  QStringList argumente{"key", "--delay", "20"};
  return x.xdotool(argumente + folge);
}

// The X server's root window, as xdotool takes it.
QString wurzelfenster() {
  Display* anzeige = XOpenDisplay(nullptr);
  if (!anzeige) return {};
  const QString wurzel = QString::number(DefaultRootWindow(anzeige));
  XCloseDisplay(anzeige);
  return wurzel;
}

bool startenMitFokus(Xsitzung& x, const char* name, const QStringList& umgebung = {}) {
  if (!x.starte(wine(), {programm(name)}, umgebung)) return false;
  // No window manager gives Wine's window the keyboard: the test does.
  return x.xdotool({"windowfocus", "--sync", kennung(x)});
}

// Where the window's board lies on the screen.
QRect brettAufDemSchirm(Xsitzung& x) {
  QProcess frage;
  frage.start("xdotool", {"getwindowgeometry", "--shell", kennung(x)});
  frage.waitForFinished(5000);
  QRect ort(0, 0, 408, 500);
  for (const QString& zeile : QString::fromLatin1(frage.readAllStandardOutput()).split('\n')) {
    if (zeile.startsWith("X=")) ort.moveLeft(zeile.mid(2).toInt());
    if (zeile.startsWith("Y=")) ort.moveTop(zeile.mid(2).toInt());
  }
  return ort;
}

// The screen no longer shows the board at `ort`, looked at until ms have
// passed: whatever lies behind a window (Xvfb's root) shows a tenth of the
// board's pixels differently at least.
bool vomSchirm(const QRect& ort, const zeichenpult::Malflaeche& mal, int ms) {
  QElapsedTimer uhr;
  uhr.start();
  for (;;) {
    const QImage schirm = QGuiApplication::primaryScreen()
                              ->grabWindow(0, ort.x(), ort.y(), ort.width(), ort.height())
                              .toImage()
                              .convertToFormat(QImage::Format_Grayscale8);
    int anders = 0;
    for (int y = 0; y < ort.height(); ++y)
      for (int xx = 0; xx < ort.width(); ++xx)
        anders += schirm.constScanLine(y)[xx] != (mal.zeichnen(xx, y, ort.width(), ort.height()) >> 8);
    if (anders > ort.width() * ort.height() / 10) return true;
    if (uhr.elapsed() >= ms) return false;
    QTest::qWait(20);
  }
}

// A program at a console, as a double-click or a terminal gives it: Wine's
// own console on a pseudo-terminal that script(1) makes, whose bytes are
// UTF-8 in and out. Enter is a carriage return there.
void anDerKonsole(QProcess& prozess, const char* name, const QString& argument, const QStringList& umgebung) {
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert("LANG", "de_DE.UTF-8");
  e.insert("TERM", "xterm");
  for (const QString& setzung : umgebung) e.insert(setzung.section('=', 0, 0), setzung.section('=', 1));
  prozess.setProcessEnvironment(e);
  prozess.start("script", {"-qfec", wine() + " " + programm(name) + " " + argument, "/dev/null"});
}

QByteArray dateiinhalt(const QString& pfad) {
  QFile datei(pfad);
  return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

const QByteArray menue = "0 - Programm beenden\n1 - Saeule hinzufuegen\n2 - Saeule loeschen\n";

// What a stream of the C++ library wrote, whose text mode ends lines with CR LF on Windows.
QByteArray zeilen(QByteArray text) { return text.replace("\r\n", "\n"); }

// What the test client draws before anything else.
std::shared_ptr<zeichenpult::Malflaeche> probekundenbild() {
  auto mal = zeichenpult::NewMalflaeche();
  mal->Hinzu(zeichenpult::NewRechteck(10, 20, 30, 40));
  return mal;
}

std::shared_ptr<zeichenpult::Malflaeche> diagramm(const stabgrafik::Stabgrafik& grafik) {
  auto mal = stabgrafik::test::aufFlaeche(grafik);
  return mal;
}

}  // namespace

class WinefensterTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { QVERIFY2(qEnvironmentVariableIsSet("ZEICHENPULT_WINDOWS_BAU"), "run by tools/windows.sh"); }

  // The board 1:1 and a tap exact to the pixel at every display scale: the
  // program is aware of it, so nothing of it is scaled.
  void pictureAndTapsAtEveryDisplayScale_data() {
    QTest::addColumn<int>("dpi");
    QTest::newRow("100 %") << 96;
    QTest::newRow("150 %") << 144;
    QTest::newRow("200 %") << 192;
  }
  void pictureAndTapsAtEveryDisplayScale() {
    QFETCH(int, dpi);
    QVERIFY(logPixels(dpi));
    Xsitzung x;
    QVERIFY(startenMitFokus(x, "examples/zeichenpult_ziehdemo"));
    Ziehdemo erwartet;
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet.mal), 0, 5000);
    const QImage bild = x.bild();
    QCOMPARE(bild.size(), QSize(408, 549));
    QVERIFY(klick(x, 40, 60));  // Kasten's corner pixel
    QCOMPARE(x.neueZeilen(), QStringList({"MitMausAngeklickt Kasten 40 60", "MitMausLosgelassen Kasten 40 60"}));
    QVERIFY(klick(x, 39, 59));  // the pixel beside it
    QCOMPARE(x.neueZeilen(), QStringList());
    x.schliessen();
    QVERIFY(x.endet(5000));
    QVERIFY(logPixels(96));
  }

  // Drags at zoom 1, the zoom field, taps and drags at 2.5, the wheel over
  // the board and over the bar.
  void zoomFieldWheelTapsAndDrags() {
    Xsitzung x;
    QVERIFY(startenMitFokus(x, "examples/zeichenpult_ziehdemo"));
    Ziehdemo erwartet;
    const QList<QPoint> zug1{{45, 65}, {50, 70}, {70, 80}, {90, 95}};
    QVERIFY(ziehen(x, zug1));
    ziehen(*erwartet.mal, zug1);
    QVERIFY(x.neueZeilen().endsWith("MitMausLosgelassen Kasten " + erwartet.kastenLage()));
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet.mal), 0, 5000);

    // Typed into the field: counts on Return.
    QVERIFY(klick(x, 408 - 20, 549 - 24));
    QVERIFY(x.xdotool({"type", "--delay", "20", "2.5"}));
    QTest::qWait(200);
    QCOMPARE(x.abweichungen(*erwartet.mal), 0);
    QVERIFY(x.xdotool({"key", "Return"}));
    erwartet.mal->SetZoom(2.5f);
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet.mal), 0, 5000);

    // At 2.5 device pixel 2.5 * column + 2 still shows that column, + 3 the
    // next: a tap at Kasten's corner hits, one a device pixel before it not.
    const int eckeX = static_cast<int>(2.5 * static_cast<double>(erwartet.kasten->GetX()) + 0.5);
    const int eckeY = static_cast<int>(2.5 * static_cast<double>(erwartet.kasten->GetY()) + 0.5);
    QVERIFY(klick(x, eckeX, eckeY));  // the click also hands the focus from the field to the board
    QCOMPARE(x.neueZeilen(), QStringList({"MitMausAngeklickt Kasten " + erwartet.kastenLage(),
                                          "MitMausLosgelassen Kasten " + erwartet.kastenLage()}));
    QVERIFY(klick(x, eckeX - 1, eckeY));
    QCOMPARE(x.neueZeilen(), QStringList());
    const QList<QPoint> zug2{{eckeX + 3, eckeY + 3}, {eckeX + 8, eckeY + 6}, {eckeX + 40, eckeY + 30}, {300, 320}};
    QVERIFY(ziehen(x, zug2));
    ziehen(*erwartet.mal, zug2);
    QVERIFY(x.neueZeilen().endsWith("MitMausLosgelassen Kasten " + erwartet.kastenLage()));
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet.mal), 0, 5000);

    // Button 5 turns the wheel towards the user: in; 4 away: out. Over the
    // bar it does nothing.
    QVERIFY(
        x.xdotool({"mousemove", "--window", kennung(x), "200", "200", "click", "--repeat", "3", "--delay", "30", "5"}));
    erwartet.mal->SetZoom(2.8f);
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet.mal), 0, 5000);
    QVERIFY(x.xdotool(
        {"mousemove", "--window", kennung(x), "200", "200", "click", "--repeat", "12", "--delay", "30", "4"}));
    erwartet.mal->SetZoom(1.6f);
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet.mal), 0, 5000);
    QVERIFY(
        x.xdotool({"mousemove", "--window", kennung(x), "200", "525", "click", "--repeat", "3", "--delay", "30", "4"}));
    QTest::qWait(300);
    QCOMPARE(x.abweichungen(*erwartet.mal), 0);
    x.schliessen();
    QVERIFY(x.endet(5000));
  }

  // WM_CANCELMODE during a drag (a dialog coming up): the drag ends where its
  // last step put the box, and the moves after it, the button still held,
  // move nothing, nor does its release.
  void aCancelledCaptureEndsTheDrag() {
    Xsitzung x;
    QVERIFY(startenMitFokus(x, "examples/zeichenpult_ziehdemo"));
    Ziehdemo erwartet;
    const QList<QPoint> zug{{45, 65}, {50, 70}, {70, 80}};
    QVERIFY(x.xdotool({"mousemove", "--window", kennung(x), "45", "65", "mousedown", "1"}));
    for (qsizetype i = 1; i < zug.size(); ++i) {
      QTest::qWait(50);
      QVERIFY(
          x.xdotool({"mousemove", "--window", kennung(x), QString::number(zug[i].x()), QString::number(zug[i].y())}));
    }
    QTest::qWait(100);
    QProcess abbruch;
    abbruch.start(wine(), {programm("tests/wine/modusende")});
    QVERIFY(abbruch.waitForFinished(30000));
    QCOMPARE(abbruch.exitCode(), 0);
    for (const char* nach : {"150", "200", "235"}) {
      QTest::qWait(50);
      QVERIFY(x.xdotool({"mousemove", "--window", kennung(x), nach, "80"}));
    }
    QTest::qWait(50);
    QVERIFY(x.xdotool({"mouseup", "1"}));
    schritte(*erwartet.mal, zug);
    erwartet.mal->DragEnd();
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet.mal), 0, 5000);
    const QStringList zeilen = x.neueZeilen();
    QVERIFY2(zeilen.endsWith("MitMausLosgelassen Kasten " + erwartet.kastenLage()), qPrintable(zeilen.join('|')));
    QCOMPARE(zeilen.count("MitMausLosgelassen Kasten " + erwartet.kastenLage()), 1);
    x.schliessen();
    QVERIFY(x.endet(5000));
  }

  // Keys by raw keycode, named by the scan-code tables: each modifier by its
  // side, the keypad's Enter, the keypad's digits with Num Lock off and on,
  // repeats, and what the window keeps while nothing holds the focus.
  void keys() {
    Xsitzung x;
    QVERIFY(startenMitFokus(x, "examples/zeichenpult_ziehdemo"));
    // Nothing focused at start.
    QVERIFY(tasten(x, {"50", "62", "37", "105", "64", "108", "133", "134", "36", "104", "10", "38"}));
    QCOMPARE(x.neueZeilen(), QStringList({"Taste LeftShift", "Taste RightShift", "Taste LeftControl",
                                          "Taste RightControl", "Taste LeftAlt", "Taste RightAlt", "Taste LeftSuper",
                                          "Taste RightSuper", "Taste Return", "Taste KP_Enter", "Taste 1", "Taste A"}));
    // Keypad 5 and 1: with Num Lock off (Xvfb's start) and on; Num Lock itself has no name.
    QVERIFY(tasten(x, {"84", "87", "77", "84", "87", "77"}));
    QCOMPARE(x.neueZeilen(), QStringList({"Taste 5", "Taste 1", "Taste 5", "Taste 1"}));
    // Alt alone and F10 are keys like any other, and the next key counts too.
    // (Wine without a window manager enters no menu mode for them anyway.)
    QVERIFY(tasten(x, {"64", "38", "76", "38"}));
    QCOMPARE(x.neueZeilen(), QStringList({"Taste LeftAlt", "Taste A", "Taste F10", "Taste A"}));
    // Control+A with nothing focused: a shortcut's key reaches no listener.
    QVERIFY(x.xdotool({"keydown", "37", "key", "38", "keyup", "37"}));
    QCOMPARE(x.neueZeilen(), QStringList({"Taste LeftControl"}));
    // A held key repeats: every repeat counts with nothing focused...
    QVERIFY(x.xdotool({"keydown", "38", "sleep", "1", "keyup", "38"}));
    QVERIFY(x.neueZeilen().size() > 3);

    // ...and once on the board, where Control+A is a key like any other.
    QVERIFY(klick(x, 5, 5));
    QVERIFY(x.xdotool({"keydown", "38", "sleep", "1", "keyup", "38"}));
    QVERIFY(x.xdotool({"keydown", "37", "key", "38", "keyup", "37"}));
    QCOMPARE(x.neueZeilen(), QStringList({"Taste A", "Taste LeftControl", "Taste A"}));

    // Tab on the board is a key and hands the focus to the zoom field; Tab
    // there hands it back.
    QVERIFY(tasten(x, {"23", "11", "36", "23"}));  // Tab, 2, Return, Tab
    QCOMPARE(x.neueZeilen(), QStringList({"Taste Tab"}));
    Ziehdemo erwartet;
    erwartet.mal->SetZoom(2.0f);
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet.mal), 0, 5000);
    x.schliessen();
    QVERIFY(x.endet(5000));
  }

  // A held key through its repeats until its release, and released when the
  // window loses the focus; a tap and the pointer as the board tells them.
  void heldKeysTapsAndThePointer() {
    Xsitzung x;
    QVERIFY(startenMitFokus(x, "tests/wine/haltekunde"));
    QVERIFY(klick(x, 30, 41));
    QCOMPARE(x.neueZeilen(), QStringList({"Klick 30 41"}));
    QVERIFY(x.xdotool({"keydown", "Left", "sleep", "1", "key", "g"}));
    QVERIFY(x.xdotool({"sleep", "0.5", "keyup", "Left", "key", "g"}));
    QCOMPARE(x.neueZeilen(), QStringList({"Taste Left", "Gehalten Left", "Taste G", "Los G", "Los Left", "Gehalten",
                                          "Taste G", "Los G"}));
    QVERIFY(x.xdotool({"keydown", "Right", "sleep", "0.3"}));
    QVERIFY(x.warteAufZeilen(1));
    QVERIFY(x.xdotool({"windowfocus", wurzelfenster()}));  // no window manager would give another the focus
    QVERIFY(x.warteAufZeilen(2));
    QVERIFY(x.xdotool({"keyup", "Right"}));
    // Without a window manager Wine activates the window again at a click.
    QVERIFY(x.xdotool({"windowfocus", "--sync", kennung(x)}));
    QVERIFY(klick(x, 5, 5));
    QVERIFY(x.xdotool({"key", "g"}));
    QCOMPARE(x.neueZeilen(), QStringList({"Taste Right", "Los Right", "Klick 5 5", "Gehalten", "Taste G", "Los G"}));
    QVERIFY(x.xdotool({"mousemove", "--window", kennung(x), "50", "61", "key", "p"}));
    QVERIFY(x.xdotool({"mousedown", "1", "key", "p", "mouseup", "1"}));
    QVERIFY(x.xdotool({"mousemove", "--window", kennung(x), "200", "530", "key", "p"}));
    QCOMPARE(x.neueZeilen(), QStringList({"Zeiger 50 61 ueber", "Taste P", "Los P", "Zeiger 50 61 ueber gedrueckt",
                                          "Taste P", "Los P", "Klick 50 61", "Zeiger 200 530", "Taste P", "Los P"}));
    x.schliessen();
    QVERIFY(x.endet(5000));
  }

  // A session recorded in the native window, played back without one by
  // the same program: the same picture (see Aufnahmesitzung).
  void recordedSessionPlaysBackToTheSamePicture() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString skript = ordner.filePath("sitzung.txt");
    const QString imFenster = ordner.filePath("fenster.png");
    const QString nachgespielt = ordner.filePath("nachgespielt.png");
    Xsitzung x;
    QVERIFY(x.starte(wine(), {programm("tests/wine/aufnahmekunde"), imFenster}, {"ZEICHENPULT_AUFNAHME=" + skript}));
    QVERIFY(x.xdotool({"windowfocus", "--sync", kennung(x)}));
    QTest::qWait(200);
    QVERIFY(aufnahmesitzung::spielen(x, {408 - 20, 549 - 24}));
    const QByteArray aufnahme = aufnahmesitzung::lesen(skript);
    for (const QByteArray& zeile : aufnahmesitzung::zeilen)
      QVERIFY2(aufnahme.contains(zeile), (zeile + " is missing from:\n" + aufnahme).constData());
    QVERIFY(aufnahmesitzung::zeigtDieZuege(imFenster));
    QVERIFY(aufnahmesitzung::nachspielen({wine(), programm("tests/wine/aufnahmekunde")}, skript,
                                         ordner.filePath("ohne.png"), nachgespielt));
    QVERIFY2(aufnahmesitzung::lesen(nachgespielt) == aufnahmesitzung::lesen(imFenster), aufnahme.constData());
  }

  // The demo built with the pkg-config line (tools/windows.sh builds it)
  // looks as the CMake-built one: the same window to the pixel, the zoom
  // field's placeholder of the common controls 6 included, which the
  // manifest that both link brings.
  void aPkgConfigBuildLooksAsACMakeBuild() {
    QImage bilder[2];
    int i = 0;
    for (const char* name : {"examples/zeichenpult_demo", "pkgkunde/demo"}) {
      Xsitzung x;
      QVERIFY2(x.starte(wine(), {programm(name)}), name);
      QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*programme::demobrett()), 0, 5000);
      bilder[i++] = x.bild();
      x.schliessen();
      QVERIFY(x.endet(5000));
    }
    QCOMPARE(bilder[1].size(), QSize(408, 549));
    QCOMPARE(bilder[1], bilder[0]);
  }

  // A client that changes its picture at every NaechstesBild has every
  // change shown: the frames that Wine hands to the X server, over 20 s of a
  // moving ball.
  void everyFrameShown() {
    constexpr int bilder = 1200;
    Xsitzung x;
    QVERIFY(x.starte(wine(), {programm("tests/wine/ballkunde"), QString::number(bilder)}));
    const Bildzaehlung z = Bildzaehlung::zaehlen(x, 49, bilder * 1000 / 60 + 20000);
    QVERIFY(z.fertig);
    qInfo("%zu frames shown of %d made, longest gap %lu ms", z.bilder(), bilder,
          static_cast<unsigned long>(z.groessteLuecke()));
    QVERIFY2(static_cast<double>(z.bilder()) >= 0.99 * bilder, "frames were lost");
    QVERIFY2(z.groessteLuecke() <= 50, "a gap of more than three frames");
    x.schliessen();
    QVERIFY(x.endet(5000));
  }

  // Closing as a window manager does (WM_DELETE_WINDOW) takes the window
  // off the screen at once and ends the program within a second.
  void closingEndsTheProgramAtOnce() {
    Xsitzung x;
    QVERIFY(x.starte(wine(), {programm("examples/zeichenpult_demo")}));
    const auto demo = programme::demobrett();
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*demo), 0, 5000);
    const QRect ort = brettAufDemSchirm(x);
    QVERIFY(!vomSchirm(ort, *demo, 0));
    x.schliessen();
    QVERIFY(vomSchirm(ort, *demo, 300));
    QVERIFY(x.endet(1000));
    QCOMPARE(x.prozess().exitStatus(), QProcess::NormalExit);
    QCOMPARE(x.prozess().exitCode(), 0);
  }

  // Two boards one after the other in one process: each opens, shows what
  // its client drew and stays until it is closed, each leaves no window
  // behind, and a message box after them waits for its answer.
  void twoBoardsOneAfterTheOther() {
    Xsitzung x;
    QVERIFY(x.starte(wine(), {programm("tests/wine/zweibretter")}, {"ZEICHENPULT_MELDUNG=1"}));
    const auto zeigenUndSchliessen = [&x](int brett) {
      auto erwartet = zeichenpult::NewMalflaeche();
      erwartet->Hinzu(zeichenpult::NewRechteck(10 * brett, 20, 30, 40));
      QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet), 0, 5000);
      QTest::qWait(300);  // the board stays open
      const QRect ort = brettAufDemSchirm(x);
      x.schliessen();
      // The second board may open where the first was before a look could
      // tell them apart: there the program's own FindWindowW tells.
      if (brett == 2) QVERIFY(vomSchirm(ort, *erwartet, 300));
    };
    QCOMPARE(zeilen(ausgabeBis(x.prozess(), "offen 1 1\r\n")), QByteArray("offen 1 1\n"));
    zeigenUndSchliessen(1);
    QCOMPARE(zeilen(ausgabeBis(x.prozess(), "offen 2 1\r\n")), QByteArray("weg 1\noffen 2 1\n"));
    QVERIFY(x.warteAufFenster("Zeichenpult"));
    zeigenUndSchliessen(2);
    QCOMPARE(zeilen(ausgabeBis(x.prozess(), "weg 2\r\n")), QByteArray("weg 2\n"));
    QVERIFY(x.warteAufFenster("Zweibretter"));
    QTest::qWait(300);
    QCOMPARE(x.prozess().state(), QProcess::Running);
    x.schliessen();
    QVERIFY(x.endet(3000));
    QCOMPARE(x.prozess().exitCode(), 0);
    QCOMPARE(zeilen(x.prozess().readAllStandardOutput()), QByteArray("Meldung 2\n"));  // IDCANCEL: closed, not answered
  }

  // The chart program with bars typed through a pipe: each choice draws the
  // chart; closing while it reads ends the program.
  void chartFromAPipe() {
    Xsitzung x;
    QVERIFY(x.starte(wine(), {programm("stabgrafik/stabgrafik")}));
    QCOMPARE(ausgabeBis(x.prozess(), menue), menue);
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*diagramm({})), 0, 5000);  // the blank chart
    x.prozess().write("1\nAlpha\n10\n1\nBeta\n-25\n");
    QCOMPARE(ausgabeBis(x.prozess(), "neuer Titel: Wert: " + menue + "neuer Titel: Wert: " + menue),
             "neuer Titel: Wert: " + menue + "neuer Titel: Wert: " + menue);
    stabgrafik::Stabgrafik grafik;
    grafik.hinzufuegen("Alpha", 10);
    grafik.hinzufuegen("Beta", -25);
    const auto erwartet = diagramm(grafik);
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet), 0, 5000);
    // Closed while the dialog reads: the window goes at once, the program
    // after the board's second of waiting for its client.
    const QRect ort = brettAufDemSchirm(x);
    x.schliessen();
    QVERIFY(vomSchirm(ort, *erwartet, 300));
    QVERIFY(x.endet(2000));
    QCOMPARE(x.prozess().exitCode(), 0);
  }

  // After the end of input the chart stays until the window is closed.
  void chartStaysAfterTheEndOfInput() {
    Xsitzung x;
    QVERIFY(x.starte(wine(), {programm("stabgrafik/stabgrafik")}));
    x.prozess().write("1\nA\n5\n2\nA\n1\nB\n7\n");
    x.prozess().closeWriteChannel();
    stabgrafik::Stabgrafik grafik;
    grafik.hinzufuegen("B", 7);
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*diagramm(grafik)), 0, 5000);
    QTest::qWait(300);
    QCOMPARE(x.prozess().state(), QProcess::Running);
    QVERIFY2(x.prozess().readAllStandardOutput().size() < 1000, "the dialog must not spin writing menus");
    x.schliessen();
    QVERIFY(x.endet(3000));
    QCOMPARE(x.prozess().exitCode(), 0);
  }

  // Under a German locale the zoom keeps to the values the field shows: the
  // wheel stops exactly at 29.9 and at 0.1, and a typed «1.25» gives 1.2.
  void chartZoomsUnderAGermanLocale() {
    Xsitzung x;
    QVERIFY(startenMitFokus(x, "stabgrafik/stabgrafik", {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8"}));
    x.prozess().write("1\nA\n5\n");
    stabgrafik::Stabgrafik grafik;
    grafik.hinzufuegen("A", 5);
    const auto erwartet = diagramm(grafik);
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet), 0, 5000);
    const auto rad = [&](const char* knopf, int mal) {
      return x.xdotool({"mousemove", "--window", kennung(x), "200", "200", "click", "--repeat", QString::number(mal),
                        "--delay", "5", knopf});
    };
    QVERIFY(rad("5", 289 + 1));  // the last step would reach 30
    erwartet->SetZoom(29.9f);
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet), 0, 5000);
    QVERIFY(rad("4", 298 + 1));  // the last step would reach 0
    erwartet->SetZoom(0.1f);
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet), 0, 5000);
    QVERIFY(klick(x, 408 - 20, 549 - 24));
    QVERIFY(x.xdotool({"key", "End", "shift+Home", "Delete"}));  // the field shows "0.1": typed over
    QVERIFY(x.xdotool({"type", "--delay", "20", "1.25"}));
    QVERIFY(x.xdotool({"key", "Return"}));
    erwartet->SetZoom(1.2f);
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet), 0, 5000);
    x.schliessen();
    QVERIFY(x.endet(2000));
    QCOMPARE(x.prozess().exitCode(), 0);
  }

  // A title typed at a console arrives in UTF-8, as from a pipe, and is drawn
  // with its umlauts: the two runs save the same picture.
  void aTitleTypedAtAConsoleKeepsItsUmlauts() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString ausRohr = ordner.filePath("rohr.pbm"), ausKonsole = ordner.filePath("konsole.pbm");
    QProcess rohr;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("ZEICHENPULT_OHNE_FENSTER", ausRohr);
    rohr.setProcessEnvironment(e);
    rohr.start(wine(), {programm("stabgrafik/stabgrafik")});
    rohr.write("1\nS\xC3\xA4ule \xC3\x84\n5\n0\n");
    rohr.closeWriteChannel();
    QVERIFY(rohr.waitForFinished(30000));
    QCOMPARE(rohr.exitCode(), 0);
    QProcess konsole;
    anDerKonsole(konsole, "stabgrafik/stabgrafik", {}, {"ZEICHENPULT_OHNE_FENSTER=" + ausKonsole});
    QVERIFY(konsole.waitForStarted(5000));
    QByteArray aus;
    QTRY_VERIFY_WITH_TIMEOUT((aus += konsole.readAllStandardOutput()).contains("Saeule hinzufuegen"), 10000);
    for (const char* zeile : {"1\r", "S\xC3\xA4ule \xC3\x84\r", "5\r", "0\r"}) {
      konsole.write(zeile);
      QTest::qWait(200);
    }
    QVERIFY(konsole.state() == QProcess::NotRunning || konsole.waitForFinished(30000));
    QCOMPARE(konsole.exitCode(), 0);
    QVERIFY(!dateiinhalt(ausRohr).isEmpty());
    QCOMPARE(dateiinhalt(ausKonsole), dateiinhalt(ausRohr));
  }

  // The library's messages show their letters at a console, whatever its
  // code page: the picture's name from the environment (with a letter beyond
  // the German code page), written as UTF-16.
  void aMessageAtAConsoleShowsItsUmlauts() {
    QProcess konsole;
    anDerKonsole(konsole, "tests/wine/probekunde", "leer", {"ZEICHENPULT_OHNE_FENSTER=B\xC3\xA4ume_\xC5\x82.jpg"});
    QVERIFY(konsole.waitForFinished(30000));
    QCOMPARE(konsole.exitCode(), 2);
    // Without the console's cursor and erase sequences.
    const QString aus =
        QString::fromUtf8(konsole.readAllStandardOutput()).remove(QRegularExpression("\x1b\\[[0-9;?]*[A-Za-z]"));
    QVERIFY2(aus.contains("B\u00e4ume_\u0142.jpg"), qPrintable(aus));
  }

  // The window's life as a client sees it: Schliessen from the client
  // thread, a loop while Offen, an exception out of the client function.
  void schliessenEndsTheRunThoughTheClientThreadBlocks() {
    Xsitzung x;
    QVERIFY(x.starte(wine(), {programm("tests/wine/probekunde"), "schliessen"}));
    QCOMPARE(zeilen(ausgabeBis(x.prozess(), "offen\r\n")), QByteArray("offen\n"));
    x.prozess().write("\n");
    QVERIFY(x.endet(3000));
    QCOMPARE(x.prozess().exitCode(), 0);
    QCOMPARE(zeilen(x.prozess().readAllStandardOutput()), QByteArray("Offen 0\n"));
  }
  void aLoopWhileOffenEndsWhenTheUserCloses() {
    Xsitzung x;
    QVERIFY(x.starte(wine(), {programm("tests/wine/probekunde"), "schleife"}));
    QVERIFY(x.zeigtBinnen(*probekundenbild(), 5000));
    x.schliessen();
    QVERIFY(x.endet(3000));
    QCOMPARE(x.prozess().exitCode(), 0);
    QCOMPARE(zeilen(x.prozess().readAllStandardOutput()), QByteArray("Offen 0\nzu\n"));
  }
  void anExceptionIsReportedAndTheWindowStaysUntilClosed() {
    Xsitzung x;
    QVERIFY(x.starte(wine(), {programm("tests/wine/probekunde"), "werfen"}));
    const QByteArray meldung =
        "zeichenpult: die Client-Funktion endete mit einer Ausnahme: std::runtime_error: mit Absicht\n";
    QByteArray fehler;
    QTRY_VERIFY_WITH_TIMEOUT((fehler += x.prozess().readAllStandardError(), zeilen(fehler).contains(meldung)), 5000);
    QTest::qWait(300);
    QCOMPARE(x.prozess().state(), QProcess::Running);
    QCOMPARE(x.abweichungen(*probekundenbild()), 0);  // still showing what was drawn
    x.schliessen();
    QVERIFY(x.endet(3000));
    QCOMPARE(x.prozess().exitStatus(), QProcess::NormalExit);
    QCOMPARE(x.prozess().exitCode(), 1);
  }
};

QTEST_MAIN(WinefensterTest)
#include "Winefenster.test.moc"
