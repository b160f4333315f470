#include "Xsitzung.h"

#include "zeichenpult/Malflaeche.h"

#include <QTest>

// The demo client in a real window: the screen shows exactly the board's
// pixels, 1:1, and closing the window ends the program normally.
class DemofensterTest : public QObject {
  Q_OBJECT

private slots:
  void showsTheBoardPixelForPixel() {
    Xsitzung x;
    QVERIFY(x.starte(QStringLiteral(DEMO_PROGRAMM)));
    auto mal = zeichenpult::NewMalflaeche();  // the demo's figures
    mal->NeuesRechteck(20, 20, 100, 60);
    mal->NeuesRechteck(60, 50, 200, 120);
    mal->NeuesRechteck(300, 400, 80, 80);
    mal->NeuerText(30, 40, "Zeichenpult");
    mal->NeuerText(70, 190, "Hallo, Welt!");
    mal->NeuerText(305, 445, "x = 300");

    const QImage bild = x.bild();
    QVERIFY(bild.width() >= 408 && bild.height() >= 500);
    int abweichend = 0;
    for (int y = 0; y < 500; ++y)
      for (int xx = 0; xx < 408; ++xx)
        abweichend += bild.constScanLine(y)[xx] != (mal->zeichnen(xx, y, 408, 500) >> 8);
    if (abweichend) bild.save("demofenster.png");
    QCOMPARE(abweichend, 0);

    x.schliessen();
    QVERIFY(x.endet(5000));
    QCOMPARE(x.prozess().exitStatus(), QProcess::NormalExit);
    QCOMPARE(x.prozess().exitCode(), 0);
  }
};

QTEST_MAIN(DemofensterTest)
#include "Demofenster.test.moc"
