/*
 * A figure of a single pixel: it is hit only at its own coordinates, and drawing leaves the
 * clipping to setzePunkt.
 */
#include "zeichenpult/Punkt.h"

#include "zeichenpult/Matrix.h"

namespace zeichenpult {

bool Punkt::IstEnthalten(std::int64_t x, std::int64_t y) const { return x == X.Get() && y == Y.Get(); }

void Punkt::Verschieben(std::int64_t dx, std::int64_t dy) {
  X.Verschieben(dx);
  Y.Verschieben(dy);
}

void Punkt::Zeichnen(Matrix& punkte) const { punkte.setzePunkt(X.Get(), Y.Get()); }

}  // namespace zeichenpult
