// A ball moved at every 1/60 s tick over ten bars, as a game moves it: the
// processor time of the whole process per frame shown, for the board (a
// client thread that moves the ball and redraws, the widget's frames as the
// surface asks for them) against a plain Qt widget that paints the same bars
// and ball with QPainter and repaints only the rectangle the ball left and
// entered, ticked from a thread of its own. The two run in turn, 2 s each.
// Meant for Qt's xcb platform (tools/benchmark.sh --xcb), where each frame
// goes to the X server.
#include "Anwendung.h"
#include "zeichenpult/Kreisflaeche.h"
#include "zeichenpult/Rechteckflaeche.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/qt/Rasterbild.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <thread>

namespace {

constexpr int bilder = 120;
constexpr int radius = 12;

// The ball's way: five columns and three rows a tick, back off the edges.
struct Bahn {
  int x = 200, y = 200, dx = 5, dy = 3;
  void schritt() {
    if (x + dx < radius || x + dx > 399 - radius) dx = -dx;
    if (y + dy < radius || y + dy > 411 - radius) dy = -dy;
    x += dx;
    y += dy;
  }
};

int saeulenhoehe(int i) { return (i * 7919) % 400; }

class Ballwidget : public QWidget {
public:
  Ballwidget() { setAttribute(Qt::WA_OpaquePaintEvent); }
  void schritt() {
    const QRect vorher = ball();
    bahn.schritt();
    update(vorher.united(ball()));
  }
  int gemalt = 0;

protected:
  void paintEvent(QPaintEvent* ev) override {
    QPainter maler(this);
    maler.fillRect(ev->rect(), Qt::white);
    for (int i = 0; i < 10; ++i) maler.fillRect(20 + 37 * i, 480 - saeulenhoehe(i), 26, saeulenhoehe(i) + 1, Qt::black);
    maler.setPen(Qt::NoPen);
    maler.setBrush(Qt::black);
    maler.drawEllipse(QPoint(bahn.x, bahn.y), radius, radius);
    ++gemalt;
  }

private:
  QRect ball() const { return {bahn.x - radius - 1, bahn.y - radius - 1, 2 * radius + 3, 2 * radius + 3}; }
  Bahn bahn;
};

double prozesszeit() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// `tick` at k/60 s on a thread of its own for every frame, while this
// thread runs the events (not in an event loop of its own, which a build
// that ends the board after its first frame would have ended); then 100 ms
// more for the last frame. The process's processor time meanwhile.
double lauf(const std::function<void()>& tick) {
  std::atomic<bool> fertig{false};
  const double anfang = prozesszeit();
  std::thread takt([&] {
    const auto null = std::chrono::steady_clock::now();
    for (int k = 1; k <= bilder; ++k) {
      tick();
      std::this_thread::sleep_until(null + std::chrono::nanoseconds(std::int64_t{k} * 1'000'000'000 / 60));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    fertig = true;
    QMetaObject::invokeMethod(
        qApp, [] {}, Qt::QueuedConnection);  // wakes the events' wait
  });
  while (!fertig) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  takt.join();
  return prozesszeit() - anfang;
}

void Ball(benchmark::State& state) {
  anwendung();
  auto mal = zeichenpult::NewMalflaeche();
  for (int i = 0; i < 10; ++i)
    mal->Hinzu(zeichenpult::NewRechteckflaeche(20 + 37 * i, 480 - saeulenhoehe(i), 25, saeulenhoehe(i)));
  const auto kugel = zeichenpult::NewKreisflaeche(200, 200, radius);
  mal->Hinzu(kugel);
  zeichenpult::Rasterbild brett(mal, nullptr);
  brett.resize(408, 500);
  brett.show();
  Ballwidget widget;
  widget.resize(408, 500);
  widget.show();
  // The first frames out before the runs (and with them, in a build that
  // ends the board after its first frame, the call that would end it).
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  Bahn bahn;
  double brettZeit = 0, widgetZeit = 0;
  int brettBilder = 0, widgetBilder = 0;
  bool brettZuerst = true;
  const auto brettLauf = [&] {
    const int vorher = brett.Erneuerungen();
    brettZeit += lauf([&] {
      bahn.schritt();
      kugel->SetX(bahn.x);
      kugel->SetY(bahn.y);
      mal->NeuZeichen();
    });
    brettBilder += brett.Erneuerungen() - vorher;
  };
  const auto widgetLauf = [&] {
    const int vorher = widget.gemalt;
    widgetZeit += lauf([&] {
      QMetaObject::invokeMethod(
          &widget, [&] { widget.schritt(); }, Qt::QueuedConnection);
    });
    widgetBilder += widget.gemalt - vorher;
  };
  for (auto _ : state) {
    if (brettZuerst) {
      brettLauf();
      widgetLauf();
    } else {
      widgetLauf();
      brettLauf();
    }
    brettZuerst = !brettZuerst;
  }
  const double brettJeBild = brettZeit / brettBilder * 1e6, widgetJeBild = widgetZeit / widgetBilder * 1e6;
  const auto n = static_cast<double>(state.iterations());
  state.counters["brett_us_je_bild"] = brettJeBild;
  state.counters["widget_us_je_bild"] = widgetJeBild;
  state.counters["verhaeltnis"] = brettJeBild / widgetJeBild;
  state.counters["brett_bilder"] = brettBilder / n;
  state.counters["widget_bilder"] = widgetBilder / n;
}
BENCHMARK(Ball)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
