#include "stabgrafik/Stabgrafik.h"
#include "stabgrafik/Stabgrafik.testhilfe.h"
#include "zeichenpult/intern/flaeche/Brettbild.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A chart of n bars with values spread over 0 .. 9999 in no particular order,
// so that the bars get many different heights.
stabgrafik::Stabgrafik grafikMit(std::int64_t n) {
  stabgrafik::Stabgrafik sd = stabgrafik::NewStabgrafik();
  for (std::int64_t i = 0; i < n; ++i) sd.hinzufuegen(std::to_string(i), (i * 7919) % 10000);
  return sd;
}

// One full redraw onto the real surface: the wipe, the scale and every
// figure drawn into the picture.
void ZeichnenAufMalflaeche(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  const stabgrafik::Stabgrafik sd = grafikMit(n);
  const auto mal = zeichenpult::NewMalflaeche();
  stabgrafik::test::Flaechenbrett brett(*mal);
  for (auto _ : state) {
    sd.zeichnen(brett);
    benchmark::ClobberMemory();
  }
  state.counters["saeulen"] = static_cast<double>(n);
  state.counters["saeulen_pro_s"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(ZeichnenAufMalflaeche)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The saved picture of a chart of n bars as PNG, all a save costs but the
// file: the picture packed (its rows copied once per generation, here at the
// first iteration) and encoded.
void PngEinesDiagramms(benchmark::State& state) {
  const auto mal = zeichenpult::NewMalflaeche();
  stabgrafik::test::Flaechenbrett brett(*mal);
  grafikMit(state.range(0)).zeichnen(brett);
  std::size_t groesse = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> png = zeichenpult::brettBitbild(*mal).png();
    groesse = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["png_bytes"] = static_cast<double>(groesse);
}
BENCHMARK(PngEinesDiagramms)->Arg(4)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
