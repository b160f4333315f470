/*
 * Rasterises a filled disc row by row in pure integer arithmetic. Drawing clips the disc's rows to
 * the board, gets each row's half-width and fills that many columns either side of the centre. The
 * hit test compares against the same half-width, so it agrees with the pixels drawn.
 */
#include "zeichenpult/Kreisflaeche.h"

#include "zeichenpult/Ganzzahl128.h"
#include "zeichenpult/Matrix.h"
#include "zeichenpult/Saettigung.h"

#include <algorithm>

namespace zeichenpult {

std::shared_ptr<Kreisflaeche> NewKreisflaeche(std::int64_t mx, std::int64_t my, std::int64_t r) {
  return std::make_shared<Kreisflaeche>(mx, my, r);
}

// Every square here is below 2^126, so the sums fit in 128 bits.
std::int64_t Zeilenhalbbreite(std::uint64_t zeile, std::int64_t r) {
  // -1 means the row misses the disc; 0 still means one pixel.
  if (r < 0 || zeile > static_cast<std::uint64_t>(r)) return -1;
  const auto ur = static_cast<std::uint64_t>(r);
  const Ganzzahl128 grenze = Ganzzahl128::produkt(ur, ur + 1);  // r^2 + r
  const Ganzzahl128 zeilenquadrat = Ganzzahl128::produkt(zeile, zeile);
  // w = 0 always fits, since zeile <= r; the largest that fits is sought.
  std::uint64_t unten = 0;
  std::uint64_t oben = ur;
  // For r = 2 and zeile = 2 the limit is 6: 1 fits (1 + 4 = 5), 2 does not (4 + 4 = 8), so the
  // result is 1.
  while (unten < oben) {
    // Rounded up, so that unten = mitte makes progress; rounded down, the loop would hang once
    // oben is unten + 1.
    const std::uint64_t mitte = unten + (oben - unten + 1) / 2;
    if (Ganzzahl128::produkt(mitte, mitte) + zeilenquadrat <= grenze)
      unten = mitte;
    else
      oben = mitte - 1;
  }
  return static_cast<std::int64_t>(unten);
}

Zeilenbereich kreiszeilen(std::int64_t my, std::int64_t r) {
  // A disc wholly above or below the board gives von > bis, an empty range.
  return {std::max<std::int64_t>(saettigendeDifferenz(my, r), 0),
          std::min<std::int64_t>(saettigendeSumme(my, r), zeichenpult::Hoehe - 1)};
}

void zeichneKreiszeile(Matrix& punkte, std::int64_t mx, std::int64_t y, std::int64_t innen, std::int64_t w) {
  // The right part from mx + innen, the left one up to mx - innen.
  const std::int64_t rechtsBis = std::min<std::int64_t>(saettigendeSumme(mx, w), zeichenpult::Breite - 1);
  // With innen = 0 both loops set column mx, which is harmless.
  for (std::int64_t x = std::max<std::int64_t>(saettigendeSumme(mx, innen), 0); x <= rechtsBis; ++x)
    punkte.setzePunkt(x, y);
  const std::int64_t linksBis = std::min<std::int64_t>(saettigendeDifferenz(mx, innen), zeichenpult::Breite - 1);
  for (std::int64_t x = std::max<std::int64_t>(saettigendeDifferenz(mx, w), 0); x <= linksBis; ++x)
    punkte.setzePunkt(x, y);
}

bool Kreisflaeche::IstEnthalten(std::int64_t x, std::int64_t y) const {
  const std::int64_t w = Zeilenhalbbreite(abstand(y, Y.Get()), GetRadius());
  // Without the sign test, -1 would turn into a huge unsigned width and match every column.
  return w >= 0 && abstand(x, X.Get()) <= static_cast<std::uint64_t>(w);
}

void Kreisflaeche::Zeichnen(Matrix& punkte) const {
  const std::int64_t mx = X.Get();  // read once: another thread may change them meanwhile
  const std::int64_t my = Y.Get();
  const std::int64_t r = GetRadius();
  const auto [von, bis] = kreiszeilen(my, r);
  for (std::int64_t y = von; y <= bis; ++y) {
    const std::int64_t w = Zeilenhalbbreite(abstand(y, my), r);
    if (w >= 0) zeichneKreiszeile(punkte, mx, y, 0, w);
  }
}

std::string Kreisflaeche::String() const {
  return "Kreisflaeche: " + std::to_string(GetX()) + " " + std::to_string(GetY()) + " " + std::to_string(GetRadius());
}

}  // namespace zeichenpult
