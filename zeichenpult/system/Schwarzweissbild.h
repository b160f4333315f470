#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zeichenpult {

// A picture as the compare tool sees it: Breite * Hoehe pixels, rows from the
// top, one byte each, 1 for black and 0 for white. A plain value; any thread.
struct Schwarzweissbild {
  int Breite = 0;
  int Hoehe = 0;
  std::vector<std::uint8_t> Schwarz;  // Breite * Hoehe bytes

  bool IstSchwarz(int x, int y) const {
    return Schwarz[static_cast<std::size_t>(y) * static_cast<std::size_t>(Breite) + static_cast<std::size_t>(x)] != 0;
  }
};

}  // namespace zeichenpult
