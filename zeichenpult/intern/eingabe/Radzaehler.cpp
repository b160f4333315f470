#include "zeichenpult/intern/eingabe/Radzaehler.h"

#include <algorithm>
#include <cmath>

namespace zeichenpult {

namespace {

// An amount as whole units, at most a thousand notches: more steps than the
// zoom's whole range, and few enough to take one by one.
std::int64_t einheiten(float betrag) {
  if (std::isnan(betrag)) return 0;
  constexpr float grenze = 1000 * Radzaehler::Raste;
  return std::llround(std::clamp(betrag, -grenze, grenze));
}

}  // namespace

std::int64_t Radzaehler::drehen(float dx, float dy) {
  const std::int64_t senkrecht = einheiten(dy);
  rest += senkrecht != 0 ? -senkrecht : std::abs(einheiten(dx));
  const std::int64_t schritte = rest / Raste;  // towards zero: the remainder keeps its direction
  rest -= schritte * Raste;
  return schritte;
}

}  // namespace zeichenpult
