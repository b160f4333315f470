#include "zeichenpult/Zeichenpult.h"

#include "zeichenpult/Figuren.testhilfe.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Text.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <thread>

using namespace zeichenpult;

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
};

QTEST_MAIN(ZeichenpultTest)
#include "Zeichenpult.test.moc"
