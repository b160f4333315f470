#pragma once

#include <cstdint>

namespace zeichenpult {

struct Matrix;

// The disc D of Kreis and Kreisflaeche: all pixels (x, y) with (x - mx)^2 +
// (y - my)^2 <= r^2 + r, none when r < 0, worked out exactly for any
// coordinates. D is the same across rows and across columns, so either may
// be walked; drawing walks columns, whose cells lie together in a Matrix. A
// plain value; board-internal.
struct Scheibe {
  std::int64_t mx;
  std::int64_t my;
  std::int64_t r;

  // Half the chord of D at distance a from the centre, across either axis:
  // the largest s with a^2 + s^2 <= r^2 + r, so that the row my +- a holds the
  // columns mx - s .. mx + s, and the column mx +- a the rows my - s .. my + s;
  // -1 when the chord holds no pixel of D.
  std::int64_t halbeSehne(std::uint64_t a) const noexcept;
  std::int64_t ersteSpalte() const noexcept;  // the on-board columns mx - r .. mx + r
  std::int64_t letzteSpalte() const noexcept;
  // Sets the pixels of column x whose distance from row my lies in innen .. s,
  // walking only the rows on the board.
  void zeichneSpalte(Matrix& punkte, std::int64_t x, std::int64_t innen, std::int64_t s) const noexcept;
};

}  // namespace zeichenpult
