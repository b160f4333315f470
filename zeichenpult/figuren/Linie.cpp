#include "zeichenpult/Linie.h"

#include "zeichenpult/figuren/Ganzzahl128.h"
#include "zeichenpult/Matrix.h"
#include "zeichenpult/figuren/Saettigung.h"

#include <limits>
#include <utility>

namespace zeichenpult {
namespace {

// The line in the rule's terms: from its start, `laenge` steps along the main
// axis; over them the other axis changes by `hub` <= `laenge`.
struct Verlauf {
  bool steil;            // the main axis is y
  std::int64_t haupt0;   // start on the main axis
  std::int64_t neben0;   // start on the other axis
  std::uint64_t laenge;  // the main axis's distance of the ends
  std::uint64_t hub;     // the other axis's distance of the ends
  bool abwaerts;         // the other axis falls towards the end
};

Verlauf verlauf(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  const std::uint64_t breit = abstand(x1, x2);
  const std::uint64_t hoch = abstand(y1, y2);
  const bool steil = hoch > breit;
  if (steil) {
    std::swap(x1, y1);
    std::swap(x2, y2);
  }
  if (x2 < x1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  return {steil, x1, y1, steil ? hoch : breit, steil ? breit : hoch, y2 < y1};
}

// Step t of the line as hub * t = q * laenge + r with r < laenge.
struct Schritt {
  std::uint64_t q;
  std::uint64_t r;
};

Schritt schritt(const Verlauf& v, std::uint64_t t) {
  if (v.laenge == 0) return {0, 0};
  const auto [q, r] = Ganzzahl128::produkt(v.hub, t).geteilt(v.laenge);
  return {q, r};
}

void weiter(const Verlauf& v, Schritt& s) {
  const std::uint64_t luecke = v.laenge - v.hub;  // r + hub >= laenge, without overflowing
  if (s.r >= luecke) {
    s.r -= luecke;
    ++s.q;
  } else {
    s.r += v.hub;
  }
}

// The other axis at a step: neben0 + floor((2 hub t + laenge) / (2 laenge)) with
// the sign of the change, so that a half rounds upward in both directions.
std::int64_t neben(const Verlauf& v, const Schritt& s) {
  const std::uint64_t bisVoll = v.laenge - s.r;
  const bool aufgerundet = v.laenge != 0 && (v.abwaerts ? s.r > bisVoll : s.r >= bisVoll);
  return versetzt(v.neben0, s.q + (aufgerundet ? 1 : 0), v.abwaerts);
}

// wert + (nach - von), held at the 64-bit limits.
std::int64_t mitgefuehrt(std::int64_t wert, std::int64_t von, std::int64_t nach) {
  constexpr std::int64_t groesste = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kleinste = std::numeric_limits<std::int64_t>::min();
  const std::uint64_t d = abstand(von, nach);
  if (nach >= von) return d > abstand(groesste, wert) ? groesste : versetzt(wert, d, false);
  return d > abstand(wert, kleinste) ? kleinste : versetzt(wert, d, true);
}

}  // namespace

std::shared_ptr<Linie> NewLinie(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  return std::make_shared<Linie>(x1, y1, x2, y2);
}

bool Linie::IstEnthalten(std::int64_t x, std::int64_t y) const {
  const Verlauf v = verlauf(X.Get(), Y.Get(), GetX2(), GetY2());
  const std::int64_t haupt = v.steil ? y : x;
  if (haupt < v.haupt0) return false;
  const std::uint64_t t = abstand(haupt, v.haupt0);
  return t <= v.laenge && neben(v, schritt(v, t)) == (v.steil ? x : y);
}

void Linie::Zeichnen(Matrix& punkte) const {
  const Verlauf v = verlauf(X.Get(), Y.Get(), GetX2(), GetY2());
  // Only the steps whose main coordinate is on the board are walked.
  const std::int64_t letzte = (v.steil ? zeichenpult::Hoehe : zeichenpult::Breite) - 1;
  if (v.haupt0 > letzte) return;
  const std::uint64_t von = v.haupt0 >= 0 ? 0 : abstand(0, v.haupt0);
  const std::uint64_t bis = std::min(v.laenge, abstand(letzte, v.haupt0));
  if (von > bis) return;
  Schritt s = schritt(v, von);
  for (std::uint64_t t = von;; ++t) {
    const std::int64_t haupt = versetzt(v.haupt0, t, false);
    const std::int64_t anderes = neben(v, s);
    if (v.steil)
      punkte.setzePunkt(anderes, haupt);
    else
      punkte.setzePunkt(haupt, anderes);
    if (t == bis) break;
    weiter(v, s);
  }
}

// The first end marks the stamp through its coordinate, the second one here,
// after it is stored.
void Linie::setzeEnde(std::atomic<std::int64_t>& ende, std::int64_t wert) noexcept {
  if (ende.exchange(wert, std::memory_order_relaxed) != wert) Geaendert();
}

void Linie::SetX(std::int64_t x) {
  std::lock_guard sperre(aendern);
  const std::int64_t alt = X.Get();
  X.Set(x);
  setzeEnde(x2, mitgefuehrt(GetX2(), alt, x));
}

void Linie::SetY(std::int64_t y) {
  std::lock_guard sperre(aendern);
  const std::int64_t alt = Y.Get();
  Y.Set(y);
  setzeEnde(y2, mitgefuehrt(GetY2(), alt, y));
}

void Linie::Verschieben(std::int64_t dx, std::int64_t dy) {
  std::lock_guard sperre(aendern);
  Punkt::Verschieben(dx, dy);
  setzeEnde(x2, saettigendeSumme(GetX2(), dx));
  setzeEnde(y2, saettigendeSumme(GetY2(), dy));
}

void Linie::SetX2(std::int64_t x) {
  std::lock_guard sperre(aendern);
  setzeEnde(x2, x);
}

void Linie::SetY2(std::int64_t y) {
  std::lock_guard sperre(aendern);
  setzeEnde(y2, y);
}

std::string Linie::String() const {
  return "Linie: " + std::to_string(GetX()) + " " + std::to_string(GetY()) + " " + std::to_string(GetX2()) + " " +
         std::to_string(GetY2());
}

}  // namespace zeichenpult
