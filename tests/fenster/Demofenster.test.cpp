#include "Xsitzung.h"
#include "tests/Programme.testhilfe.h"

#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Text.h"

#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

// The demo clients in a real window: the screen shows exactly the board's
// pixels, 1:1, also after zooming with the wheel and the field and on a
// scaled display, and closing the window ends the program normally.
class DemofensterTest : public QObject {
  Q_OBJECT

private:
  // The X server's resources say Xft.dpi for the object's lifetime, as xrdb
  // would. The connection stays open: a server left by its last client
  // forgets its resources.
  class Skalierung {
  public:
    explicit Skalierung(int dpi) : anzeige(XOpenDisplay(nullptr)) {
      if (!anzeige) return;
      const QByteArray ressourcen = "Xft.dpi:\t" + QByteArray::number(dpi) + "\n";
      XChangeProperty(anzeige, DefaultRootWindow(anzeige), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(ressourcen.constData()), ressourcen.size());
      XSync(anzeige, False);
    }
    Skalierung(const Skalierung&) = delete;
    Skalierung& operator=(const Skalierung&) = delete;
    ~Skalierung() {
      if (!anzeige) return;
      XDeleteProperty(anzeige, DefaultRootWindow(anzeige), XA_RESOURCE_MANAGER);
      XCloseDisplay(anzeige);
    }

    bool gesetzt() const { return anzeige != nullptr; }

  private:
    Display* anzeige;
  };

private slots:
  void showsTheBoardPixelForPixelAtEveryZoom() {
    Xsitzung x;
    QVERIFY(x.starte(QStringLiteral(DEMO_PROGRAMM)));
    auto mal = programme::demobrett();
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

  // Nothing holds the focus when the window opens: keys pressed at once,
  // with no click, reach the key listeners, and the zoom field stays empty.
  // Without a window manager the window is given the keyboard by hand.
  void keysReachTheListenersFromTheStart() {
    Xsitzung x;
    QVERIFY(x.starte(QStringLiteral(ZIEHDEMO_PROGRAMM)));
    QVERIFY(x.xdotool({"windowfocus", "--sync", QString::number(x.fenster())}));
    const QRect bodenzeile(0, 500, 408, 49);
    const QImage vorher = x.bild().copy(bodenzeile);
    QVERIFY(x.xdotool({"key", "a", "1", "period"}));
    QCOMPARE(x.neueZeilen(), (QStringList{"Taste A", "Taste 1", "Taste ."}));
    QVERIFY(x.bild().copy(bodenzeile) == vorher);
    x.schliessen();
    QVERIFY(x.endet(5000));
  }

  void scaledDisplay_data() {
    QTest::addColumn<int>("dpi");
    QTest::newRow("125 %") << 120;
    QTest::newRow("150 %") << 144;
    QTest::newRow("175 %") << 168;
    QTest::newRow("200 %") << 192;
  }
  // On a scaled display (Xft.dpi on this 1080-row screen) the board still
  // comes out in physical pixels: the window measures 408 x 549, the board is
  // drawn 1:1, and a pointer event names the board pixel under the pointer.
  // Qt's device pixel ratio is near 1 but not 1: 1.5 x 0.666667 = 1.0000005
  // at 150 %, 1.75 x 0.571296 = 0.999768 at 175 %.
  void scaledDisplay() {
    QFETCH(int, dpi);
    const Skalierung skalierung(dpi);
    QVERIFY(skalierung.gesetzt());
    {
      Xsitzung x;
      QVERIFY(x.starte(QStringLiteral(DEMO_PROGRAMM)));
      QCOMPARE(x.bild().size(), QSize(408, 549));
      QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*programme::demobrett()), 0, 3000);
      x.schliessen();
      QVERIFY(x.endet(5000));
    }
    Xsitzung x;
    QVERIFY(x.starte(QStringLiteral(ZIEHDEMO_PROGRAMM)));
    QCOMPARE(x.bild().size(), QSize(408, 549));
    const QString fenster = QString::number(x.fenster());
    QVERIFY(x.xdotool({"windowfocus", "--sync", fenster}));
    const auto bewege = [&](int px, int py) {
      return x.xdotool({"mousemove", "--window", fenster, QString::number(px), QString::number(py)});
    };
    QVERIFY(bewege(300, 150) && x.xdotool({"click", "1"}));  // empty board: focuses the surface
    QCOMPARE(x.neueZeilen(), QStringList());

    // The box's outline spans columns 40 .. 160 and rows 60 .. 140.
    const QStringList getroffen{"MitMausAngeklickt Kasten 40 60", "MitMausLosgelassen Kasten 40 60"};
    const std::pair<QPoint, bool> taps[] = {{{40, 60}, true},  {{160, 140}, true},  {{39, 60}, false},
                                            {{40, 59}, false}, {{161, 140}, false}, {{160, 141}, false}};
    for (auto [punkt, trifft] : taps) {
      QVERIFY(bewege(punkt.x(), punkt.y()) && x.xdotool({"click", "1"}));
      QVERIFY2(x.neueZeilen() == (trifft ? getroffen : QStringList()),
               qPrintable(QString("tap at %1, %2").arg(punkt.x()).arg(punkt.y())));
    }

    // Taken where pressed, (50, 70), 10 from the corner; moved 50 device
    // pixels left, to the window's edge, and 205 down: the box moves exactly
    // as far.
    QVERIFY(bewege(50, 70) && x.xdotool({"mousedown", "1"}));
    QVERIFY(bewege(60, 75) && x.warteAufZeilen(1));
    QVERIFY(bewege(0, 275) && x.warteAufZeilen(2));
    QVERIFY(x.xdotool({"mouseup", "1"}));
    QCOMPARE(x.neueZeilen(), (QStringList{"MitMausAngeklickt Kasten 40 60", "MitMausVerschoben Kasten 40 60",
                                          "MitMausLosgelassen Kasten -10 265"}));
    auto mal = zeichenpult::NewMalflaeche();  // the drag demo's figures, the box moved
    mal->Hinzu(zeichenpult::NewRechteck(-10, 265, 120, 80));
    mal->Hinzu(zeichenpult::NewRechteck(220, 300, 140, 30));
    mal->Hinzu(zeichenpult::NewText(60, 250, "Zieh mich!"));
    mal->Hinzu(zeichenpult::NewText(230, 420, "Ich auch"));
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*mal), 0, 3000);
    x.schliessen();
    QVERIFY(x.endet(5000));
  }
};

QTEST_MAIN(DemofensterTest)
#include "Demofenster.test.moc"
