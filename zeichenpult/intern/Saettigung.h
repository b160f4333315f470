#pragma once

#include <cstdint>
#include <limits>

namespace zeichenpult {

// x + d, held at the 64-bit limits instead of overflowing: a figure far off
// the board still clips and hit-tests sanely.
inline std::int64_t saettigendeSumme(std::int64_t x, std::int64_t d) noexcept {
  std::int64_t summe = 0;
  if (!__builtin_add_overflow(x, d, &summe)) return summe;
  return d > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// x - d, held at the limits likewise.
inline std::int64_t saettigendeDifferenz(std::int64_t x, std::int64_t d) noexcept {
  std::int64_t differenz = 0;
  if (!__builtin_sub_overflow(x, d, &differenz)) return differenz;
  return d < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace zeichenpult
