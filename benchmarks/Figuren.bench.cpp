// One Zeichnen of each new figure with the same on-board part, once within
// the board and once reaching to the 64-bit limits: the off-board length
// must not show in the time.
#include "zeichenpult/Kreis.h"
#include "zeichenpult/Kreisflaeche.h"
#include "zeichenpult/Linie.h"
#include "zeichenpult/Matrix.h"
#include "zeichenpult/Rechteckflaeche.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <memory>

namespace {

constexpr std::int64_t kleinste = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t groesste = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t p62 = std::int64_t{1} << 62;

void zeichnen(benchmark::State& state, const std::shared_ptr<zeichenpult::Geo>& figur) {
  auto m = zeichenpult::NewMatrix();
  for (auto _ : state) {
    figur->Zeichnen(*m);
    benchmark::DoNotOptimize(m->Punkte[0][0]);
  }
}

// The diagonal across the board's top 400 rows.
BENCHMARK_CAPTURE(zeichnen, LinieAufDemBrett, zeichenpult::NewLinie(0, 0, 399, 399));
BENCHMARK_CAPTURE(zeichnen, LinieBisZurGrenze, zeichenpult::NewLinie(kleinste, kleinste, groesste, groesste));
// The board filled by a disc.
BENCHMARK_CAPTURE(zeichnen, KreisflaecheUmDasBrett, zeichenpult::NewKreisflaeche(200, 250, 321));
BENCHMARK_CAPTURE(zeichnen, KreisflaecheBisZurGrenze, zeichenpult::NewKreisflaeche(200, 250, groesste));
// A circle whose edge crosses the board's middle, and one of radius 2^62.
BENCHMARK_CAPTURE(zeichnen, KreisAufDemBrett, zeichenpult::NewKreis(200, 250, 199));
BENCHMARK_CAPTURE(zeichnen, KreisBisZurGrenze, zeichenpult::NewKreis(200, -p62, p62 + 250));
BENCHMARK_CAPTURE(zeichnen, RechteckflaecheAufDemBrett, zeichenpult::NewRechteckflaeche(0, 0, 399, 499));
BENCHMARK_CAPTURE(zeichnen, RechteckflaecheBisZurGrenze,
                  zeichenpult::NewRechteckflaeche(-p62, -p62, groesste, groesste));

}  // namespace
