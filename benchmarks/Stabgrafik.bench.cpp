#include "stabgrafik/Stabgrafik.h"
#include "stabgrafik/Stabgrafik.testhilfe.h"
#include "stabgrafik/Stabgrafiksteuerung.h"
#include "zeichenpult/intern/flaeche/Brettbild.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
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

// The chart program's dialog given n bars through a pipe, as
// `erzeuger | stabgrafik` gets them, onto the real surface: from the first
// menu to the last picture, all the user waits for but the window's frame. A
// thread writes into the pipe as the program before it would.
void DialogAusRohr(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  std::string eingabe;
  for (std::int64_t i = 0; i < n; ++i)
    eingabe += "1\n" + std::to_string(i) + "\n" + std::to_string((i * 7919) % 10000) + "\n";
  eingabe += "0\n";
  const int nirgends = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nirgends < 0) throw std::runtime_error("/dev/null");
  std::size_t figuren = 0;
  for (auto _ : state) {
    int rohr[2];
    if (::pipe(rohr) != 0) throw std::runtime_error("pipe");
    std::thread schreiber([&eingabe, schreibende = rohr[1]] {
      for (std::string_view rest = eingabe; !rest.empty();) {
        const ssize_t geschrieben = ::write(schreibende, rest.data(), rest.size());
        if (geschrieben <= 0) break;
        rest.remove_prefix(static_cast<std::size_t>(geschrieben));
      }
      ::close(schreibende);
    });
    const auto mal = zeichenpult::NewMalflaeche();
    stabgrafik::test::Flaechenbrett brett(*mal);
    auto steuerung = stabgrafik::NewStabgrafiksteuerung(brett, einUndAusgabe::New(rohr[0], nirgends));
    steuerung.dialog();
    schreiber.join();
    ::close(rohr[0]);
    figuren = mal->GetObjekte().size();
  }
  ::close(nirgends);
  if (figuren != static_cast<std::size_t>(2 + 3 * n)) state.SkipWithError("the last picture is not the whole chart");
  state.counters["saeulen"] = static_cast<double>(n);
}
BENCHMARK(DialogAusRohr)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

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
