#pragma once

#include <cstdint>

namespace zeichenpult {

struct Matrix;

// The disc D of Kreis and Kreisflaeche, row by row: all pixels (x, y) with
// (x - mx)^2 + (y - my)^2 <= r^2 + r, none when r < 0. Each row's extent is
// worked out exactly for any coordinates. A plain value; board-internal.
struct Scheibe {
  std::int64_t mx;
  std::int64_t my;
  std::int64_t r;

  // Half the width of the row `zeile` rows from the centre's: the largest w
  // with zeile^2 + w^2 <= r^2 + r, so that the row holds the columns mx - w ..
  // mx + w; -1 when it holds no pixel of D.
  std::int64_t halbbreite(std::uint64_t zeile) const noexcept;
  std::int64_t ersteZeile() const noexcept;  // the on-board rows my - r .. my + r
  std::int64_t letzteZeile() const noexcept;
  // Sets the pixels of row y whose distance from column mx lies in innen .. w,
  // walking only the columns on the board.
  void zeichneZeile(Matrix& punkte, std::int64_t y, std::int64_t innen, std::int64_t w) const noexcept;
};

}  // namespace zeichenpult
