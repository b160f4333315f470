#pragma once

#include "zeichenpult/Rechteck.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zeichenpult {

/// A filled rectangle with its top-left corner at (X, Y): every pixel of the
/// columns X .. X + Breite and the rows Y .. Y + Hoehe, edges inclusive as for
/// Rechteck; a negative extent draws nothing. Drawing walks only its on-board
/// part. Position, extents, their thread safety and the hit area are those of
/// Rechteck, whose hit area is already the whole filled area: exactly the
/// pixels drawn here.
class Rechteckflaeche : public Rechteck {
public:
  using Rechteck::Rechteck;  ///< corner (x, y), Breite b, Hoehe h, as for Rechteck

  void Zeichnen(Matrix& punkte) const override;  ///< every on-board pixel of its area
  std::string String() const override;           ///< "Rechteckflaeche: X Y Breite Hoehe"
};

/// A new filled rectangle with corner (x, y), Breite b, Hoehe h.
std::shared_ptr<Rechteckflaeche> NewRechteckflaeche(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h);

}  // namespace zeichenpult
