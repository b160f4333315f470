#include "zeichenpult/figuren/Ganzzahl128.h"

namespace zeichenpult {

Ganzzahl128 Ganzzahl128::produkt(std::uint64_t a, std::uint64_t b) noexcept {
  constexpr std::uint64_t maske = 0xFFFF'FFFFu;
  const std::uint64_t a0 = a & maske, a1 = a >> 32, b0 = b & maske, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  // The middle column: three terms below 2^32 each, so its sum fits.
  const std::uint64_t mitte = (p00 >> 32) + (p01 & maske) + (p10 & maske);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (mitte >> 32), (mitte << 32) | (p00 & maske)};
}

Ganzzahl128 operator+(Ganzzahl128 a, Ganzzahl128 b) noexcept {
  const std::uint64_t tief = a.tief + b.tief;
  return {a.hoch + b.hoch + (tief < a.tief ? 1u : 0u), tief};
}

Ganzzahl128 operator-(Ganzzahl128 a, Ganzzahl128 b) noexcept {
  return {a.hoch - b.hoch - (a.tief < b.tief ? 1u : 0u), a.tief - b.tief};
}

double Ganzzahl128::naeherung() const noexcept {
  return static_cast<double>(hoch) * 0x1p64 + static_cast<double>(tief);
}

// Long division, one bit at a time: the rest stays below d, and a bit shifted
// out of it stands for 2^64, which d then fits into.
Ganzzahl128::Teilung Ganzzahl128::geteilt(std::uint64_t d) const noexcept {
  std::uint64_t rest = hoch;
  std::uint64_t quotient = 0;
  for (int i = 63; i >= 0; --i) {
    const bool uebertrag = rest >> 63;
    rest = rest << 1 | (tief >> i & 1);
    quotient <<= 1;
    if (uebertrag || rest >= d) {
      rest -= d;
      quotient |= 1;
    }
  }
  return {quotient, rest};
}

}  // namespace zeichenpult
