#include "zeichenpult/Scheibe.h"

#include "zeichenpult/Ganzzahl128.h"
#include "zeichenpult/Matrix.h"
#include "zeichenpult/Saettigung.h"

#include <algorithm>

namespace zeichenpult {

// Every square here is below 2^126, so the sums fit in 128 bits.
std::int64_t Scheibe::halbbreite(std::uint64_t zeile) const noexcept {
  if (r < 0 || zeile > static_cast<std::uint64_t>(r)) return -1;
  const auto ur = static_cast<std::uint64_t>(r);
  const Ganzzahl128 grenze = Ganzzahl128::produkt(ur, ur + 1);  // r^2 + r
  const Ganzzahl128 zeilenquadrat = Ganzzahl128::produkt(zeile, zeile);
  // w = 0 always fits, since zeile <= r; the largest that fits is sought.
  std::uint64_t unten = 0;
  std::uint64_t oben = ur;
  while (unten < oben) {
    const std::uint64_t mitte = unten + (oben - unten + 1) / 2;
    if (Ganzzahl128::produkt(mitte, mitte) + zeilenquadrat <= grenze)
      unten = mitte;
    else
      oben = mitte - 1;
  }
  return static_cast<std::int64_t>(unten);
}

std::int64_t Scheibe::ersteZeile() const noexcept { return std::max<std::int64_t>(saettigendeDifferenz(my, r), 0); }

std::int64_t Scheibe::letzteZeile() const noexcept {
  return std::min<std::int64_t>(saettigendeSumme(my, r), zeichenpult::Hoehe - 1);
}

void Scheibe::zeichneZeile(Matrix& punkte, std::int64_t y, std::int64_t innen, std::int64_t w) const noexcept {
  // The right part from mx + innen, the left one up to mx - innen.
  const std::int64_t rechtsBis = std::min<std::int64_t>(saettigendeSumme(mx, w), zeichenpult::Breite - 1);
  for (std::int64_t x = std::max<std::int64_t>(saettigendeSumme(mx, innen), 0); x <= rechtsBis; ++x)
    punkte.setzePunkt(x, y);
  const std::int64_t linksBis = std::min<std::int64_t>(saettigendeDifferenz(mx, innen), zeichenpult::Breite - 1);
  for (std::int64_t x = std::max<std::int64_t>(saettigendeDifferenz(mx, w), 0); x <= linksBis; ++x)
    punkte.setzePunkt(x, y);
}

}  // namespace zeichenpult
