/*
 * Draws and hit-tests a filled disc. Both ways build a Scheibe from the centre and radius, ask it
 * for a column's half chord and cover the rows up to that distance from the centre's row.
 */
#include "zeichenpult/Kreisflaeche.h"

#include "zeichenpult/figuren/Ganzzahl128.h"
#include "zeichenpult/figuren/Scheibe.h"

namespace zeichenpult {

std::shared_ptr<Kreisflaeche> NewKreisflaeche(std::int64_t mx, std::int64_t my, std::int64_t r) {
  return std::make_shared<Kreisflaeche>(mx, my, r);
}

bool Kreisflaeche::IstEnthalten(std::int64_t x, std::int64_t y) const {
  const Scheibe d{X.Get(), Y.Get(), GetRadius()};
  const std::int64_t s = d.halbeSehne(abstand(x, d.mx));
  // A negative s means the column misses the disc. It must be tested before the cast, which would
  // turn -1 into a huge distance.
  return s >= 0 && abstand(y, d.my) <= static_cast<std::uint64_t>(s);
}

void Kreisflaeche::Zeichnen(Matrix& punkte) const {
  const Scheibe d{X.Get(), Y.Get(), GetRadius()};  // read once: another thread may change them meanwhile
  for (std::int64_t x = d.ersteSpalte(); x <= d.letzteSpalte(); ++x) {
    const std::int64_t s = d.halbeSehne(abstand(x, d.mx));
    if (s >= 0) d.zeichneSpalte(punkte, x, 0, s);
  }
}

std::string Kreisflaeche::String() const {
  return "Kreisflaeche: " + std::to_string(GetX()) + " " + std::to_string(GetY()) + " " + std::to_string(GetRadius());
}

}  // namespace zeichenpult
