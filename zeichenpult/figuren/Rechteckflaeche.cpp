/*
 * Draws a filled rectangle column by column, clipping the columns here and leaving the rows to
 * fuelleSpalte, and builds the figure and its text form.
 */
#include "zeichenpult/Rechteckflaeche.h"

#include "zeichenpult/Matrix.h"
#include "zeichenpult/figuren/Saettigung.h"
#include "zeichenpult/figuren/Spalte.h"

#include <algorithm>

namespace zeichenpult {

std::shared_ptr<Rechteckflaeche> NewRechteckflaeche(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h) {
  return std::make_shared<Rechteckflaeche>(x, y, b, h);
}

void Rechteckflaeche::Zeichnen(Matrix& punkte) const {
  const std::int64_t links = X.Get();  // read once: another thread may change them meanwhile
  const std::int64_t oben = Y.Get();
  const std::int64_t b = GetBreite();
  const std::int64_t h = GetHoehe();
  // Zero extents pass: both edges are included, so b = 0 and h = 0 still fill the corner pixel.
  if (b < 0 || h < 0) return;
  // Held at the 64-bit limit before clipping, so a huge width cannot overflow.
  const std::int64_t rechts = std::min(saettigendeSumme(links, b), zeichenpult::Breite - 1);
  const std::int64_t unten = saettigendeSumme(oben, h);
  for (std::int64_t x = std::max<std::int64_t>(links, 0); x <= rechts; ++x) fuelleSpalte(punkte, x, oben, unten);
}

std::string Rechteckflaeche::String() const {
  return "Rechteckflaeche: " + std::to_string(GetX()) + " " + std::to_string(GetY()) + " " +
         std::to_string(GetBreite()) + " " + std::to_string(GetHoehe());
}

}  // namespace zeichenpult
