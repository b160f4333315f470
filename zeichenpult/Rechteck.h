#pragma once

#include "zeichenpult/Punkt.h"
#include "zeichenpult/Textform.h"

#include <memory>
#include <string>
#include <type_traits>

namespace zeichenpult {

// A rectangle outline with its top-left corner at the embedded Punkt. Both
// edges are inclusive: columns X .. X + Breite, rows Y .. Y + Hoehe. Negative
// extents are kept as they are (a negative Breite draws no horizontal edge,
// and a negative extent contains no pixel). The corner may be moved from any
// thread; the extents are set once.
class Rechteck : public Punkt, public Textform {
public:
  Rechteck(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h) : Punkt(x, y), Breite(b), Hoehe(h) {}

  bool IstEnthalten(std::int64_t x, std::int64_t y) const override;  // the whole filled area
  void Zeichnen(Matrix& punkte) const override;                      // the outline's on-board pixels
  std::string String() const override;                               // "Rechteck: X Y Breite Hoehe"

  std::int64_t Breite = 0;  // right edge at column X + Breite
  std::int64_t Hoehe = 0;   // bottom edge at row Y + Hoehe
};

static_assert(std::is_nothrow_copy_constructible_v<Rechteck> && std::is_nothrow_move_constructible_v<Rechteck> &&
              std::is_copy_assignable_v<Rechteck>);

std::shared_ptr<Rechteck> NewRechteck(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h);

}  // namespace zeichenpult
