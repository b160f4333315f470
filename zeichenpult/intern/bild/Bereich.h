#pragma once

#include <algorithm>

namespace zeichenpult {

// A rectangle of pixels, device or board: columns x0 .. x1 - 1 and rows
// y0 .. y1 - 1. Empty when it holds no pixel; the empty default is {}.
struct Bereich {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;

  bool leer() const { return x0 >= x1 || y0 >= y1; }
  bool operator==(const Bereich&) const = default;

  // The smallest rectangle that holds both.
  Bereich mit(const Bereich& b) const {
    if (leer()) return b;
    if (b.leer()) return *this;
    return {std::min(x0, b.x0), std::min(y0, b.y0), std::max(x1, b.x1), std::max(y1, b.y1)};
  }
  Bereich geschnitten(const Bereich& b) const {
    const Bereich s{std::max(x0, b.x0), std::max(y0, b.y0), std::min(x1, b.x1), std::min(y1, b.y1)};
    return s.leer() ? Bereich{} : s;
  }
  bool schneidet(const Bereich& b) const { return !geschnitten(b).leer(); }
};

}  // namespace zeichenpult
