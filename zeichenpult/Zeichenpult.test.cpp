#include "zeichenpult/Zeichenpult.h"

#include "zeichenpult/Figuren.testhilfe.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Text.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

using namespace zeichenpult;

namespace {

// The window as the user sees it, while it is shown.
QWidget* brettfenster() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == "Zeichenpult" && w->isVisible()) return w;
  return nullptr;
}

// The picture as the window shows it at zoom 1: a blank board's frame plus
// the figures, pixel for pixel.
QImage beiZoomEins(const std::vector<std::shared_ptr<Geo>>& figuren) {
  auto mal = NewMalflaeche();
  for (const auto& f : figuren) mal->Hinzu(f);
  QImage bild(400, 500, QImage::Format_Grayscale8);
  for (int y = 0; y < 500; ++y)
    for (int x = 0; x < 400; ++x) bild.scanLine(y)[x] = static_cast<uchar>(mal->zeichnen(x, y, 400, 500) >> 8);
  return bild;
}

bool gleich(const QString& datei, const QImage& soll) {
  return QImage(datei).convertToFormat(QImage::Format_Grayscale8) == soll;
}

}  // namespace

// NewZeichenpult as a client uses it: the client function runs on its own
// thread while the window is open, and may go on after the window closed.
class ZeichenpultTest : public QObject {
  Q_OBJECT

private slots:
  void runsTheClientAndReturnsWhenTheWindowCloses() {
    std::atomic<bool> gezeichnet{false};
    std::atomic<bool> weiter{true};
    std::atomic<int> nachDemSchliessen{0};
    std::thread::id clientThread;
    std::shared_ptr<Zeichenpult> brett = NewZeichenpult([&](Zeichenpult& b) {
      clientThread = std::this_thread::get_id();
      b.NeuesRechteck(10, 20, 5, 3);
      b.NeuerText(10, 40, "A");
      gezeichnet = true;
      // The window closes from its own thread while this one keeps drawing.
      QMetaObject::invokeMethod(qApp, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->windowTitle() == "Zeichenpult") w->close();
      });
      while (weiter) {
        b.Abwischen();
        b.NeuesRechteck(10, 20, 5, 3);
        b.NeuerText(10, 40, "A");
        ++nachDemSchliessen;
      }
    });
    QVERIFY(gezeichnet);
    QVERIFY(clientThread != std::this_thread::get_id());
    const int bisher = nachDemSchliessen;
    QTRY_VERIFY(nachDemSchliessen > bisher + 100);  // drawing after the close goes nowhere, harmlessly
    weiter = false;
    QTest::qWait(20);

    auto erwartet = NewMatrix();
    NewRechteck(10, 20, 5, 3)->Zeichnen(*erwartet);
    NewText(10, 40, "A")->Zeichnen(*erwartet);
    QVERIFY(test::schwarzePixel(brett->Mal->GetMatrix()) == test::schwarzePixel(*erwartet));
    QCOMPARE(brett->GetZoom(), 1.0f);
  }

  // Offen while the window is shown; Schliessen closes it from the calling
  // thread, the client's or any other, and NewZeichenpult returns.
  void schliessenFromAnyThreadEndsTheRun_data() {
    QTest::addColumn<bool>("vomClient");
    QTest::newRow("client thread") << true;
    QTest::newRow("another thread") << false;
  }
  void schliessenFromAnyThreadEndsTheRun() {
    QFETCH(bool, vomClient);
    std::atomic<bool> offenAmAnfang{false};
    std::atomic<bool> nochOffen{false};
    std::thread fremd;
    const auto brett = NewZeichenpult([&](Zeichenpult& b) {
      offenAmAnfang = b.Offen();
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      nochOffen = b.Offen();
      if (vomClient)
        b.Schliessen();
      else
        fremd = std::thread([&b] { b.Schliessen(); });
    });
    if (fremd.joinable()) fremd.join();
    QVERIFY(offenAmAnfang);
    QVERIFY(nochOffen);
    QVERIFY(!brett->Offen());
    QVERIFY(!brett->Fehlgeschlagen());
    QVERIFY(!brettfenster());
    brett->Schliessen();  // after the end: nothing to close, harmless
  }

  // The window stays with what was drawn until it is closed; the board then
  // says the run failed.
  void anExceptionLeavesTheWindowOpenAndFailsTheRun() {
    std::atomic<Zeichenpult*> geworfen{nullptr};
    std::thread beobachter([&] {
      while (!geworfen) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      fensterNachDemWurf = geworfen.load()->Offen();
      geworfen.load()->Schliessen();
    });
    const auto brett = NewZeichenpult([&](Zeichenpult& b) {
      b.NeuesRechteck(10, 20, 5, 3);
      geworfen = &b;
      throw std::runtime_error("mit Absicht");
    });
    beobachter.join();
    QVERIFY(fensterNachDemWurf);
    QVERIFY(brett->Fehlgeschlagen());
    QCOMPARE(brett->Mal->GetObjekte().size(), size_t{1});
  }

  void anEmptyClientFunctionIsNoFailure() {
    QTimer::singleShot(100, [] {
      if (QWidget* w = brettfenster()) w->close();
    });
    const auto brett = NewZeichenpult({});
    QVERIFY(!brett->Fehlgeschlagen());
    QVERIFY(!brett->Offen());
  }

  // The saved picture is the window's at zoom 1 whatever the zoom, with the
  // window open or with none; PNG or PBM by the name.
  void speichernWritesThePictureAtZoomOne_data() {
    QTest::addColumn<bool>("mitFenster");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QString>("name");
    QTest::newRow("no window, zoom 1, png") << false << 1.0f << "bild.png";
    QTest::newRow("no window, zoom 2, pbm") << false << 2.0f << "bild.pbm";
    QTest::newRow("no window, zoom 0.5, png") << false << 0.5f << "bild.png";
    QTest::newRow("window, zoom 2, png") << true << 2.0f << "bild.png";
    QTest::newRow("window, zoom 0.3, pbm") << true << 0.3f << "bild.pbm";
  }
  void speichernWritesThePictureAtZoomOne() {
    QFETCH(bool, mitFenster);
    QFETCH(float, zoom);
    QFETCH(QString, name);
    QTemporaryDir ordner;
    const std::string pfad = ordner.filePath(name).toStdString();
    const std::vector<std::shared_ptr<Geo>> figuren{NewRechteck(0, 0, 50, 20), NewText(100, 300, "Hallo"),
                                                     NewRechteck(390, 490, 30, 30)};
    std::atomic<bool> gespeichert{false};
    const auto zeichnenUndSpeichern = [&](Zeichenpult& b) {
      for (const auto& f : figuren) b.Hinzu(f);
      b.Mal->SetZoom(zoom);
      gespeichert = b.Speichern(pfad);
    };
    if (mitFenster) {
      NewZeichenpult([&](Zeichenpult& b) {
        zeichnenUndSpeichern(b);
        b.Schliessen();
      });
    } else {
      Zeichenpult brett;
      zeichnenUndSpeichern(brett);
    }
    QVERIFY(gespeichert);
    QVERIFY(gleich(QString::fromStdString(pfad), beiZoomEins(figuren)));
  }

private:
  std::atomic<bool> fensterNachDemWurf{false};
};

QTEST_MAIN(ZeichenpultTest)
#include "Zeichenpult.test.moc"
