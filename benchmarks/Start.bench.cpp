// Start-up of the chart program against a yardstick, the two started in turn
// so that both meet the same load:
//  - Start: to the first frame and peak memory, against a plain Qt Widgets
//    window with the same bottom bar, both built to end after their first
//    frame;
//  - OhneFenster/E: the run without a window (its console input at its end,
//    so the dialog ends at once and the picture is saved), against a program
//    linked with the same libraries that does nothing; E = 0 saves a new
//    file, E = 1 replaces the last run's, which the file system may take
//    longer for (ext4 writes the new file out before it takes the old one's
//    place).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

struct Lauf {
  double sekunden = 0;
  double rssMiB = 0;
};

// befehl: startmessung's arguments, the variables and the program.
Lauf starten(const std::string& befehl) {
  Lauf lauf;
  if (FILE* ausgabe = popen((std::string(ZEICHENPULT_STARTMESSUNG) + " " + befehl).c_str(), "r")) {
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
    if (pclose(ausgabe) != 0) lauf.sekunden = 0;  // the program failed
  }
  return lauf;
}

// Runs the program and its yardstick in turn, each iteration timed by the
// program's run, vorher before each run of the program; the counters name
// the means, the peaks and their ratios.
void paarweise(
    benchmark::State& state, const std::string& programm, const std::string& mass, const std::string& name,
    const std::string& massname, const std::function<void()>& vorher = [] {}) {
  double zeit = 0, masszeit = 0, rss = 0, massRss = 0;
  bool programmZuerst = true;
  for (auto _ : state) {
    Lauf pr, ma;
    if (programmZuerst) {
      vorher();
      pr = starten(programm);
      ma = starten(mass);
    } else {
      ma = starten(mass);
      vorher();
      pr = starten(programm);
    }
    programmZuerst = !programmZuerst;
    if (pr.sekunden <= 0 || ma.sekunden <= 0) {
      state.SkipWithError("a program did not start or end");
      return;
    }
    state.SetIterationTime(pr.sekunden);
    zeit += pr.sekunden;
    masszeit += ma.sekunden;
    rss = std::max(rss, pr.rssMiB);
    massRss = std::max(massRss, ma.rssMiB);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters[name + "_ms"] = zeit / n * 1000;
  state.counters[massname + "_ms"] = masszeit / n * 1000;
  state.counters["zeit_verhaeltnis"] = zeit / masszeit;
  state.counters[name + "_rss_MiB"] = rss;
  state.counters[massname + "_rss_MiB"] = massRss;
  state.counters["rss_verhaeltnis"] = rss / massRss;
}

void Start(benchmark::State& state) {
  paarweise(state, ZEICHENPULT_STABGRAFIK, ZEICHENPULT_MINDESTFENSTER, "brett", "mindest");
}
BENCHMARK(Start)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void OhneFenster(benchmark::State& state) {
  const bool ersetzen = state.range(0) != 0;
  const std::filesystem::path bild = std::filesystem::temp_directory_path() / "zeichenpult-ohnefenster-bench.png";
  paarweise(state, "ZEICHENPULT_OHNE_FENSTER=" + bild.string() + " " + ZEICHENPULT_STABGRAFIK, ZEICHENPULT_NICHTSTUN,
            "ohne", "nichts", [&] {
              if (!ersetzen) std::filesystem::remove(bild);
            });
  std::filesystem::remove(bild);
}
BENCHMARK(OhneFenster)
    ->ArgName("ersetzen")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
