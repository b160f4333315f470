#include "Xsitzung.h"

#include "zeichenpult/Malflaeche.h"

#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

// The demo client in a real window: the screen shows exactly the board's
// pixels, 1:1, also after zooming with the wheel and the field, and closing
// the window ends the program normally.
class DemofensterTest : public QObject {
  Q_OBJECT

private:
  static std::shared_ptr<zeichenpult::Malflaeche> demobrett() {
    auto mal = zeichenpult::NewMalflaeche();  // the demo's figures
    mal->NeuesRechteck(20, 20, 100, 60);
    mal->NeuesRechteck(60, 50, 200, 120);
    mal->NeuesRechteck(300, 400, 80, 80);
    mal->NeuerText(30, 40, "Zeichenpult");
    mal->NeuerText(70, 190, "Hallo, Welt!");
    mal->NeuerText(305, 445, "x = 300");
    return mal;
  }

private slots:
  void showsTheBoardPixelForPixelAtEveryZoom() {
    Xsitzung x;
    QVERIFY(x.starte(QStringLiteral(DEMO_PROGRAMM)));
    auto mal = demobrett();
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*mal), 0, 3000);

    // One wheel click away from the user is one step out.
    const QString fenster = QString::number(x.fenster());
    QVERIFY(x.xdotool({"mousemove", "--window", fenster, "200", "200", "click", "4"}));
    mal->SetZoom(0.9f);
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*mal), 0, 3000);

    // A zoom typed into the field counts once it is committed with Return.
    const QImage bild = x.bild();
    QVERIFY(x.xdotool({"windowfocus", "--sync", fenster}));
    QVERIFY(x.xdotool({"mousemove", "--window", fenster, QString::number(bild.width() - 20),
                       QString::number(bild.height() - 10), "click", "1"}));
    QVERIFY(x.xdotool({"key", "ctrl+a", "BackSpace", "2", "period", "5", "Return"}));
    mal->SetZoom(2.5f);
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*mal), 0, 3000);

    x.schliessen();
    QVERIFY(x.endet(5000));
    QCOMPARE(x.prozess().exitStatus(), QProcess::NormalExit);
    QCOMPARE(x.prozess().exitCode(), 0);
  }

  // On a display scaled to 150 % (Xft.dpi 144 on this 1080-row screen) the
  // board still comes out in physical pixels: the window measures 408 x 549
  // and the board is drawn 1:1.
  void keepsPhysicalPixelsOnAScaledDisplay() {
    Display* anzeige = XOpenDisplay(nullptr);  // held open: a server left by its last client forgets resources
    QVERIFY(anzeige);
    const char ressourcen[] = "Xft.dpi:\t144\n";
    XChangeProperty(anzeige, DefaultRootWindow(anzeige), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(ressourcen), sizeof ressourcen - 1);
    XSync(anzeige, False);
    {
      Xsitzung x;
      QVERIFY(x.starte(QStringLiteral(DEMO_PROGRAMM)));
      QCOMPARE(x.bild().size(), QSize(408, 549));
      QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*demobrett()), 0, 3000);
      x.schliessen();
      QVERIFY(x.endet(5000));
    }
    XDeleteProperty(anzeige, DefaultRootWindow(anzeige), XA_RESOURCE_MANAGER);
    XCloseDisplay(anzeige);
  }
};

QTEST_MAIN(DemofensterTest)
#include "Demofenster.test.moc"
