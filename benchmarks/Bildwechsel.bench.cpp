// A frame as the window shows it, on Qt's offscreen platform, beside the
// floors of the same frame: one memset (Fuellen) and one memcpy (Kopieren)
// of its bytes. Bildwechsel alternates between two charts that differ in
// every bar and times a paint of the whole widget, as after a resize or a
// zoom change: regeneration and paint of every pixel into the backing
// store. Ziehschritt moves a 40 x 40 box over the chart and times
// the step from the drag event to the painted frame. The cases of one size
// stand next to each other, so that they meet the same load.
// ZEICHENPULT_BEFEHLSSATZ=grund, avx2 or avx512 (which the library honours)
// times one path at every size instead of the one chosen for the size.
#include "Anwendung.h"
#include "stabgrafik/Stabgrafik.testhilfe.h"
#include "zeichenpult/Rechteckflaeche.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/qt/Rasterbild.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Rahmen {
  int w, h, zoom10;
};

constexpr Rahmen rahmen[] = {{400, 500, 10}, {1920, 1080, 10}, {1920, 1080, 25}, {3840, 2160, 43}};

std::string groesse(Rahmen r) { return std::to_string(r.w) + "/" + std::to_string(r.h); }

stabgrafik::Stabgrafik diagramm(int art) {
  stabgrafik::Stabgrafik sd = stabgrafik::NewStabgrafik();
  for (int i = 0; i < 10; ++i)
    sd.hinzufuegen("Saeule " + std::to_string(art ? 9 - i : i), art ? (i * 3571) % 700 + 300 : (i * 7919) % 1000);
  return sd;
}

// Times one iteration's part that `zeitig` runs.
template <class Arbeit>
void messen(benchmark::State& state, Arbeit&& zeitig) {
  const auto anfang = std::chrono::steady_clock::now();
  zeitig();
  const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - anfang;
  state.SetIterationTime(dauer.count());
}

// A shown top-level widget of the frame's size. The benchmark drives its
// frames itself: the surface's refresh requests reach no timer.
struct Fenster {
  explicit Fenster(Rahmen r) {
    mal->SetZoom(static_cast<float>(r.zoom10) / 10.0f);
    bild.resize(r.w, r.h);
    bild.show();
    QCoreApplication::processEvents();
    mal->SetzeRaster(nullptr);
    bild.repaint();
  }
  // The frame the window's timer would bring: what changed, painted. What
  // the step posted (the surface's refresh request) is delivered first, as
  // the event loop would: left queued, a little more each step, Qt's list
  // of posted events would grow and be searched at every send.
  bool bildZeigen() {
    QCoreApplication::sendPostedEvents();
    bild.erneuern();
    QCoreApplication::sendPostedEvents(&bild, QEvent::UpdateRequest);
    return bild.GezeigteGeneration() == mal->Generation();
  }
  // The whole widget painted at once.
  bool ganzZeigen() {
    bild.repaint();
    return bild.GezeigteGeneration() == mal->Generation();
  }
  QApplication& app = anwendung();  // before the widget
  std::shared_ptr<zeichenpult::Malflaeche> mal = zeichenpult::NewMalflaeche();
  stabgrafik::test::Flaechenbrett brett{*mal};
  zeichenpult::Rasterbild bild{mal, nullptr};
};

void bildwechsel(benchmark::State& state, Rahmen r) {
  Fenster f(r);
  const stabgrafik::Stabgrafik diagramme[] = {diagramm(0), diagramm(1)};
  int welches = 0;
  for (auto _ : state) {
    diagramme[welches].zeichnen(f.brett);
    welches ^= 1;
    bool gezeigt = false;
    messen(state, [&] { gezeigt = f.ganzZeigen(); });
    if (!gezeigt) state.SkipWithError("the frame did not show the new picture");
  }
  state.SetBytesProcessed(state.iterations() * r.w * r.h * 4);
}

struct Zustimmung : zeichenpult::MausInterface {
  bool MitMausAngeklickt(const std::string&, std::int64_t, std::int64_t) override { return true; }
  bool MitMausLosgelassen(const std::string&, std::int64_t, std::int64_t) override { return true; }
  bool MitMausVerschoben(const std::string&, std::int64_t, std::int64_t) override { return true; }
};

// The box goes to and fro by five board pixels across and down.
void ziehschritt(benchmark::State& state, Rahmen r) {
  Fenster f(r);
  diagramm(0).zeichnen(f.brett);
  f.mal->VerschiebbarHinzu(std::make_shared<zeichenpult::Verschiebbar>(
      zeichenpult::Verschiebbar{zeichenpult::NewRechteckflaeche(150, 150, 40, 40), "kasten",
                                std::make_shared<Zustimmung>()}));
  const float zoom = f.mal->GetZoom();
  float weg = 5 * zoom;
  float x = 160 * zoom, y = 160 * zoom;
  f.mal->Dragged({x, y});
  f.bildZeigen();
  for (auto _ : state) {
    x += weg;
    y += weg;
    bool gezeigt = false;
    messen(state, [&] {
      f.mal->Dragged({x, y});
      gezeigt = f.bildZeigen();
    });
    if (!gezeigt) state.SkipWithError("the frame did not show the new picture");
    weg = -weg;
  }
  state.counters["erneuert"] = f.bild.Erneuerungen();
}

void fuellen(benchmark::State& state, Rahmen r) {
  std::vector<std::uint32_t> pixel(static_cast<std::size_t>(r.w) * r.h);
  int wert = 0;
  for (auto _ : state) {
    messen(state, [&] { std::memset(pixel.data(), wert, pixel.size() * sizeof(std::uint32_t)); });
    wert ^= 0xFF;
    benchmark::DoNotOptimize(pixel.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * r.w * r.h * 4);
}

void kopieren(benchmark::State& state, Rahmen r) {
  std::vector<std::uint32_t> quelle(static_cast<std::size_t>(r.w) * r.h, 0xFFFFFFFF);
  std::vector<std::uint32_t> ziel(quelle.size());
  for (auto _ : state) {
    messen(state, [&] { std::memcpy(ziel.data(), quelle.data(), ziel.size() * sizeof(std::uint32_t)); });
    benchmark::DoNotOptimize(ziel.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * r.w * r.h * 4);
}

const bool angemeldet = [] {
  std::string vorige;
  for (const Rahmen r : rahmen) {
    const std::string mitZoom = groesse(r) + "/" + std::to_string(r.zoom10);
    if (groesse(r) != vorige) {
      benchmark::RegisterBenchmark(("Fuellen/" + groesse(r)).c_str(), [r](benchmark::State& s) { fuellen(s, r); })
          ->Unit(benchmark::kMicrosecond)
          ->UseManualTime();
      benchmark::RegisterBenchmark(("Kopieren/" + groesse(r)).c_str(), [r](benchmark::State& s) { kopieren(s, r); })
          ->Unit(benchmark::kMicrosecond)
          ->UseManualTime();
      vorige = groesse(r);
    }
    benchmark::RegisterBenchmark(("Bildwechsel/" + mitZoom).c_str(), [r](benchmark::State& s) { bildwechsel(s, r); })
        ->Unit(benchmark::kMicrosecond)
        ->UseManualTime();
    benchmark::RegisterBenchmark(("Ziehschritt/" + mitZoom).c_str(), [r](benchmark::State& s) { ziehschritt(s, r); })
        ->Unit(benchmark::kMicrosecond)
        ->UseManualTime();
  }
  return true;
}();

}  // namespace
