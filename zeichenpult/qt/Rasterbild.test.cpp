#include "zeichenpult/qt/Rasterbild.h"

#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace zeichenpult;

// Counts the queued calls and the paints that reach a widget.
class Aufrufzaehler : public QObject {
public:
  int aufrufe = 0;
  int bilder = 0;

protected:
  bool eventFilter(QObject*, QEvent* ev) override {
    if (ev->type() == QEvent::MetaCall) ++aufrufe;
    if (ev->type() == QEvent::Paint) ++bilder;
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

  // Shows the widget at the board's size, exposed.
  static bool zeige(Rasterbild& bild) {
    bild.resize(400, 500);
    bild.show();
    return QTest::qWaitForWindowExposed(&bild);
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
    mal->NeuesRechteck(10, 20, 100, 50);
    mal->NeuerText(30, 60, "Zeichenpult gjpqy");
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
        mal->NeuesRechteck(i % 400, i % 500, 3, 3);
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
    QTRY_COMPARE_WITH_TIMEOUT(bild.grab().toImage().convertToFormat(QImage::Format_Grayscale8).constScanLine(499)[3], 0, 2000);
    gleichDemPixelgenerator(bild, *mal);
  }

  // Requests from a client thread while the window's thread runs its loop:
  // one queued call reaches the widget per regenerated frame, however many
  // requests come in between.
  void oneQueuedCallPerFrame() {
    auto mal = NewMalflaeche();
    Rasterbild bild(mal, nullptr);
    QVERIFY(zeige(bild));
    QTRY_COMPARE(bild.GezeigteGeneration(), mal->Generation());
    Aufrufzaehler zaehler;
    bild.installEventFilter(&zaehler);
    std::atomic<bool> fertig{false};
    std::thread client([&] {
      for (int i = 0; i < 20000; ++i) mal->NeuesRechteck(i % 400, i % 500, 3, 3);
      fertig = true;
    });
    while (!fertig) QTest::qWait(1);
    client.join();
    QTRY_COMPARE(bild.GezeigteGeneration(), mal->Generation());
    QTest::qWait(50);  // a call posted during the last frame brings one more
    bild.removeEventFilter(&zaehler);
    QVERIFY2(zaehler.aufrufe <= zaehler.bilder + 1,
             qPrintable(QString("%1 calls for %2 frames").arg(zaehler.aufrufe).arg(zaehler.bilder)));
    QVERIFY(zaehler.bilder < 100);
    gleichDemPixelgenerator(bild, *mal);
  }

  // A repaint or a refresh request that changes nothing regenerates nothing;
  // a zoom change or a resize does.
  void regeneratesOnlyWhatChanged() {
    auto mal = NewMalflaeche();
    Rasterbild bild(mal, nullptr);
    QVERIFY(zeige(bild));
    QTRY_COMPARE(bild.GezeigteGeneration(), mal->Generation());
    const int vorher = bild.Erneuerungen();
    bild.repaint();
    mal->Repaint();
    bild.erneuern();
    QTest::qWait(50);
    QCOMPARE(bild.Erneuerungen(), vorher);
    mal->SetZoom(1.5f);
    bild.erneuern();
    QTRY_COMPARE(bild.Erneuerungen(), vorher + 1);
    bild.resize(500, 500);
    QTRY_COMPARE(bild.Erneuerungen(), vorher + 2);
    gleichDemPixelgenerator(bild, *mal);
  }

  void requestsAfterTheWidgetIsGoneAreHarmless() {
    auto mal = NewMalflaeche();
    {
      Rasterbild bild(mal, nullptr);
      bild.show();
      mal->NeuesRechteck(1, 1, 5, 5);  // a request still queued when the widget goes
    }
    std::thread client([&] {
      for (int i = 0; i < 1000; ++i) mal->NeuerText(5, 20, "nach dem Ende");
    });
    client.join();
    QTest::qWait(50);
    QCOMPARE(mal->GetObjekte().size(), size_t(1001));
  }
};

QTEST_MAIN(RasterbildTest)
#include "Rasterbild.test.moc"
