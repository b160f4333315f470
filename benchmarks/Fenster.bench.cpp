// The chart program's redraw of 100,000 bars until the window shows it, on
// Qt's offscreen platform, from a client thread against the same redraw on
// the window's thread.
#include "Anwendung.h"
#include "stabgrafik/Stabgrafik.testhilfe.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/qt/Rasterbild.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <thread>

namespace {

stabgrafik::Stabgrafik grafikMit(std::int64_t n) {
  stabgrafik::Stabgrafik sd = stabgrafik::NewStabgrafik();
  for (std::int64_t i = 0; i < n; ++i) sd.hinzufuegen(std::to_string(i), (i * 7919) % 10000);
  return sd;
}

// Until the widget shows the surface's picture as it is now.
void bisGezeigt(zeichenpult::Rasterbild& bild, const zeichenpult::Malflaeche& mal) {
  while (bild.GezeigteGeneration() != mal.Generation())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// One redraw of the chart until the widget shows it: from a client thread
// while the window's thread waits in its event loop, as in the program, or
// on the window's thread itself.
double saeulenZeichnen(const stabgrafik::Stabgrafik& sd, zeichenpult::Malflaeche& mal, zeichenpult::Rasterbild& bild,
                       bool vomKlienten) {
  QCoreApplication::processEvents();
  QElapsedTimer uhr;
  uhr.start();
  if (vomKlienten) {
    QEventLoop schleife;
    std::thread klient([&] {
      stabgrafik::test::Flaechenbrett brett(mal);
      sd.zeichnen(brett);
      QMetaObject::invokeMethod(&schleife, &QEventLoop::quit, Qt::QueuedConnection);
    });
    schleife.exec();
    klient.join();
  } else {
    stabgrafik::test::Flaechenbrett brett(mal);
    sd.zeichnen(brett);
  }
  bisGezeigt(bild, mal);
  return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
}

// Both ways in turn, so that both meet the same load; the time is the
// client thread's.
void Saeulen(benchmark::State& state) {
  anwendung();
  const stabgrafik::Stabgrafik sd = grafikMit(100000);
  auto mal = zeichenpult::NewMalflaeche();
  zeichenpult::Rasterbild bild(mal, nullptr);
  bild.resize(400, 500);
  bild.show();
  double klient = 0, fenster = 0;
  bool klientZuerst = true;
  for (auto _ : state) {
    double k, f;
    if (klientZuerst) {
      k = saeulenZeichnen(sd, *mal, bild, true);
      f = saeulenZeichnen(sd, *mal, bild, false);
    } else {
      f = saeulenZeichnen(sd, *mal, bild, false);
      k = saeulenZeichnen(sd, *mal, bild, true);
    }
    klientZuerst = !klientZuerst;
    state.SetIterationTime(k / 1000);
    klient += k;
    fenster += f;
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["klient_ms"] = klient / n;
  state.counters["fenster_ms"] = fenster / n;
  state.counters["verhaeltnis"] = klient / fenster;
}
BENCHMARK(Saeulen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
