#include "zeichenpult/Kreis.h"

#include "zeichenpult/Ganzzahl128.h"
#include "zeichenpult/Scheibe.h"

namespace zeichenpult {
namespace {

// The ring's part of the row `zeile` rows from the centre's: the distances
// innen .. w from the centre's column, or w = -1 for none. A pixel of D has
// a neighbour outside D when it ends its row, or when the next row further
// out is narrower than its distance; the one nearer in is never narrower.
struct Ringzeile {
  std::int64_t innen;
  std::int64_t w;
};

Ringzeile ringzeile(const Scheibe& d, std::uint64_t zeile) {
  const std::int64_t w = d.halbbreite(zeile);
  if (w < 0) return {0, -1};
  const std::int64_t aussen = d.halbbreite(zeile + 1);  // zeile <= r: no overflow
  return {aussen < w ? aussen + 1 : w, w};
}

}  // namespace

std::shared_ptr<Kreis> NewKreis(std::int64_t mx, std::int64_t my, std::int64_t r) {
  return std::make_shared<Kreis>(mx, my, r);
}

bool Kreis::IstEnthalten(std::int64_t x, std::int64_t y) const {
  const Scheibe d{X.Get(), Y.Get(), GetRadius()};
  const Ringzeile z = ringzeile(d, abstand(y, d.my));
  const std::uint64_t spalte = abstand(x, d.mx);
  return z.w >= 0 && static_cast<std::uint64_t>(z.innen) <= spalte && spalte <= static_cast<std::uint64_t>(z.w);
}

void Kreis::Zeichnen(Matrix& punkte) const {
  const Scheibe d{X.Get(), Y.Get(), GetRadius()};  // read once: another thread may change them meanwhile
  for (std::int64_t y = d.ersteZeile(); y <= d.letzteZeile(); ++y) {
    const Ringzeile z = ringzeile(d, abstand(y, d.my));
    if (z.w >= 0) d.zeichneZeile(punkte, y, z.innen, z.w);
  }
}

std::string Kreis::String() const {
  return "Kreis: " + std::to_string(GetX()) + " " + std::to_string(GetY()) + " " + std::to_string(GetRadius());
}

}  // namespace zeichenpult
