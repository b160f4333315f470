#pragma once

#include <cstdint>

namespace zeichenpult {

/// Where the pointer is, as Zeichenpult::Zeiger answers it: the board pixel
/// under it at the current zoom, whether it is over the board's image at
/// all, and whether the primary button is down. Off the image, x and y are
/// the board pixel it would be over, so they may lie outside 0..399, 0..499.
struct Zeigerstand {
  std::int64_t x = 0;      ///< the board column under the pointer
  std::int64_t y = 0;      ///< the board row under the pointer
  bool ueberBild = false;  ///< the pointer is over the board's image
  bool gedrueckt = false;  ///< the primary button is down
};

}  // namespace zeichenpult
