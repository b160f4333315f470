#pragma once

#include "zeichenpult/Geo.h"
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

// The pixels a figure draws into a blank matrix.
inline std::set<Pixel> gezeichnet(const Geo& g) {
  auto m = NewMatrix();
  g.Zeichnen(*m);
  return schwarzePixel(*m);
}

// The on-board pixels a figure's hit test is true for.
inline std::set<Pixel> getroffen(const Geo& g) {
  std::set<Pixel> p;
  for (std::int64_t x = 0; x < Breite; ++x)
    for (std::int64_t y = 0; y < Hoehe; ++y)
      if (g.IstEnthalten(x, y)) p.insert({x, y});
  return p;
}

}  // namespace zeichenpult::test
