#include "Xsitzung.h"
#include "tests/Programme.testhilfe.h"

#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <X11/Xlib.h>

// The first click into the zoom field of a window in the background focuses
// the field: typing 2 and Return then zooms to 2. Without a window manager
// the click itself brings the window to the front, after the click; under a
// window manager (openbox) the manager does, while another window is active.
class ZoomfeldTest : public QObject {
  Q_OBJECT

private:
  // One click into the zoom field, then 2 and Return: the demo's board at zoom 2.
  static void ersterKlickZoomt(Xsitzung& x) {
    auto mal = programme::demobrett();
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*mal), 0, 3000);
    const QImage bild = x.bild();
    QVERIFY(x.xdotool({"mousemove", "--window", QString::number(x.fenster()), QString::number(bild.width() - 20),
                       QString::number(bild.height() - 10), "click", "1"}));
    QVERIFY(x.xdotool({"key", "2", "Return"}));
    mal->SetZoom(2.0f);
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*mal), 0, 3000);
    x.schliessen();
    QVERIFY(x.endet(5000));
  }

  // The window manager has taken the window in: it put WM_STATE on it.
  static bool verwaltet(WId fenster) {
    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige) return false;
    const Atom zustand = XInternAtom(anzeige, "WM_STATE", False);
    Atom art = None;
    int format = 0;
    unsigned long anzahl = 0, rest = 0;
    unsigned char* wert = nullptr;
    XGetWindowProperty(anzeige, static_cast<Window>(fenster), zustand, 0, 1, False, zustand, &art, &format, &anzahl,
                       &rest, &wert);
    if (wert) XFree(wert);
    XCloseDisplay(anzeige);
    return anzahl == 1;
  }

  // Openbox announces itself on the root window before it has finished
  // starting, and a window mapped in between is never managed (an xmessage
  // too). So the manager counts as ready once it has taken in a window of
  // the test's own, shown again until it does.
  static bool bisVerwalterBereit(QWidget& fenster) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 10000) {
      fenster.show();
      if (QTest::qWaitFor([&] { return verwaltet(fenster.winId()); }, 500)) return true;
      fenster.hide();
    }
    return false;
  }

  static QString aktivesFenster() {
    QProcess frage;
    frage.start("xdotool", {"getactivewindow"});
    frage.waitForFinished(5000);
    return QString::fromLatin1(frage.readAllStandardOutput()).trimmed();
  }

private slots:
  // A plain Xvfb: no window manager, and the window has never been active.
  void firstClickWithoutAWindowManager() {
    Xsitzung x;
    QVERIFY(x.starte(QStringLiteral(DEMO_PROGRAMM)));
    ersterKlickZoomt(x);
  }

  void firstClickUnderOpenboxWithAnotherWindowActive() {
    QProcess openbox;
    openbox.start("openbox", {"--sm-disable"});
    QVERIFY(openbox.waitForStarted(5000));
    // Another window, away from the board, to be made the active one.
    QWidget anderes;
    anderes.setWindowTitle("Anderes");
    anderes.resize(200, 100);
    QVERIFY(bisVerwalterBereit(anderes));
    QVERIFY(QTest::qWaitForWindowExposed(&anderes));

    Xsitzung x;
    QVERIFY(x.starte(QStringLiteral(DEMO_PROGRAMM)));
    const QString id = QString::number(anderes.winId());
    QVERIFY(x.xdotool({"windowmove", "--sync", id, "1200", "700"}));
    QVERIFY(x.xdotool({"windowactivate", "--sync", id}));
    QTRY_COMPARE_WITH_TIMEOUT(aktivesFenster(), id, 3000);
    ersterKlickZoomt(x);

    openbox.terminate();
    QVERIFY(openbox.waitForFinished(5000));
  }
};

QTEST_MAIN(ZoomfeldTest)
#include "Zoomfeld.test.moc"
