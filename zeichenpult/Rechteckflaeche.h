#pragma once

#include "zeichenpult/Koordinate.h"
#include "zeichenpult/Punkt.h"
#include "zeichenpult/Textform.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zeichenpult {

// A filled rectangle with its top-left corner at (X, Y): every pixel of the
// columns X .. X + Breite and the rows Y .. Y + Hoehe, edges inclusive as for
// Rechteck; a negative extent draws nothing. Drawing walks only its on-board
// part. The hit area is exactly the pixels drawn. Any thread may move it or
// change its extents at any time; SetX, SetY and Verschieben move the corner.
class Rechteckflaeche : public Punkt, public Textform {
public:
  Rechteckflaeche(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h) : Punkt(x, y), breite(b), hoehe(h) {}

  bool IstEnthalten(std::int64_t x, std::int64_t y) const override;  // exactly the pixels drawn
  void Zeichnen(Matrix& punkte) const override;                      // its on-board pixels
  std::string String() const override;                               // "Rechteckflaeche: X Y Breite Hoehe"

  std::int64_t GetBreite() const { return breite.Get(); }
  void SetBreite(std::int64_t b) { breite.Set(b); }  // right edge at column X + b
  std::int64_t GetHoehe() const { return hoehe.Get(); }
  void SetHoehe(std::int64_t h) { hoehe.Set(h); }    // bottom edge at row Y + h

private:
  Koordinate breite;
  Koordinate hoehe;
};

std::shared_ptr<Rechteckflaeche> NewRechteckflaeche(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h);

}  // namespace zeichenpult
