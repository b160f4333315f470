// Start-up to the first frame and peak memory of the chart program against
// a plain Qt Widgets window with the same bottom bar, both built to end after
// their first frame and run in turn, so that both meet the same load.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>

namespace {

struct Lauf {
  double sekunden;
  double rssMiB;
};

// Runs the program with a console input that stays open and silent, so its
// dialog waits, until it ends by itself.
Lauf starten(const char* programm) {
  int eingabe[2];
  if (pipe(eingabe) != 0) return {0, 0};
  const auto anfang = std::chrono::steady_clock::now();
  const pid_t kind = fork();
  if (kind == 0) {
    dup2(eingabe[0], STDIN_FILENO);
    const int nichts = open("/dev/null", O_WRONLY);
    dup2(nichts, STDOUT_FILENO);
    close(eingabe[1]);
    execl(programm, programm, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(eingabe[0]);
  int status = 0;
  rusage verbrauch{};
  wait4(kind, &status, 0, &verbrauch);
  const auto ende = std::chrono::steady_clock::now();
  close(eingabe[1]);
  return {std::chrono::duration<double>(ende - anfang).count(), static_cast<double>(verbrauch.ru_maxrss) / 1024.0};
}

void Start(benchmark::State& state) {
  double brett = 0, mindest = 0, brettRss = 0, mindestRss = 0;
  bool brettZuerst = true;
  for (auto _ : state) {
    const Lauf a = brettZuerst ? starten(ZEICHENPULT_STABGRAFIK) : starten(ZEICHENPULT_MINDESTFENSTER);
    const Lauf b = brettZuerst ? starten(ZEICHENPULT_MINDESTFENSTER) : starten(ZEICHENPULT_STABGRAFIK);
    const Lauf& br = brettZuerst ? a : b;
    const Lauf& mi = brettZuerst ? b : a;
    brettZuerst = !brettZuerst;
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
