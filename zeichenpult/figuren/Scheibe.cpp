#include "zeichenpult/figuren/Scheibe.h"

#include "zeichenpult/figuren/Ganzzahl128.h"
#include "zeichenpult/Matrix.h"
#include "zeichenpult/figuren/Saettigung.h"
#include "zeichenpult/figuren/Spalte.h"

#include <algorithm>
#include <cmath>

namespace zeichenpult {

// Every square here is below 2^126, so the sums fit in 128 bits. Radii
// below 2^26, those of any disc that fits the board, take 64 bits instead:
// r^2 + r is then below 2^53, a double holds it exactly and its root rounds
// to within one of the floor.
std::int64_t Scheibe::halbeSehne(std::uint64_t a) const noexcept {
  if (r < 0 || a > static_cast<std::uint64_t>(r)) return -1;
  const auto ur = static_cast<std::uint64_t>(r);
  if (ur < std::uint64_t{1} << 26) {
    const std::uint64_t rest = ur * (ur + 1) - a * a;
    auto s = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(rest)));
    if (s * s > rest) --s;
    if ((s + 1) * (s + 1) <= rest) ++s;
    return static_cast<std::int64_t>(s);
  }
  const Ganzzahl128 grenze = Ganzzahl128::produkt(ur, ur + 1);  // r^2 + r
  const Ganzzahl128 abstandsquadrat = Ganzzahl128::produkt(a, a);
  const auto passt = [&](std::uint64_t s) { return Ganzzahl128::produkt(s, s) + abstandsquadrat <= grenze; };
  // The floating-point root is off by far less than 2^-40 of itself: the
  // exact search starts from a bracket around it, and from the whole range
  // 0 .. r (where 0 always fits, since a <= r) should the bracket miss.
  const double wurzel = std::sqrt((grenze - abstandsquadrat).naeherung());
  const std::uint64_t schaetzung = std::min(ur, static_cast<std::uint64_t>(std::min(wurzel, 0x1p63)));
  const std::uint64_t spanne = (schaetzung >> 40) + 2;
  std::uint64_t unten = schaetzung > spanne ? schaetzung - spanne : 0;
  std::uint64_t oben = ur - schaetzung > spanne ? schaetzung + spanne : ur;
  if (!passt(unten)) unten = 0;
  if (oben < ur && passt(oben + 1)) oben = ur;
  while (unten < oben) {
    const std::uint64_t mitte = unten + (oben - unten + 1) / 2;
    if (passt(mitte))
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
  fuelleSpalte(punkte, x, saettigendeSumme(my, innen), saettigendeSumme(my, s));
  fuelleSpalte(punkte, x, saettigendeDifferenz(my, s), saettigendeDifferenz(my, innen));
}

}  // namespace zeichenpult
