// Start-up to the first frame and peak memory of the chart program against
// a plain Qt Widgets window with the same bottom bar, both built to end after
// their first frame and started in turn, so that both meet the same load.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cstdio>
#include <string>

namespace {

struct Lauf {
  double sekunden = 0;
  double rssMiB = 0;
};

Lauf starten(const char* programm) {
  Lauf lauf;
  const std::string befehl = std::string(ZEICHENPULT_STARTMESSUNG) + " " + programm;
  if (FILE* ausgabe = popen(befehl.c_str(), "r")) {
    char zeile[64] = {};
    long long mikro = 0, kib = 0;
    if (std::fgets(zeile, sizeof zeile, ausgabe)) {
      const char* ende = zeile + std::strlen(zeile);
      const auto [nach, fehler] = std::from_chars(zeile, ende, mikro);
      if (fehler == std::errc{} && *nach == ' ' && std::from_chars(nach + 1, ende, kib).ec == std::errc{}) {
        lauf.sekunden = static_cast<double>(mikro) / 1e6;
        lauf.rssMiB = static_cast<double>(kib) / 1024;
      }
    }
    pclose(ausgabe);
  }
  return lauf;
}

void Start(benchmark::State& state) {
  double brett = 0, mindest = 0, brettRss = 0, mindestRss = 0;
  bool brettZuerst = true;
  for (auto _ : state) {
    Lauf br, mi;
    if (brettZuerst) {
      br = starten(ZEICHENPULT_STABGRAFIK);
      mi = starten(ZEICHENPULT_MINDESTFENSTER);
    } else {
      mi = starten(ZEICHENPULT_MINDESTFENSTER);
      br = starten(ZEICHENPULT_STABGRAFIK);
    }
    brettZuerst = !brettZuerst;
    if (br.sekunden <= 0 || mi.sekunden <= 0) {
      state.SkipWithError("a program did not start or end");
      return;
    }
    state.SetIterationTime(br.sekunden);
    brett += br.sekunden;
    mindest += mi.sekunden;
    brettRss = std::max(brettRss, br.rssMiB);
    mindestRss = std::max(mindestRss, mi.rssMiB);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["brett_ms"] = brett / n * 1000;
  state.counters["mindest_ms"] = mindest / n * 1000;
  state.counters["zeit_verhaeltnis"] = brett / mindest;
  state.counters["brett_rss_MiB"] = brettRss;
  state.counters["mindest_rss_MiB"] = mindestRss;
  state.counters["rss_verhaeltnis"] = brettRss / mindestRss;
}
BENCHMARK(Start)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
