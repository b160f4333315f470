#include "zeichenpult/Scheibe.h"

#include "zeichenpult/Ganzzahl128.h"
#include "zeichenpult/Matrix.h"
#include "zeichenpult/Saettigung.h"

#include <algorithm>

namespace zeichenpult {

// Every square here is below 2^126, so the sums fit in 128 bits.
std::int64_t Scheibe::halbeSehne(std::uint64_t a) const noexcept {
  if (r < 0 || a > static_cast<std::uint64_t>(r)) return -1;
  const auto ur = static_cast<std::uint64_t>(r);
  const Ganzzahl128 grenze = Ganzzahl128::produkt(ur, ur + 1);  // r^2 + r
  const Ganzzahl128 abstandsquadrat = Ganzzahl128::produkt(a, a);
  // s = 0 always fits, since a <= r; the largest that fits is sought.
  std::uint64_t unten = 0;
  std::uint64_t oben = ur;
  while (unten < oben) {
    const std::uint64_t mitte = unten + (oben - unten + 1) / 2;
    if (Ganzzahl128::produkt(mitte, mitte) + abstandsquadrat <= grenze)
      unten = mitte;
    else
      oben = mitte - 1;
  }
  return static_cast<std::int64_t>(unten);
}

std::int64_t Scheibe::ersteSpalte() const noexcept { return std::max<std::int64_t>(saettigendeDifferenz(mx, r), 0); }

std::int64_t Scheibe::letzteSpalte() const noexcept {
  return std::min<std::int64_t>(saettigendeSumme(mx, r), zeichenpult::Breite - 1);
}

void Scheibe::zeichneSpalte(Matrix& punkte, std::int64_t x, std::int64_t innen, std::int64_t s) const noexcept {
  // The lower part from my + innen, the upper one up to my - innen.
  const std::int64_t untenBis = std::min<std::int64_t>(saettigendeSumme(my, s), zeichenpult::Hoehe - 1);
  for (std::int64_t y = std::max<std::int64_t>(saettigendeSumme(my, innen), 0); y <= untenBis; ++y)
    punkte.setzePunkt(x, y);
  const std::int64_t obenBis = std::min<std::int64_t>(saettigendeDifferenz(my, innen), zeichenpult::Hoehe - 1);
  for (std::int64_t y = std::max<std::int64_t>(saettigendeDifferenz(my, s), 0); y <= obenBis; ++y)
    punkte.setzePunkt(x, y);
}

}  // namespace zeichenpult
