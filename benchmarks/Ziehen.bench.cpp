// The surface's side of one drag step (no image) on a board of n figures (n - 1 plain ones from the chart
// program and one draggable rectangle), beside its floor: a copy of the blank
// picture and the moved figure drawn into it.
#include "stabgrafik/Stabgrafik.testhilfe.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/Rechteck.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct Zustimmung : zeichenpult::MausInterface {
  bool MitMausAngeklickt(const std::string&, std::int64_t, std::int64_t) override { return true; }
  bool MitMausLosgelassen(const std::string&, std::int64_t, std::int64_t) override { return true; }
  bool MitMausVerschoben(const std::string&, std::int64_t, std::int64_t) override { return true; }
};

// A chart of bars with titles and values: 2 + 3 * bars figures.
void diagramm(zeichenpult::Malflaeche& mal, std::int64_t figuren) {
  stabgrafik::Stabgrafik sd = stabgrafik::NewStabgrafik();
  for (std::int64_t i = 0; i < (figuren - 2) / 3; ++i) sd.hinzufuegen(std::to_string(i), (i * 7919) % 10000);
  stabgrafik::test::Flaechenbrett brett(mal);
  sd.zeichnen(brett);
  for (std::int64_t i = static_cast<std::int64_t>(mal.GetObjekte().size()); i < figuren; ++i)
    brett.NeuesRechteck(i % 400, i % 500, 3, 3);
}

void Ziehmodell(benchmark::State& state) {
  const std::int64_t figuren = state.range(0);
  auto mal = zeichenpult::NewMalflaeche();
  diagramm(*mal, figuren - 1);
  auto griff = zeichenpult::NewRechteck(100, 100, 40, 30);
  mal->VerschiebbarHinzu(std::make_shared<zeichenpult::Verschiebbar>(
      zeichenpult::Verschiebbar{griff, "griff", std::make_shared<Zustimmung>()}));
  mal->Dragged({110, 110});
  float x = 110;
  for (auto _ : state) {
    x = x == 110 ? 111 : 110;  // one board pixel to and fro
    mal->Dragged({x, 110});
  }
  state.counters["figuren"] = static_cast<double>(mal->GetObjekte().size() + mal->GetKlickbar().size());
}

// One drag step among n draggable entries (small rectangles over the board),
// the first registered of them held.
void Zieheintraege(benchmark::State& state) {
  const std::int64_t eintraege = state.range(0);
  auto mal = zeichenpult::NewMalflaeche();
  const auto zustimmung = std::make_shared<Zustimmung>();
  for (std::int64_t i = 0; i < eintraege; ++i)
    mal->VerschiebbarHinzu(std::make_shared<zeichenpult::Verschiebbar>(
        zeichenpult::Verschiebbar{i == 0 ? zeichenpult::NewRechteck(100, 100, 40, 30)
                                         : zeichenpult::NewRechteck(i * 37 % 390, i * 53 % 490, 8, 6),
                                  std::to_string(i), zustimmung}));
  mal->Dragged({110, 110});
  float x = 110;
  for (auto _ : state) {
    x = x == 110 ? 111 : 110;  // one board pixel to and fro
    mal->Dragged({x, 110});
  }
}

void Ziehboden(benchmark::State& state) {
  const auto griff = zeichenpult::NewRechteck(100, 100, 40, 30);
  for (auto _ : state) {
    auto bild = zeichenpult::NewMatrix();
    griff->SetX(griff->GetX() == 100 ? 101 : 100);
    griff->Zeichnen(*bild);
    benchmark::DoNotOptimize(bild->Punkte.data());
  }
}

BENCHMARK(Ziehmodell)->Arg(11)->Arg(1001)->Arg(100001)->Unit(benchmark::kMicrosecond);
BENCHMARK(Zieheintraege)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Ziehboden)->Unit(benchmark::kMicrosecond);

}  // namespace
