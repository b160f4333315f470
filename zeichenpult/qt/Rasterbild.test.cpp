#include "zeichenpult/qt/Rasterbild.h"

#include "zeichenpult/Rechteckflaeche.h"
#include "zeichenpult/Text.h"

#include <QBackingStore>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

using namespace zeichenpult;

// Counts the queued calls and the paints that reach a widget, and keeps
// the region of the last paint.
class Aufrufzaehler : public QObject {
public:
  int aufrufe = 0;
  int bilder = 0;
  QRegion gemalt;

protected:
  bool eventFilter(QObject*, QEvent* ev) override {
    if (ev->type() == QEvent::MetaCall) ++aufrufe;
    if (ev->type() == QEvent::Paint) {
      ++bilder;
      gemalt = static_cast<QPaintEvent*>(ev)->region();
    }
    return false;
  }
};

class RasterbildTest : public QObject {
  Q_OBJECT

private:
  // Every device pixel of the shown image against the per-pixel rule.
  static void gleichDemPixelgenerator(Rasterbild& bild, const Malflaeche& mal) {
    const QImage gezeigt = bild.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    QCOMPARE(gezeigt.size(), bild.size());
    for (int y = 0; y < gezeigt.height(); ++y)
      for (int x = 0; x < gezeigt.width(); ++x)
        if (gezeigt.constScanLine(y)[x] != mal.zeichnen(x, y, gezeigt.width(), gezeigt.height()) >> 8)
          QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
  }

  // The window's backing store, where the widget's paints go, against the
  // per-pixel rule; the widget is a window of its own at device ratio 1.
  static void speicherGleichDemPixelgenerator(Rasterbild& bild, const Malflaeche& mal) {
    QBackingStore* speicher = bild.backingStore();
    QVERIFY(speicher && speicher->paintDevice()->devType() == QInternal::Image);
    const QImage gezeigt = static_cast<QImage*>(speicher->paintDevice())->convertToFormat(QImage::Format_Grayscale8);
    QVERIFY(gezeigt.width() >= bild.width() && gezeigt.height() >= bild.height());
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x)
        if (gezeigt.constScanLine(y)[x] != mal.zeichnen(x, y, bild.width(), bild.height()) >> 8)
          QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
  }

  // Shows the widget at the board's size, exposed.
  static bool zeige(Rasterbild& bild) {
    bild.resize(400, 500);
    bild.show();
    return QTest::qWaitForWindowExposed(&bild);
  }

  // Shown, with the surface's picture on it and 30 ms more, so that no late
  // paint of the start falls into what a test counts from then on.
  static bool zeigeBisRuhig(Rasterbild& bild, const Malflaeche& mal) {
    if (!zeige(bild) || !QTest::qWaitFor([&] { return bild.GezeigteGeneration() == mal.Generation(); })) return false;
    QTest::qWait(30);
    return true;
  }

private slots:
  void showsThePixelGeneratorsImage_data() {
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QSize>("groesse");
    QTest::newRow("1") << 1.0f << QSize(408, 520);
    QTest::newRow("0.5") << 0.5f << QSize(300, 300);
    QTest::newRow("1.1") << 1.1f << QSize(500, 600);
    QTest::newRow("2 wider than the board") << 2.0f << QSize(900, 1100);
  }
  void showsThePixelGeneratorsImage() {
    QFETCH(float, zoom);
    QFETCH(QSize, groesse);
    auto mal = NewMalflaeche();
    Rasterbild bild(mal, nullptr);
    bild.resize(groesse);
    bild.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bild));
    mal->Hinzu(NewRechteck(10, 20, 100, 50));
    mal->Hinzu(NewText(30, 60, "Zeichenpult gjpqy"));
    mal->SetZoom(zoom);
    bild.erneuern();
    gleichDemPixelgenerator(bild, *mal);
  }

  // Requests from another thread for half a second while the window's loop
  // runs: images keep coming, at about 60 a second at most however many
  // requests arrive between them.
  void manyRequestsFromAnotherThreadCoalesce() {
    auto mal = NewMalflaeche();
    Rasterbild bild(mal, nullptr);
    QVERIFY(zeige(bild));
    QTRY_VERIFY(bild.Erneuerungen() > 0);
    const int vorher = bild.Erneuerungen();
    std::atomic<bool> fertig{false};
    QElapsedTimer uhr;
    uhr.start();
    std::thread client([&] {
      for (int i = 0; i < 10000; ++i) {
        mal->Hinzu(NewRechteck(i % 400, i % 500, 3, 3));
        if (i % 20 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      fertig = true;
    });
    while (!fertig) QTest::qWait(1);
    client.join();
    const qint64 dauer = uhr.elapsed();
    const int bilder = bild.Erneuerungen() - vorher;
    const QString bericht = QString("%1 images in %2 ms").arg(bilder).arg(dauer);
    QVERIFY2(bilder >= 2, qPrintable(bericht));
    QVERIFY2(bilder <= dauer / 14 + 2, qPrintable(bericht));  // 16 ms apart; a coarse timer may fire early
    QTRY_COMPARE_WITH_TIMEOUT(bild.grab().toImage().convertToFormat(QImage::Format_Grayscale8).constScanLine(499)[3], 0,
                              2000);
    gleichDemPixelgenerator(bild, *mal);
  }

  // Requests from a client thread while the window's thread runs its loop:
  // the queued calls that reach the widget follow the frame ticks, however
  // many requests come in between. Each request adds a pixel of its own, so
  // that every frame has something new to paint.
  void oneQueuedCallPerFrame() {
    auto mal = NewMalflaeche();
    Rasterbild bild(mal, nullptr);
    QVERIFY(zeige(bild));
    QTRY_COMPARE(bild.GezeigteGeneration(), mal->Generation());
    Aufrufzaehler zaehler;
    bild.installEventFilter(&zaehler);
    std::atomic<bool> fertig{false};
    QElapsedTimer uhr;
    uhr.start();
    std::thread client([&] {
      for (int i = 0; i < 20000; ++i) mal->Hinzu(NewRechteck(i % 400, i / 400, 0, 0));
      fertig = true;
    });
    while (!fertig) QTest::qWait(1);
    client.join();
    QTRY_COMPARE(bild.GezeigteGeneration(), mal->Generation());
    QTest::qWait(50);  // a call posted during the last frame brings one more
    bild.removeEventFilter(&zaehler);
    const qint64 dauer = uhr.elapsed();
    const QString bericht =
        QString("%1 calls for %2 frames in %3 ms").arg(zaehler.aufrufe).arg(zaehler.bilder).arg(dauer);
    QVERIFY2(zaehler.aufrufe <= dauer / 14 + 2, qPrintable(bericht));  // 16 ms apart; a coarse timer may fire early
    QVERIFY2(zaehler.bilder >= 1 && zaehler.bilder <= zaehler.aufrufe + 1, qPrintable(bericht));
    gleichDemPixelgenerator(bild, *mal);
  }

  // A frame with nothing new paints nothing; a zoom change or a resize
  // paints the whole widget, once.
  void paintsOnlyWhenSomethingChanged() {
    auto mal = NewMalflaeche();
    Rasterbild bild(mal, nullptr);
    QVERIFY(zeigeBisRuhig(bild, *mal));
    Aufrufzaehler zaehler;
    bild.installEventFilter(&zaehler);
    mal->Repaint();
    mal->Hinzu(NewRechteck(-9, -9, 3, 3));  // a new generation that changes no pixel
    bild.erneuern();
    QTest::qWait(50);
    QCOMPARE(zaehler.bilder, 0);
    mal->SetZoom(1.5f);
    bild.erneuern();
    QTRY_COMPARE(zaehler.bilder, 1);
    QCOMPARE(zaehler.gemalt, QRegion(bild.rect()));
    bild.resize(500, 500);
    QTRY_COMPARE(zaehler.bilder, 2);
    QTest::qWait(50);
    QCOMPARE(zaehler.bilder, 2);
    bild.removeEventFilter(&zaehler);
    gleichDemPixelgenerator(bild, *mal);
    speicherGleichDemPixelgenerator(bild, *mal);
  }

  // A paint of the whole widget, as the window system asks for one, shows
  // the picture as it is then and leaves nothing for a further paint.
  void aWholePaintShowsTheNewPicture() {
    auto mal = NewMalflaeche();
    Rasterbild bild(mal, nullptr);
    QVERIFY(zeigeBisRuhig(bild, *mal));
    Aufrufzaehler zaehler;
    bild.installEventFilter(&zaehler);
    mal->Hinzu(NewText(20, 60, "Zeichenpult gjpqy"));
    bild.repaint();
    QCOMPARE(zaehler.bilder, 1);
    QCOMPARE(bild.GezeigteGeneration(), mal->Generation());
    speicherGleichDemPixelgenerator(bild, *mal);
    bild.erneuern();
    QTest::qWait(50);
    QCOMPARE(zaehler.bilder, 1);
    bild.removeEventFilter(&zaehler);
  }

  // Each new picture brings exactly one paint, of the device pixels that
  // show what changed, and the backing store then holds what a whole
  // regeneration gives.
  void onePaintOfWhatChangedPerPicture_data() {
    QTest::addColumn<float>("zoom");
    QTest::newRow("1") << 1.0f;
    QTest::newRow("2.5") << 2.5f;
    QTest::newRow("0.7") << 0.7f;
  }
  void onePaintOfWhatChangedPerPicture() {
    QFETCH(float, zoom);
    auto mal = NewMalflaeche();
    mal->SetZoom(zoom);
    Rasterbild bild(mal, nullptr);
    bild.resize(1000, 700);
    bild.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bild));
    mal->Hinzu(NewText(20, 60, "Zeichenpult gjpqy"));
    QTRY_COMPARE(bild.GezeigteGeneration(), mal->Generation());
    QTest::qWait(30);
    Aufrufzaehler zaehler;
    bild.installEventFilter(&zaehler);
    auto kasten = NewRechteckflaeche(100, 200, 40, 40);
    mal->Hinzu(kasten);
    int bilder = 0;
    for (int schritt = 0; schritt < 6; ++schritt) {
      QTRY_COMPARE(bild.GezeigteGeneration(), mal->Generation());
      QTest::qWait(30);
      QCOMPARE(zaehler.bilder, ++bilder);
      // Board pixels 100 .. 140 + 5 * schritt, rows 200 .. 240 at most.
      const QRect kastenGeraet(0, 0, static_cast<int>(std::ceil((146 + 5 * schritt) * zoom)),
                               static_cast<int>(std::ceil(241 * zoom)));
      QVERIFY2(kastenGeraet.contains(zaehler.gemalt.boundingRect()),
               qPrintable(QString("painted %1,%2 %3x%4")
                              .arg(zaehler.gemalt.boundingRect().x())
                              .arg(zaehler.gemalt.boundingRect().y())
                              .arg(zaehler.gemalt.boundingRect().width())
                              .arg(zaehler.gemalt.boundingRect().height())));
      speicherGleichDemPixelgenerator(bild, *mal);
      kasten->Verschieben(5, 0);
      mal->NeuZeichen();
    }
    bild.removeEventFilter(&zaehler);
  }

  void requestsAfterTheWidgetIsGoneAreHarmless() {
    auto mal = NewMalflaeche();
    {
      Rasterbild bild(mal, nullptr);
      bild.show();
      mal->Hinzu(NewRechteck(1, 1, 5, 5));  // a request still queued when the widget goes
    }
    std::thread client([&] {
      for (int i = 0; i < 1000; ++i) mal->Hinzu(NewText(5, 20, "nach dem Ende"));
    });
    client.join();
    QTest::qWait(50);
    QCOMPARE(mal->GetObjekte().size(), size_t(1001));
  }
};

QTEST_MAIN(RasterbildTest)
#include "Rasterbild.test.moc"
