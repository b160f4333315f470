// Regenerating the window's image: the whole-image path against one call of
// the per-pixel rule for every device pixel, at a few zooms and sizes.
#include "zeichenpult/Malflaeche.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Bild {
  float zoom;
  int w, h;
};

// Each size is 408 x 500 times the zoom, so 2.0 gives 816 x 1000 and 0.5 gives 204 x 250.
constexpr Bild bilder[] = {{1.0f, 408, 500}, {2.0f, 816, 1000}, {0.5f, 204, 250}};

std::shared_ptr<zeichenpult::Malflaeche> brett(float zoom) {
  auto mal = zeichenpult::NewMalflaeche();
  for (int i = 0; i < 100; ++i) mal->NeuesRechteck(i * 4, i * 5, 30, 20);
  mal->NeuerText(10, 50, "Zeichenpult");
  mal->SetZoom(zoom);
  return mal;
}

// Fills one byte per pixel; the last argument, b.w, is the row length in bytes.
void GanzesBild(benchmark::State& state) {
  const Bild b = bilder[state.range(0)];
  const auto mal = brett(b.zoom);
  std::vector<std::uint8_t> pixel(static_cast<std::size_t>(b.w * b.h));
  for (auto _ : state) {
    mal->zeichneBild(pixel.data(), b.w, b.h, b.w);
    benchmark::DoNotOptimize(pixel.data());
  }
  // Counting pixels as items makes the rates comparable across sizes.
  state.SetItemsProcessed(state.iterations() * b.w * b.h);
  // to_string writes six decimals, so three characters turn 0.500000 into 0.5.
  state.SetLabel("zoom " + std::to_string(b.zoom).substr(0, 3) + ", " + std::to_string(b.w) + "x" + std::to_string(b.h));
}

void ProPixel(benchmark::State& state) {
  const Bild b = bilder[state.range(0)];
  const auto mal = brett(b.zoom);
  std::vector<std::uint8_t> pixel(static_cast<std::size_t>(b.w * b.h));
  for (auto _ : state) {
    // The shift drops the low eight bits to fit the byte buffer: 0xFFFF becomes 0xFF.
    for (int y = 0; y < b.h; ++y)
      for (int x = 0; x < b.w; ++x) pixel[static_cast<std::size_t>(y * b.w + x)] = mal->zeichnen(x, y, b.w, b.h) >> 8;
    benchmark::DoNotOptimize(pixel.data());
  }
  state.SetItemsProcessed(state.iterations() * b.w * b.h);
  state.SetLabel("zoom " + std::to_string(b.zoom).substr(0, 3) + ", " + std::to_string(b.w) + "x" + std::to_string(b.h));
}

// The range includes both ends and indexes bilder, so a fourth entry there runs only once both
// ranges reach 3.
BENCHMARK(GanzesBild)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProPixel)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
