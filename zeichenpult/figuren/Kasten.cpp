/*
 * Finds the box of pixels a figure may touch by matching its exact type and reading its
 * coordinates. Sums that could overflow are held at the 64-bit limits, so a figure far out does
 * not wrap round onto the board. Where nothing can be drawn, as for a negative radius, the answer
 * is {1, 1, 0, 0}, empty because its left exceeds its right.
 */
#include "zeichenpult/figuren/Kasten.h"

#include "zeichenpult/Bild.h"
#include "zeichenpult/Kreis.h"
#include "zeichenpult/Kreisflaeche.h"
#include "zeichenpult/Linie.h"
#include "zeichenpult/Punkt.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Rechteckflaeche.h"
#include "zeichenpult/Text.h"
#include "zeichenpult/figuren/Saettigung.h"

#include <limits>
#include <typeinfo>

namespace zeichenpult {
namespace {

Kasten zwischen(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

Kasten umKreis(std::int64_t mx, std::int64_t my, std::int64_t r) {
  if (r < 0) return {1, 1, 0, 0};
  return {saettigendeDifferenz(mx, r), saettigendeDifferenz(my, r), saettigendeSumme(mx, r), saettigendeSumme(my, r)};
}

// a * b, held at the upper limit. Neither factor may be negative, since only that limit is
// checked; dividing first avoids the overflow itself.
std::int64_t mal(std::int64_t a, std::int64_t b) {
  return b != 0 && a > std::numeric_limits<std::int64_t>::max() / b ? std::numeric_limits<std::int64_t>::max() : a * b;
}

}  // namespace

Kasten umriss(const Geo& g) {
  const std::type_info& art = typeid(g);
  if (art == typeid(Punkt)) return zwischen(g.GetX(), g.GetY(), g.GetX(), g.GetY());
  if (art == typeid(Rechteck) || art == typeid(Rechteckflaeche)) {
    const auto& r = static_cast<const Rechteck&>(g);
    const std::int64_t x = r.GetX(), y = r.GetY();
    // The far edge is included, and zwischen puts a negative extent in order: x = 10 with width -3
    // gives columns 7 to 10.
    return zwischen(x, y, saettigendeSumme(x, r.GetBreite()), saettigendeSumme(y, r.GetHoehe()));
  }
  if (art == typeid(Linie)) {
    const auto& l = static_cast<const Linie&>(g);
    return zwischen(l.GetX(), l.GetY(), l.GetX2(), l.GetY2());
  }
  if (art == typeid(Kreis)) {
    const auto& k = static_cast<const Kreis&>(g);
    return umKreis(k.GetX(), k.GetY(), k.GetRadius());
  }
  if (art == typeid(Kreisflaeche)) {
    const auto& k = static_cast<const Kreisflaeche&>(g);
    return umKreis(k.GetX(), k.GetY(), k.GetRadius());
  }
  if (art == typeid(Bild)) {
    const auto& b = static_cast<const Bild&>(g);
    if (b.GetBreite() == 0) return {1, 1, 0, 0};
    const std::int64_t x = b.GetX(), y = b.GetY();
    // Width counts pixels here: 4 columns from x = 10 end at 13, hence the - 1.
    return {x, y, saettigendeSumme(x, b.GetBreite() - 1), saettigendeSumme(y, b.GetHoehe() - 1)};
  }
  if (art == typeid(Text)) {
    const auto& t = static_cast<const Text&>(g);
    const std::int64_t groesse = t.GetGroesse();
    if (groesse < 1) return {1, 1, 0, 0};
    // At most one cell of 7 groesse columns per byte.
    const auto zellen = static_cast<std::int64_t>(t.GetInhalt().size());
    const std::int64_t x = t.GetX(), y = t.GetY();
    // The box ends in the row above y. Size 2 with 3 bytes at (10, 50) gives columns 10 to 52 and
    // rows 34 to 49.
    return {x, saettigendeDifferenz(y, mal(groesse, 8)), saettigendeSumme(x, mal(mal(groesse, 7), zellen)),
            saettigendeDifferenz(y, 1)};
  }
  return brettKasten;
}

}  // namespace zeichenpult
