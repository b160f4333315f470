#pragma once

#include <compare>
#include <cstdint>

namespace zeichenpult {

// An unsigned 128-bit integer in two 64-bit halves, for the figures' exact
// rules, whose products of two coordinate distances need up to 128 bits. It
// needs no compiler's own 128-bit type. A plain value; board-internal.
struct Ganzzahl128 {
  std::uint64_t hoch = 0;
  std::uint64_t tief = 0;

  static Ganzzahl128 produkt(std::uint64_t a, std::uint64_t b) noexcept;      // a * b, exact
  friend Ganzzahl128 operator+(Ganzzahl128 a, Ganzzahl128 b) noexcept;        // modulo 2^128
  friend Ganzzahl128 operator-(Ganzzahl128 a, Ganzzahl128 b) noexcept;        // modulo 2^128
  double naeherung() const noexcept;                                          // the nearest double, or one next to it
  friend auto operator<=>(const Ganzzahl128&, const Ganzzahl128&) = default;  // hoch first: numeric order

  struct Teilung {
    std::uint64_t quotient;
    std::uint64_t rest;
  };
  // Division by d > hoch, so that the quotient fits in 64 bits.
  Teilung geteilt(std::uint64_t d) const noexcept;
};

// |a - b|, exact for any two coordinates.
inline std::uint64_t abstand(std::int64_t a, std::int64_t b) noexcept {
  const auto ua = static_cast<std::uint64_t>(a);
  const auto ub = static_cast<std::uint64_t>(b);
  return a >= b ? ua - ub : ub - ua;
}

// a + m or a - m, for a distance m whose result is known to be a coordinate.
inline std::int64_t versetzt(std::int64_t a, std::uint64_t m, bool abwaerts) noexcept {
  const auto ua = static_cast<std::uint64_t>(a);
  return static_cast<std::int64_t>(abwaerts ? ua - m : ua + m);
}

}  // namespace zeichenpult
