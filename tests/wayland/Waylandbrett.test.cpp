#include "Westonbild.h"

#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Zeichenpult.h"
#include "zeichenpult/brett/Brettzugang.h"
#include "zeichenpult/qt/Brettfenster.h"
#include "zeichenpult/qt/Rasterbild.h"
#include "zeichenpult/qt/Zoomfeld.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <memory>
#include <string>

namespace {

// Every tap and drag step, as "Angeklickt 40 60" with the figure's position.
class Protokoll : public zeichenpult::MausInterface {
public:
  bool MitMausAngeklickt(const std::string&, std::int64_t x, std::int64_t y) override {
    return merke("Angeklickt", x, y);
  }
  bool MitMausLosgelassen(const std::string&, std::int64_t x, std::int64_t y) override {
    return merke("Losgelassen", x, y);
  }
  bool MitMausVerschoben(const std::string&, std::int64_t, std::int64_t) override { return true; }

  QStringList eintraege;

private:
  bool merke(const char* was, std::int64_t x, std::int64_t y) {
    eintraege << QStringLiteral("%1 %2 %3").arg(was).arg(x).arg(y);
    return true;
  }
};

zeichenpult::Brettfenster* brettfenster() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* fenster = qobject_cast<zeichenpult::Brettfenster*>(w)) return fenster;
  return nullptr;
}

// A wheel turn as the compositor's axis event reaches the window.
void rad(QWindow* fenster, QPoint wo, int winkel) {
  QWheelEvent ev(wo, fenster->mapToGlobal(wo), {}, {0, winkel}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(fenster, &ev);
}

}  // namespace

// The board built as a program builds it (the display scale fixed before Qt
// starts, then the window), shown by the Wayland compositor that the test
// runs under at the output scale WESTON_SKALA. Qt Test runs on the window's
// thread inside the board's own event loop. Weston's headless backend has no
// input devices, so pointer and wheel events enter through Qt's window layer
// in window coordinates, the units the compositor's events arrive in once Qt
// has converted them; the screen is read back with weston's screenshooter.
class WaylandbrettTest : public QObject {
  Q_OBJECT

public:
  WaylandbrettTest(zeichenpult::Zeichenpult& brett, std::shared_ptr<zeichenpult::Rechteck> kasten,
                   std::shared_ptr<Protokoll> protokoll)
      : brett(brett), kasten(std::move(kasten)), protokoll(std::move(protokoll)) {}

private:
  zeichenpult::Brettfenster* fenster = nullptr;
  zeichenpult::Zeichenpult& brett;
  std::shared_ptr<zeichenpult::Rechteck> kasten;  // draggable, at (40, 60), 120 x 80
  std::shared_ptr<Protokoll> protokoll;
  int skala = 1;

  void zoom(const QString& text) { brett.SetZoom(text.toFloat()); }  // as typed into the field

private slots:
  void initTestCase() {
    fenster = brettfenster();
    QVERIFY(fenster);
    QVERIFY(QTest::qWaitForWindowExposed(fenster->windowHandle(), 10000));
    skala = qEnvironmentVariableIntValue("WESTON_SKALA");
    QVERIFY(skala >= 1);
  }

  void init() {
    zoom("1.0");
    kasten->SetX(40);
    kasten->SetY(60);
    protokoll->eintraege.clear();
  }

  // Qt chose its Wayland platform, the scale was read from the output, and
  // one toolkit unit is one physical pixel: the content measures 408 x 549
  // units at a device pixel ratio of 1, and the screen shows the surface's
  // image one for one, as large as the widget. Six digits cannot hold 1/3,
  // so at scale 3 the ratio is 0.999999. A surface's size is a whole number
  // of output units, so at scale 2 the compositor rounds the 549 rows to 550:
  // an odd physical height does not exist there.
  void onePhysicalPixelPerUnitOnWayland() {
    const char* einstellung[] = {"", "1.000000", "0.500000", "0.333333"};
    QVERIFY(skala <= 3);
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray(einstellung[skala]));
    QVERIFY2(qAbs(fenster->windowHandle()->devicePixelRatio() - 1.0) < 1e-5,
             qPrintable(QString::number(fenster->windowHandle()->devicePixelRatio(), 'f', 8)));
    QCOMPARE(fenster->size(), QSize(408, (549 + skala - 1) / skala * skala));
    QTRY_VERIFY_WITH_TIMEOUT(westonbild::brettAufDemBildschirm(*zeichenpult::flaecheVon(brett)),
                             10000);  // the first frame
    const QImage bild = westonbild::bildschirm();
    QCOMPARE(bild.size(), QSize(1200, 900));  // the output in physical pixels
    const auto ort = westonbild::brettOrt(bild, *zeichenpult::flaecheVon(brett));
    QVERIFY(ort);
    QCOMPARE(westonbild::rahmen(bild, *ort), fenster->flaeche()->size());
    QCOMPARE(fenster->flaeche()->width(), 408);
  }

  // The pointer at window point p reaches board pixel p / zoom: a tap on the
  // box's corner pixel hits it, one device pixel up and to the left misses.
  void tapsHitExactPixels_data() {
    QTest::addColumn<QString>("zoomtext");
    QTest::addColumn<QPoint>("wo");
    QTest::addColumn<bool>("trifft");
    QTest::newRow("corner at 1.0") << "1.0" << QPoint(40, 60) << true;
    QTest::newRow("beside at 1.0") << "1.0" << QPoint(39, 60) << false;
    QTest::newRow("above at 1.0") << "1.0" << QPoint(40, 59) << false;
    QTest::newRow("far corner at 1.0") << "1.0" << QPoint(160, 140) << true;
    QTest::newRow("past it at 1.0") << "1.0" << QPoint(161, 140) << false;
    QTest::newRow("corner at 2.5") << "2.5" << QPoint(100, 150) << true;
    QTest::newRow("beside at 2.5") << "2.5" << QPoint(99, 150) << false;
    QTest::newRow("above at 2.5") << "2.5" << QPoint(100, 149) << false;
  }
  void tapsHitExactPixels() {
    QFETCH(QString, zoomtext);
    QFETCH(QPoint, wo);
    QFETCH(bool, trifft);
    zoom(zoomtext);
    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, wo);
    const QStringList getroffen{"Angeklickt 40 60", "Losgelassen 40 60"};
    QCOMPARE(protokoll->eintraege, trifft ? getroffen : QStringList());
  }

  // A drag takes the box where it was pressed and moves it by the pointer's
  // way from there, in board pixels: divided by the zoom and truncated.
  void dragsMoveByThePointersWay_data() {
    QTest::addColumn<QString>("zoomtext");
    QTest::addColumn<QPoint>("druck");
    QTest::addColumn<QPoint>("griff");
    QTest::addColumn<QPoint>("los");
    QTest::addColumn<QPoint>("ziel");
    QTest::newRow("at 1.0") << "1.0" << QPoint(50, 70) << QPoint(55, 72) << QPoint(67, 79) << QPoint(57, 69);
    QTest::newRow("at 2.0") << "2.0" << QPoint(100, 140) << QPoint(110, 144) << QPoint(134, 158) << QPoint(57, 69);
    QTest::newRow("at 2.5") << "2.5" << QPoint(125, 175) << QPoint(137, 180) << QPoint(167, 197) << QPoint(56, 68);
  }
  void dragsMoveByThePointersWay() {
    QFETCH(QString, zoomtext);
    QFETCH(QPoint, druck);
    QFETCH(QPoint, griff);
    QFETCH(QPoint, los);
    QFETCH(QPoint, ziel);
    zoom(zoomtext);
    QWindow* w = fenster->windowHandle();
    QTest::mousePress(w, Qt::LeftButton, {}, druck);
    QTest::mouseMove(w, griff);
    QTest::mouseMove(w, los);
    QTest::mouseRelease(w, Qt::LeftButton, {}, los);
    QCOMPARE(QPoint(static_cast<int>(kasten->GetX()), static_cast<int>(kasten->GetY())), ziel);
    QCOMPARE(protokoll->eintraege.last(), QStringLiteral("Losgelassen %1 %2").arg(ziel.x()).arg(ziel.y()));
  }

  // The wheel over the surface steps the zoom, over the bottom bar it does
  // not; a value typed into the field counts on Return. The screen follows,
  // still one screen pixel per device pixel.
  void wheelAndFieldZoomTheScreen() {
    QWindow* w = fenster->windowHandle();
    rad(w, {200, 200}, 120);  // away from the user: out
    QCOMPARE(brett.GetZoom(), 0.9f);
    QCOMPARE(fenster->zoomfeld()->text(), QStringLiteral("0.9"));
    rad(w, {200, 530}, 120);
    QCOMPARE(brett.GetZoom(), 0.9f);
    QTRY_VERIFY_WITH_TIMEOUT(westonbild::brettAufDemBildschirm(*zeichenpult::flaecheVon(brett)), 10000);

    zeichenpult::Zoomfeld* feld = fenster->zoomfeld();
    feld->selectAll();
    QTest::keyClicks(feld, "2.5");
    QCOMPARE(brett.GetZoom(), 0.9f);  // not before Return
    QTest::keyClick(feld, Qt::Key_Return);
    QCOMPARE(brett.GetZoom(), 2.5f);
    QTRY_VERIFY_WITH_TIMEOUT(westonbild::brettAufDemBildschirm(*zeichenpult::flaecheVon(brett)), 10000);
  }
};

int main(int argc, char** argv) {
  // Without a seat, as under the headless compositor, Qt's Wayland input
  // method dereferences the missing seat at the first key; keys here need none.
  qputenv("QT_IM_MODULE", "none");
  int ergebnis = 1;
  zeichenpult::NewZeichenpult([&](zeichenpult::Zeichenpult& brett) {
    brett.NeuesRechteck(20, 20, 100, 60);
    brett.NeuerText(70, 190, "Hallo, Welt!");
    brett.NeuerText(305, 445, "x = 300");
    auto kasten = zeichenpult::NewRechteck(40, 60, 120, 80);
    auto protokoll = std::make_shared<Protokoll>();
    brett.VerschiebbarHinzu(
        std::make_shared<zeichenpult::Verschiebbar>(zeichenpult::Verschiebbar{kasten, "Kasten", protokoll}));
    // The tests run on the window's thread once its event loop runs; closing
    // the window afterwards ends the loop and lets the board return.
    QMetaObject::invokeMethod(
        qApp,
        [&argc, argv, &ergebnis, &brett, kasten, protokoll] {
          WaylandbrettTest test(brett, kasten, protokoll);
          ergebnis = QTest::qExec(&test, argc, argv);
          if (auto* fenster = brettfenster()) fenster->close();
        },
        Qt::QueuedConnection);
  });
  return ergebnis;
}

#include "Waylandbrett.test.moc"
