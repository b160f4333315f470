#pragma once

#include "zeichenpult/Punkt.h"
#include "zeichenpult/Textform.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace zeichenpult {

// A filled disc around its centre (X, Y): the set D of all pixels (x, y) with
// (x - X)^2 + (y - Y)^2 <= r^2 + r for the radius r >= 0; a negative radius
// draws nothing. r = 0 is the centre pixel alone. Exact for any coordinates;
// drawing walks only the rows and columns that can lie on the board. The hit
// area is exactly the pixels drawn. Any thread may move it or change its
// radius at any time, and each change marks the stamp; SetX, SetY and
// Verschieben move the centre.
class Kreisflaeche : public Punkt, public Textform {
public:
  Kreisflaeche(std::int64_t mx, std::int64_t my, std::int64_t r) : Punkt(mx, my), radius(r) {}

  bool IstEnthalten(std::int64_t x, std::int64_t y) const override;  // exactly the pixels of D
  void Zeichnen(Matrix& punkte) const override;                      // D's on-board pixels
  std::string String() const override;                               // "Kreisflaeche: X Y Radius"

  std::int64_t GetRadius() const noexcept { return radius.load(std::memory_order_relaxed); }
  void SetRadius(std::int64_t r) noexcept {
    if (radius.exchange(r, std::memory_order_relaxed) != r) Geaendert();
  }

private:
  std::atomic<std::int64_t> radius;
};

// Half the width of the row of D that lies `zeile` rows from the centre's:
// the largest w with zeile^2 + w^2 <= r^2 + r, so that the row holds the
// columns X - w .. X + w; -1 when the row holds no pixel of D.
std::int64_t Zeilenhalbbreite(std::uint64_t zeile, std::int64_t r);

// Board-internal, for Kreis and Kreisflaeche: the rows from Y - r to Y + r
// that lie on the board, and the pixels of row y whose distance from column
// mx lies in innen .. w, clipped to the board.
struct Zeilenbereich {
  std::int64_t von;
  std::int64_t bis;
};
Zeilenbereich kreiszeilen(std::int64_t my, std::int64_t r);
void zeichneKreiszeile(Matrix& punkte, std::int64_t mx, std::int64_t y, std::int64_t innen, std::int64_t w);

std::shared_ptr<Kreisflaeche> NewKreisflaeche(std::int64_t mx, std::int64_t my, std::int64_t r);

}  // namespace zeichenpult
