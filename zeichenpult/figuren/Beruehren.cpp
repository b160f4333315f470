#include "zeichenpult/Geo.h"

#include "zeichenpult/Bild.h"
#include "zeichenpult/Kreis.h"
#include "zeichenpult/Kreisflaeche.h"
#include "zeichenpult/Linie.h"
#include "zeichenpult/Matrix.h"
#include "zeichenpult/Punkt.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Rechteckflaeche.h"
#include "zeichenpult/Text.h"
#include "zeichenpult/figuren/Saettigung.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <typeinfo>

namespace zeichenpult {
namespace {

// Columns links .. rechts, rows oben .. unten, all included.
struct Kasten {
  std::int64_t links, oben, rechts, unten;

  bool leer() const { return links > rechts || oben > unten; }
  Kasten geschnitten(const Kasten& k) const {
    return {std::max(links, k.links), std::max(oben, k.oben), std::min(rechts, k.rechts), std::min(unten, k.unten)};
  }
};

constexpr Kasten brett{0, 0, Breite - 1, Hoehe - 1};

Kasten zwischen(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

Kasten umKreis(std::int64_t mx, std::int64_t my, std::int64_t r) {
  if (r < 0) return {1, 1, 0, 0};
  return {saettigendeDifferenz(mx, r), saettigendeDifferenz(my, r), saettigendeSumme(mx, r), saettigendeSumme(my, r)};
}

std::int64_t mal(std::int64_t a, std::int64_t b) {
  return b != 0 && a > std::numeric_limits<std::int64_t>::max() / b ? std::numeric_limits<std::int64_t>::max() : a * b;
}

// The board pixels a figure of this library may draw, by its exact type: a
// client's own type, also one derived from these, may draw anywhere.
Kasten umriss(const Geo& g) {
  const std::type_info& art = typeid(g);
  if (art == typeid(Punkt)) return zwischen(g.GetX(), g.GetY(), g.GetX(), g.GetY());
  if (art == typeid(Rechteck) || art == typeid(Rechteckflaeche)) {
    const auto& r = static_cast<const Rechteck&>(g);
    const std::int64_t x = r.GetX(), y = r.GetY();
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
    return {x, y, saettigendeSumme(x, b.GetBreite() - 1), saettigendeSumme(y, b.GetHoehe() - 1)};
  }
  if (art == typeid(Text)) {
    const auto& t = static_cast<const Text&>(g);
    const std::int64_t groesse = t.GetGroesse();
    if (groesse < 1) return {1, 1, 0, 0};
    // At most one cell of 7 groesse columns per byte.
    const auto zellen = static_cast<std::int64_t>(t.GetInhalt().size());
    const std::int64_t x = t.GetX(), y = t.GetY();
    return {x, saettigendeDifferenz(y, mal(groesse, 8)), saettigendeSumme(x, mal(mal(groesse, 7), zellen)),
            saettigendeDifferenz(y, 1)};
  }
  return brett;
}

// Two pictures kept per thread: a fresh pair would cost several times more
// (fresh pages from the system, given back again).
struct Bildpaar {
  std::unique_ptr<Matrix> a = NewMatrix(), b = NewMatrix();
  bool belegt = false;  // a figure's Zeichnen that asks Beruehren itself gets a pair of its own
};

}  // namespace

bool Beruehren(const Geo& a, const Geo& b) {
  const Kasten gemeinsam = umriss(a).geschnitten(umriss(b)).geschnitten(brett);
  if (gemeinsam.leer()) return false;
  thread_local Bildpaar vorrat;
  std::optional<Bildpaar> eigenes;
  Bildpaar& paar = vorrat.belegt ? eigenes.emplace() : vorrat;
  paar.belegt = true;
  // White again afterwards, the whole of each: a figure that another thread
  // moves meanwhile may draw beyond the box it had.
  struct Aufraeumen {
    Bildpaar& paar;
    ~Aufraeumen() {
      *paar.a = basis;
      *paar.b = basis;
      paar.belegt = false;
    }
  } aufraeumen{paar};
  a.Zeichnen(*paar.a);
  b.Zeichnen(*paar.b);
  for (std::int64_t x = gemeinsam.links; x <= gemeinsam.rechts; ++x) {
    const auto& spalteA = paar.a->Punkte[static_cast<std::size_t>(x)];
    const auto& spalteB = paar.b->Punkte[static_cast<std::size_t>(x)];
    for (std::int64_t y = gemeinsam.oben; y <= gemeinsam.unten; ++y)
      if (spalteA[static_cast<std::size_t>(y)] && spalteB[static_cast<std::size_t>(y)]) return true;
  }
  return false;
}

}  // namespace zeichenpult
