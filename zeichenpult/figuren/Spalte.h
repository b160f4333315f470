#pragma once

#include "zeichenpult/Matrix.h"

#include <algorithm>
#include <cstdint>

namespace zeichenpult {

// Sets the pixels (x, von) .. (x, bis) of a column black as far as they lie
// on the board: Matrix::setzePunkt for each, in one store, for the figures
// that fill runs of a column. Board-internal.
inline void fuelleSpalte(Matrix& punkte, std::int64_t x, std::int64_t von, std::int64_t bis) noexcept {
  // A negative column read as unsigned is larger than the bound.
  if (static_cast<std::uint64_t>(x) >= static_cast<std::uint64_t>(Breite)) return;
  von = std::max<std::int64_t>(von, 0);
  bis = std::min<std::int64_t>(bis, Hoehe - 1);
  if (von > bis) return;
  auto& spalte = punkte.Punkte[static_cast<std::size_t>(x)];
  std::fill(spalte.begin() + von, spalte.begin() + bis + 1, true);
}

}  // namespace zeichenpult
