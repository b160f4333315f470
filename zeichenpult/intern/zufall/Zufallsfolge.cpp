/*
 * Spreads a start value over four state words and draws numbers from them, each draw advancing the
 * state. A call of zwischen may use up several outputs, so a repeatable run needs the same calls
 * in the same order.
 */
#include "zeichenpult/intern/zufall/Zufallsfolge.h"

#include <utility>

namespace zeichenpult {
namespace {

// Needs k from 1 to 63: a shift by 64 is undefined.
constexpr std::uint64_t links(std::uint64_t x, int k) noexcept { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Zufallsfolge::starten(std::uint64_t start) noexcept {
  for (std::uint64_t& wort : s) {
    std::uint64_t z = (start += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    wort = z ^ (z >> 31);
  }
}

std::uint64_t Zufallsfolge::naechste() noexcept {
  const std::uint64_t ergebnis = links(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = links(s[3], 45);
  return ergebnis;
}

std::int64_t Zufallsfolge::zwischen(std::int64_t a, std::int64_t b) noexcept {
  if (a > b) std::swap(a, b);
  const auto unten = static_cast<std::uint64_t>(a);
  const std::uint64_t anzahl = static_cast<std::uint64_t>(b) - unten + 1;  // 0: all 2^64 values
  if (anzahl == 0) return static_cast<std::int64_t>(naechste());
  // The outputs below 2^64 mod anzahl are refused: the rest falls into each
  // remainder equally often.
  const std::uint64_t schwelle = (0 - anzahl) % anzahl;
  // For six values 2^64 mod 6 is 4, so outputs 0 to 3 are drawn again.
  std::uint64_t r = naechste();
  while (r < schwelle) r = naechste();
  // The unsigned sum may wrap: from -3, a remainder of 5 gives 2.
  return static_cast<std::int64_t>(unten + r % anzahl);
}

}  // namespace zeichenpult
