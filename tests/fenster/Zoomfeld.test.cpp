#include "Xsitzung.h"
#include "tests/Programme.testhilfe.h"

#include "zeichenpult/intern/Malflaeche.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <X11/Xatom.h>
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

  // A window manager says so on the root window.
  static bool fensterverwalterDa() {
    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige) return false;
    Atom art = None;
    int format = 0;
    unsigned long anzahl = 0, rest = 0;
    unsigned char* wert = nullptr;
    XGetWindowProperty(anzeige, DefaultRootWindow(anzeige), XInternAtom(anzeige, "_NET_SUPPORTING_WM_CHECK", False),
                       0, 1, False, XA_WINDOW, &art, &format, &anzahl, &rest, &wert);
    if (wert) XFree(wert);
    XCloseDisplay(anzeige);
    return anzahl == 1;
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
    QTRY_VERIFY_WITH_TIMEOUT(fensterverwalterDa(), 5000);

    Xsitzung x;
    QVERIFY(x.starte(QStringLiteral(DEMO_PROGRAMM)));
    // Another window, away from the board, made the active one.
    QWidget anderes;
    anderes.setWindowTitle("Anderes");
    anderes.resize(200, 100);
    anderes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&anderes));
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
