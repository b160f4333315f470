#include "Westonbild.h"
#include "tests/Programme.testhilfe.h"

#include "stabgrafik/Stabgrafik.testhilfe.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <optional>

namespace {

using programme::ausgabeBis;

// The real program, in the Wayland session that the test runs under: Qt
// picks its platform by itself, as on a Wayland desktop.
class Programm {
public:
  explicit Programm(const QString& pfad) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove("QT_QPA_PLATFORM");  // the test's own offscreen platform
    umgebung.remove("QT_SCALE_FACTOR");
    prozess.setProcessEnvironment(umgebung);
    prozess.start(pfad, {});
  }
  // No one can close a window of the headless compositor from outside.
  ~Programm() {
    prozess.kill();
    prozess.waitForFinished(5000);
  }

  QProcess prozess;
};

// Waits up to 20 s for the board to show 1:1, and checks that its image is
// 408 screen pixels wide and no taller than the content (a window at the
// output's own scale would show the same pixels, in an image twice as large).
void zeigtEinsZuEins(const zeichenpult::Malflaeche& mal) {
  std::optional<QPoint> ort;
  QImage bild;
  QElapsedTimer uhr;
  uhr.start();
  while (!ort && uhr.elapsed() < 20000) {
    bild = westonbild::bildschirm();
    ort = westonbild::brettOrt(bild, mal);
    if (!ort) QTest::qWait(100);
  }
  if (!ort) bild.save("wayland-abweichung.png");
  QVERIFY2(ort, "the board does not show one screen pixel per board pixel (see wayland-abweichung.png)");
  const QSize rahmen = westonbild::rahmen(bild, *ort);
  QCOMPARE(rahmen.width(), 408);
  QVERIFY2(rahmen.height() >= 500 && rahmen.height() < 549, qPrintable(QString::number(rahmen.height())));
}

}  // namespace

// The demo and the chart program under weston at the output scale the test
// runs under: each board pixel is one physical pixel on the screen.
class WaylandprogrammeTest : public QObject {
  Q_OBJECT

private slots:
  void demoShowsTheBoardOneToOne() {
    Programm demo(QStringLiteral(DEMO_PROGRAMM));
    zeigtEinsZuEins(*programme::demobrett());
  }

  void chartShowsEachChoiceOneToOne() {
    Programm programm(QStringLiteral(STABGRAFIK_PROGRAMM));
    const QByteArray menue = "0 - Programm beenden\n1 - Saeule hinzufuegen\n2 - Saeule loeschen\n";
    QCOMPARE(ausgabeBis(programm.prozess, menue), menue);
    for (const char* eingabe : {"1\nAlpha\n10\n", "1\nBeta\n-25\n"}) {
      programm.prozess.write(eingabe);
      QCOMPARE(ausgabeBis(programm.prozess, menue), "neuer Titel: Wert: " + menue);
    }
    stabgrafik::Stabgrafik erwartet;
    erwartet.hinzufuegen("Alpha", 10);
    erwartet.hinzufuegen("Beta", -25);
    auto mal = stabgrafik::test::aufFlaeche(erwartet);
    zeigtEinsZuEins(*mal);
  }
};

QTEST_MAIN(WaylandprogrammeTest)
#include "Waylandprogramme.test.moc"
