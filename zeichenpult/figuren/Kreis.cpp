#include "zeichenpult/Kreis.h"

#include "zeichenpult/figuren/Ganzzahl128.h"
#include "zeichenpult/figuren/Scheibe.h"

namespace zeichenpult {
namespace {

// The ring's part of the column `spalte` columns from the centre's: the
// distances innen .. s from the centre's row, or s = -1 for none. A pixel of
// D has a neighbour outside D when it ends its column, or when the next
// column further out is shorter than its distance; the one nearer in is never
// shorter. Across rows the ring is the same.
struct Ringspalte {
  std::int64_t innen;
  std::int64_t s;
};

Ringspalte ringspalte(const Scheibe& d, std::uint64_t spalte) {
  const std::int64_t s = d.halbeSehne(spalte);
  if (s < 0) return {0, -1};
  const std::int64_t aussen = d.halbeSehne(spalte + 1);  // spalte <= r: no overflow
  return {aussen < s ? aussen + 1 : s, s};
}

}  // namespace

std::shared_ptr<Kreis> NewKreis(std::int64_t mx, std::int64_t my, std::int64_t r) {
  return std::make_shared<Kreis>(mx, my, r);
}

bool Kreis::IstEnthalten(std::int64_t x, std::int64_t y) const {
  const Scheibe d{X.Get(), Y.Get(), GetRadius()};
  const Ringspalte z = ringspalte(d, abstand(x, d.mx));
  const std::uint64_t zeile = abstand(y, d.my);
  return z.s >= 0 && static_cast<std::uint64_t>(z.innen) <= zeile && zeile <= static_cast<std::uint64_t>(z.s);
}

void Kreis::Zeichnen(Matrix& punkte) const {
  const Scheibe d{X.Get(), Y.Get(), GetRadius()};  // read once: another thread may change them meanwhile
  for (std::int64_t x = d.ersteSpalte(); x <= d.letzteSpalte(); ++x) {
    const Ringspalte z = ringspalte(d, abstand(x, d.mx));
    if (z.s >= 0) d.zeichneSpalte(punkte, x, z.innen, z.s);
  }
}

std::string Kreis::String() const {
  return "Kreis: " + std::to_string(GetX()) + " " + std::to_string(GetY()) + " " + std::to_string(GetRadius());
}

}  // namespace zeichenpult
