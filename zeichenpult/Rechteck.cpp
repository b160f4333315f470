#include "zeichenpult/Rechteck.h"

#include "zeichenpult/Matrix.h"
#include "zeichenpult/Saettigung.h"

#include <algorithm>

namespace zeichenpult {

std::shared_ptr<Rechteck> NewRechteck(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h) {
  return std::make_shared<Rechteck>(x, y, b, h);
}

bool Rechteck::IstEnthalten(std::int64_t x, std::int64_t y) const {
  return X <= x && x <= saettigendeSumme(X, Breite) && Y <= y && y <= saettigendeSumme(Y, Hoehe);
}

void Rechteck::Zeichnen(Matrix& punkte) const {
  const std::int64_t rechts = saettigendeSumme(X, Breite);
  const std::int64_t unten = saettigendeSumme(Y, Hoehe);
  // Each loop walks only the part of its edge that can be on the board, so a
  // huge rectangle costs no more than one that fits; setzePunkt clips the rest.
  for (std::int64_t i = std::max<std::int64_t>(X, 0); i <= std::min(rechts, zeichenpult::Breite - 1); ++i) {
    punkte.setzePunkt(i, Y);
    punkte.setzePunkt(i, unten);
  }
  for (std::int64_t j = std::max<std::int64_t>(Y, 0); j <= std::min(unten, zeichenpult::Hoehe - 1); ++j) {
    punkte.setzePunkt(X, j);
    punkte.setzePunkt(rechts, j);
  }
}

std::string Rechteck::String() const {
  return "Rechteck: " + std::to_string(X) + " " + std::to_string(Y) + " " + std::to_string(Breite) + " " +
         std::to_string(Hoehe);
}

}  // namespace zeichenpult
