// Naming one key press from the X server's keymap, as the window does for
// every key. Needs an X display: run it under xvfb-run.
#include "zeichenpult/qt/Tastenleser.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

namespace {

void TasteBenennen(benchmark::State& state) {
  const zeichenpult::Tastenleser tasten;
  const QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 38, 'a', 0);  // keycode 38: the A key
  if (!tasten.name(a)) state.SkipWithError("no keymap: run it on an X display");
  for (auto _ : state) benchmark::DoNotOptimize(tasten.name(a));
}
BENCHMARK(TasteBenennen);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication anwendung(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
