#include "vergleich/Bildvergleich.h"

#include "vergleich/Zahltext.h"

#include <algorithm>
#include <stdexcept>

namespace vergleich {
namespace {

std::string paar(int x, int y) { return "(" + Zahltext(x) + ", " + Zahltext(y) + ")"; }

}  // namespace

Bildvergleich Bildvergleich::Vergleichen(const Schwarzweissbild& erwartet, const Schwarzweissbild& ist) {
  if (erwartet.Breite != ist.Breite || erwartet.Hoehe != ist.Hoehe)
    throw std::invalid_argument("Bildvergleich: verschiedene Groessen");
  Bildvergleich v;
  v.Breite = erwartet.Breite;
  v.Hoehe = erwartet.Hoehe;
  for (int y = 0; y < v.Hoehe; ++y)
    for (int x = 0; x < v.Breite; ++x) {
      const bool soll = erwartet.IstSchwarz(x, y);
      if (soll == ist.IstSchwarz(x, y)) continue;
      ++(soll ? v.NurErwartet : v.NurIst);
      if (v.Verschieden++ == 0) {
        v.ErstesX = v.BereichX0 = v.BereichX1 = x;
        v.ErstesY = v.BereichY0 = v.BereichY1 = y;
        continue;
      }
      // Rows come in order: the top row is the first pixel's.
      v.BereichX0 = std::min(v.BereichX0, x);
      v.BereichX1 = std::max(v.BereichX1, x);
      v.BereichY1 = y;
    }
  return v;
}

std::string Bildvergleich::Bericht() const {
  if (Gleich()) return "gleich: " + Zahltext(Breite) + " x " + Zahltext(Hoehe) + " Pixel, kein Unterschied\n";
  return "verschieden: " + Zahltext(Verschieden) + " Pixel, das erste bei " + paar(ErstesX, ErstesY) + ", alle in " +
         paar(BereichX0, BereichY0) + " bis " + paar(BereichX1, BereichY1) + "; " + Zahltext(NurErwartet) +
         " nur in ERWARTET, " + Zahltext(NurIst) + " nur in IST\n";
}

std::string Bildvergleich::Json() const {
  const std::string erstes = Gleich() ? "null" : "[" + Zahltext(ErstesX) + ", " + Zahltext(ErstesY) + "]";
  const std::string bereich = Gleich() ? "null"
                                       : "[" + Zahltext(BereichX0) + ", " + Zahltext(BereichY0) + ", " +
                                             Zahltext(BereichX1) + ", " + Zahltext(BereichY1) + "]";
  return std::string("{\"gleich\": ") + (Gleich() ? "true" : "false") + ", \"verschieden\": " + Zahltext(Verschieden) +
         ", \"erstes\": " + erstes + ", \"bereich\": " + bereich + ", \"nur_erwartet\": " + Zahltext(NurErwartet) +
         ", \"nur_ist\": " + Zahltext(NurIst) + "}\n";
}

}  // namespace vergleich
