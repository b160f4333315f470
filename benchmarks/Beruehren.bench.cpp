// Beruehren of two balls far apart (their boxes tell it: no drawing) and of
// two that touch (both drawn, the common box compared), beside one
// Zeichnen of a ball: the far case must cost far less than a drawing.
#include "zeichenpult/Geo.h"
#include "zeichenpult/Kreisflaeche.h"
#include "zeichenpult/Matrix.h"

#include <benchmark/benchmark.h>

namespace {

void beruehren(benchmark::State& state, std::int64_t abstand) {
  const auto a = zeichenpult::NewKreisflaeche(100, 250, 10);
  const auto b = zeichenpult::NewKreisflaeche(100 + abstand, 250, 10);
  for (auto _ : state) benchmark::DoNotOptimize(zeichenpult::Beruehren(*a, *b));
}
BENCHMARK_CAPTURE(beruehren, WeitAuseinander, 200);
BENCHMARK_CAPTURE(beruehren, Beruehrend, 20);

void ballZeichnen(benchmark::State& state) {
  const auto ball = zeichenpult::NewKreisflaeche(100, 250, 10);
  auto m = zeichenpult::NewMatrix();
  for (auto _ : state) {
    ball->Zeichnen(*m);
    benchmark::DoNotOptimize(m->Punkte[100][250]);
  }
}
BENCHMARK(ballZeichnen);

}  // namespace
