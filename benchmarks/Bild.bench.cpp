// Regenerating the window's image (RGB32) at the sizes and zooms a board is
// shown at, each beside the fill floor: one memset of an RGB32 image of that
// size. The per-pixel rule is timed at the two smallest sizes.
#include "stabgrafik/Stabgrafik.h"
#include "zeichenpult/intern/Bildstand.h"
#include "zeichenpult/intern/Malflaeche.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Rahmen {
  int w, h, zoom10;
};

constexpr Rahmen rahmen[] = {{400, 500, 10}, {808, 1000, 20}, {1920, 1080, 10}, {1920, 1080, 25}, {3840, 2160, 43}, {400, 500, 5}};

std::string name(const char* art, Rahmen r) {
  return std::string(art) + "/" + std::to_string(r.w) + "/" + std::to_string(r.h) + "/" + std::to_string(r.zoom10);
}

float zoom(Rahmen r) { return static_cast<float>(r.zoom10) / 10.0f; }

// The chart program's board with ten bars of different heights.
std::shared_ptr<zeichenpult::Malflaeche> diagramm(float zoom) {
  auto mal = zeichenpult::NewMalflaeche();
  stabgrafik::Stabgrafik sd = stabgrafik::NewStabgrafik();
  for (int i = 0; i < 10; ++i) sd.hinzufuegen("Saeule " + std::to_string(i), (i * 7919) % 1000);
  sd.zeichnen(*mal);
  mal->SetZoom(zoom);
  return mal;
}

std::shared_ptr<zeichenpult::Malflaeche> leer(float zoom) {
  auto mal = zeichenpult::NewMalflaeche();
  mal->SetZoom(zoom);
  return mal;
}

// A changed picture into the window's image as it stays between frames:
// same size and zoom, so the map is kept and only the board is redrawn.
void bild(benchmark::State& state, Rahmen r, std::shared_ptr<zeichenpult::Malflaeche> mal) {
  std::vector<std::uint32_t> pixel(static_cast<std::size_t>(r.w) * r.h);
  zeichenpult::Bildstand vorher;
  mal->zeichneBild(pixel.data(), r.w, r.h, r.w * 4, 0xFF000000, 0xFFFFFFFF, vorher);
  mal->NeuesRechteck(-5, -5, 0, 0);  // a new generation of the same picture
  for (auto _ : state) {
    zeichenpult::Bildstand stand = vorher;
    mal->zeichneBild(pixel.data(), r.w, r.h, r.w * 4, 0xFF000000, 0xFFFFFFFF, stand);
    benchmark::DoNotOptimize(pixel.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * r.w * r.h);
}

// The first picture in a new image: the map and what lies beyond the board too.
void bildNeu(benchmark::State& state, Rahmen r) {
  const auto mal = diagramm(zoom(r));
  std::vector<std::uint32_t> pixel(static_cast<std::size_t>(r.w) * r.h);
  for (auto _ : state) {
    zeichenpult::Bildstand stand;
    mal->zeichneBild(pixel.data(), r.w, r.h, r.w * 4, 0xFF000000, 0xFFFFFFFF, stand);
    benchmark::DoNotOptimize(pixel.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * r.w * r.h);
}

void proPixel(benchmark::State& state, Rahmen r) {
  const auto mal = diagramm(zoom(r));
  std::vector<std::uint8_t> pixel(static_cast<std::size_t>(r.w) * r.h);
  for (auto _ : state) {
    for (int y = 0; y < r.h; ++y)
      for (int x = 0; x < r.w; ++x)
        pixel[static_cast<std::size_t>(y) * r.w + x] = static_cast<std::uint8_t>(mal->zeichnen(x, y, r.w, r.h) >> 8);
    benchmark::DoNotOptimize(pixel.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * r.w * r.h);
}

void fuellen(benchmark::State& state, int w, int h) {
  std::vector<std::uint32_t> pixel(static_cast<std::size_t>(w) * h);
  int wert = 0;
  for (auto _ : state) {
    std::memset(pixel.data(), wert, pixel.size() * sizeof(std::uint32_t));
    wert ^= 0xFF;
    benchmark::DoNotOptimize(pixel.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * w * h);
}

// Each frame's cases stand next to each other, so they run close in time.
const bool angemeldet = [] {
  std::vector<std::pair<int, int>> gefuellt;
  for (const Rahmen r : rahmen) {
    benchmark::RegisterBenchmark(name("Bild", r).c_str(), [r](benchmark::State& s) { bild(s, r, diagramm(zoom(r))); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(name("BildLeer", r).c_str(), [r](benchmark::State& s) { bild(s, r, leer(zoom(r))); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(name("BildNeu", r).c_str(), [r](benchmark::State& s) { bildNeu(s, r); })
        ->Unit(benchmark::kMicrosecond);
    if (r.w * r.h <= 808 * 1000)
      benchmark::RegisterBenchmark(name("BildProPixel", r).c_str(), [r](benchmark::State& s) { proPixel(s, r); })
          ->Unit(benchmark::kMicrosecond);
    if (std::find(gefuellt.begin(), gefuellt.end(), std::pair(r.w, r.h)) != gefuellt.end()) continue;
    gefuellt.emplace_back(r.w, r.h);
    const std::string boden = "Fuellen/" + std::to_string(r.w) + "/" + std::to_string(r.h);
    benchmark::RegisterBenchmark(boden.c_str(), [r](benchmark::State& s) { fuellen(s, r.w, r.h); })
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
