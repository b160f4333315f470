#include "zeichenpult/Rechteck.h"

#include "zeichenpult/Matrix.h"
#include "zeichenpult/figuren/Saettigung.h"

#include <algorithm>

namespace zeichenpult {

std::shared_ptr<Rechteck> NewRechteck(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h) {
  return std::make_shared<Rechteck>(x, y, b, h);
}

Rechteck& Rechteck::operator=(const Rechteck& r) noexcept {
  breite.store(r.GetBreite(), std::memory_order_relaxed);
  hoehe.store(r.GetHoehe(), std::memory_order_relaxed);
  Punkt::operator=(r);  // marks the stamp, after the extents are stored
  return *this;
}

void Rechteck::SetBreite(std::int64_t b) noexcept {
  if (breite.exchange(b, std::memory_order_relaxed) != b) Geaendert();
}

void Rechteck::SetHoehe(std::int64_t h) noexcept {
  if (hoehe.exchange(h, std::memory_order_relaxed) != h) Geaendert();
}

bool Rechteck::IstEnthalten(std::int64_t x, std::int64_t y) const {
  const std::int64_t links = X.Get();
  const std::int64_t oben = Y.Get();
  const std::int64_t b = GetBreite();
  const std::int64_t h = GetHoehe();
  // Tested apart: at the lower limit the held sums would let a negative
  // extent cover its corner pixel.
  if (b < 0 || h < 0) return false;
  return links <= x && x <= saettigendeSumme(links, b) && oben <= y && y <= saettigendeSumme(oben, h);
}

void Rechteck::Zeichnen(Matrix& punkte) const {
  const std::int64_t links = X.Get();  // read once: another thread may change the rectangle meanwhile
  const std::int64_t oben = Y.Get();
  const std::int64_t rechts = saettigendeSumme(links, GetBreite());
  const std::int64_t unten = saettigendeSumme(oben, GetHoehe());
  // Each loop walks only the part of its edge that can be on the board, so a
  // huge rectangle costs no more than one that fits; setzePunkt clips the rest.
  for (std::int64_t i = std::max<std::int64_t>(links, 0); i <= std::min(rechts, zeichenpult::Breite - 1); ++i) {
    punkte.setzePunkt(i, oben);
    punkte.setzePunkt(i, unten);
  }
  for (std::int64_t j = std::max<std::int64_t>(oben, 0); j <= std::min(unten, zeichenpult::Hoehe - 1); ++j) {
    punkte.setzePunkt(links, j);
    punkte.setzePunkt(rechts, j);
  }
}

std::string Rechteck::String() const {
  return "Rechteck: " + std::to_string(GetX()) + " " + std::to_string(GetY()) + " " + std::to_string(GetBreite()) +
         " " + std::to_string(GetHoehe());
}

}  // namespace zeichenpult
