#pragma once

#include <cstdint>
#include <limits>

namespace zeichenpult {

// x + d, held at the 64-bit limits instead of overflowing: a figure far off
// the board still clips and hit-tests sanely. Plain comparisons against the
// limits, so every compiler takes it; the sum is formed only where it fits.
inline std::int64_t saettigendeSumme(std::int64_t x, std::int64_t d) noexcept {
  constexpr std::int64_t groesste = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kleinste = std::numeric_limits<std::int64_t>::min();
  if (d > 0 && x > groesste - d) return groesste;
  if (d < 0 && x < kleinste - d) return kleinste;
  return x + d;
}

// x - d, held at the limits likewise.
inline std::int64_t saettigendeDifferenz(std::int64_t x, std::int64_t d) noexcept {
  constexpr std::int64_t groesste = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kleinste = std::numeric_limits<std::int64_t>::min();
  if (d < 0 && x > groesste + d) return groesste;
  if (d > 0 && x < kleinste + d) return kleinste;
  return x - d;
}

}  // namespace zeichenpult
