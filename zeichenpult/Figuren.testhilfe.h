#pragma once

#include "zeichenpult/Matrix.h"

#include <set>
#include <utility>

namespace zeichenpult::test {

using Pixel = std::pair<std::int64_t, std::int64_t>;

// The black pixels of a matrix as (x, y) pairs: pictures compare as sets.
inline std::set<Pixel> schwarzePixel(const Matrix& m) {
  std::set<Pixel> pixel;
  for (std::int64_t x = 0; x < Breite; ++x)
    for (std::int64_t y = 0; y < Hoehe; ++y)
      if (m.Punkte[x][y]) pixel.insert({x, y});
  return pixel;
}

}  // namespace zeichenpult::test
