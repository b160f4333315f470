#pragma once

#include "zeichenpult/Geo.h"

#include <algorithm>
#include <cstdint>

namespace zeichenpult {

// Columns links .. rechts, rows oben .. unten, all included.
struct Kasten {
  std::int64_t links, oben, rechts, unten;

  bool leer() const { return links > rechts || oben > unten; }
  Kasten geschnitten(const Kasten& k) const {
    return {std::max(links, k.links), std::max(oben, k.oben), std::min(rechts, k.rechts), std::min(unten, k.unten)};
  }
  bool operator==(const Kasten&) const = default;
};

inline constexpr Kasten brettKasten{0, 0, Breite - 1, Hoehe - 1};

// The board pixels a figure of this library may draw as it stands now, by
// its exact type: a client's own type, also one derived from these, may
// draw anywhere (the whole board). Any thread; read field by field, so a
// figure moved meanwhile may answer a box of neither place.
Kasten umriss(const Geo& g);

}  // namespace zeichenpult
