#pragma once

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
};

}  // namespace zeichenpult
