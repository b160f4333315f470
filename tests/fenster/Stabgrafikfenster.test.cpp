#include "Xsitzung.h"

#include "stabgrafik/Stabgrafik.h"
#include "zeichenpult/Malflaeche.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// Device pixels of the board area that differ from the surface's rule.
int abweichend(const QImage& bild, const zeichenpult::Malflaeche& mal) {
  if (bild.width() < 408 || bild.height() < 500) return -1;
  int anzahl = 0;
  for (int y = 0; y < 500; ++y)
    for (int x = 0; x < 408; ++x) anzahl += bild.constScanLine(y)[x] != (mal.zeichnen(x, y, 408, 500) >> 8);
  return anzahl;
}

// Waits until the window shows the chart, which follows the input a frame later.
bool zeigt(Xsitzung& x, const stabgrafik::Stabgrafik& erwartet) {
  auto mal = zeichenpult::NewMalflaeche();
  erwartet.zeichnen(*mal);
  QElapsedTimer uhr;
  uhr.start();
  QImage bild;
  while (uhr.elapsed() < 5000) {
    bild = x.bild();
    if (abweichend(bild, *mal) == 0) return true;
    QTest::qWait(50);
  }
  bild.save("stabgrafikfenster.png");
  return false;
}

QByteArray ausgabeBis(QProcess& p, const QByteArray& ende) {
  QByteArray gelesen;
  QElapsedTimer uhr;
  uhr.start();
  while (!gelesen.endsWith(ende) && uhr.elapsed() < 5000) {
    p.waitForReadyRead(100);
    gelesen += p.readAllStandardOutput();
  }
  return gelesen;
}

const QByteArray menue = "0 - Programm beenden\n1 - Saeule hinzufuegen\n2 - Saeule loeschen\n";

}  // namespace

// The chart program in a real window, its console on pipes.
class StabgrafikfensterTest : public QObject {
  Q_OBJECT

private slots:
  void drawsTheChartAfterEveryChoiceAndEndsWhenClosedWhileReading() {
    Xsitzung x;
    QVERIFY(x.starte(QStringLiteral(STABGRAFIK_PROGRAMM)));
    QCOMPARE(ausgabeBis(x.prozess(), menue), menue);

    x.prozess().write("1\nAlpha\n10\n");
    QCOMPARE(ausgabeBis(x.prozess(), menue), "neuer Titel: Wert: " + menue);
    stabgrafik::Stabgrafik erwartet;
    erwartet.hinzufuegen("Alpha", 10);
    QVERIFY(zeigt(x, erwartet));

    x.prozess().write("1\nBeta\n-25\n1\nGamma\n7\n2\nAlpha\n");
    QCOMPARE(ausgabeBis(x.prozess(), "zu loeschender Titel: " + menue),
             "neuer Titel: Wert: " + menue + "neuer Titel: Wert: " + menue + "zu loeschender Titel: " + menue);
    erwartet.hinzufuegen("Beta", -25);
    erwartet.hinzufuegen("Gamma", 7);
    erwartet.loeschen("Alpha");
    QVERIFY(zeigt(x, erwartet));

    // The dialog waits for a menu choice; closing the window ends the program.
    x.schliessen();
    QVERIFY(x.endet(5000));
    QCOMPARE(x.prozess().exitStatus(), QProcess::NormalExit);
    QCOMPARE(x.prozess().exitCode(), 0);
  }

  void afterTheEndOfInputTheChartStaysUntilClosed() {
    Xsitzung x;
    QVERIFY(x.starte(QStringLiteral(STABGRAFIK_PROGRAMM)));
    x.prozess().write("1\nA\n5\n");
    x.prozess().closeWriteChannel();
    stabgrafik::Stabgrafik erwartet;
    erwartet.hinzufuegen("A", 5);
    QVERIFY(zeigt(x, erwartet));
    QTest::qWait(300);
    QCOMPARE(x.prozess().state(), QProcess::Running);
    const QByteArray ausgabe = x.prozess().readAllStandardOutput();
    QVERIFY2(ausgabe.size() < 1000, "the dialog must not spin writing menus");
    x.schliessen();
    QVERIFY(x.endet(5000));
    QCOMPARE(x.prozess().exitCode(), 0);
  }
};

QTEST_MAIN(StabgrafikfensterTest)
#include "Stabgrafikfenster.test.moc"
