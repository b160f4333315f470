/*
 * Compares two black-and-white pictures pixel by pixel and turns the outcome into text.
 * Vergleichen fills the counts, the first difference and the enclosing rectangle in a single pass;
 * Bericht and Json only format those fields. The positions mean something only when Verschieden is
 * above 0, so both ask Gleich() first.
 */
#include "vergleich/Bildvergleich.h"

#include "zeichenpult/system/Zahltext.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace vergleich {
namespace {

// "(x, y)" or "[x, y, ...]": numbers with ", " between them.
std::string liste(char auf, std::initializer_list<std::int64_t> zahlen, char zu) {
  std::string text(1, auf);
  for (const std::int64_t z : zahlen) {
    // Longer than the opening bracket means a number came before: 3 and 4 give "(3, 4)".
    if (text.size() > 1) text += ", ";
    text += zeichenpult::Zahltext(z);
  }
  text += zu;
  return text;
}

}  // namespace

Bildvergleich Bildvergleich::Vergleichen(const zeichenpult::Schwarzweissbild& erwartet,
                                         const zeichenpult::Schwarzweissbild& ist) {
  // The loop takes its bounds from erwartet and reads ist at the same places, so unequal sizes
  // have to stop here.
  if (erwartet.Breite != ist.Breite || erwartet.Hoehe != ist.Hoehe)
    throw std::invalid_argument("Bildvergleich: verschiedene Groessen");
  Bildvergleich v;
  v.Breite = erwartet.Breite;
  v.Hoehe = erwartet.Hoehe;
  for (int y = 0; y < v.Hoehe; ++y)
    for (int x = 0; x < v.Breite; ++x) {
      const bool soll = erwartet.IstSchwarz(x, y);
      if (soll == ist.IstSchwarz(x, y)) continue;
      // The conditional picks the counter itself, not a copy, so NurErwartet + NurIst stays equal
      // to Verschieden.
      ++(soll ? v.NurErwartet : v.NurIst);
      if (v.Verschieden++ == 0) {
        v.ErstesX = v.BereichX0 = v.BereichX1 = x;
        v.ErstesY = v.BereichY0 = v.BereichY1 = y;
        continue;
      }
      // Rows come in order: the top row is the first pixel's.
      v.BereichX0 = std::min(v.BereichX0, x);
      v.BereichX1 = std::max(v.BereichX1, x);
      // y never falls during the scan, so the current row is the lowest so far; x starts again in
      // each row and needs min and max.
      v.BereichY1 = y;
    }
  return v;
}

// Texts are put together by appending: GCC 12 warns falsely (-Wrestrict) of
// a literal followed by operator+ in an optimised build.
std::string Bildvergleich::Bericht() const {
  std::string zeile;
  if (Gleich()) {
    zeile += "gleich: ";
    zeile += zeichenpult::Zahltext(Breite) + " x " + zeichenpult::Zahltext(Hoehe);
    zeile += " Pixel, kein Unterschied\n";
    return zeile;
  }
  zeile += "verschieden: ";
  zeile += zeichenpult::Zahltext(Verschieden);
  zeile += " Pixel, das erste bei ";
  zeile += liste('(', {ErstesX, ErstesY}, ')');
  zeile += ", alle in ";
  zeile += liste('(', {BereichX0, BereichY0}, ')');
  zeile += " bis ";
  zeile += liste('(', {BereichX1, BereichY1}, ')');
  zeile += "; ";
  zeile += zeichenpult::Zahltext(NurErwartet);
  zeile += " nur in ERWARTET, ";
  zeile += zeichenpult::Zahltext(NurIst);
  zeile += " nur in IST\n";
  return zeile;
}

std::string Bildvergleich::Json() const {
  std::string objekt;
  objekt += "{\"gleich\": ";
  objekt += Gleich() ? "true" : "false";
  objekt += ", \"verschieden\": ";
  objekt += zeichenpult::Zahltext(Verschieden);
  objekt += ", \"erstes\": ";
  // null, since the untouched zeros would read as a difference at [0, 0].
  objekt += Gleich() ? "null" : liste('[', {ErstesX, ErstesY}, ']');
  objekt += ", \"bereich\": ";
  objekt += Gleich() ? "null" : liste('[', {BereichX0, BereichY0, BereichX1, BereichY1}, ']');
  objekt += ", \"nur_erwartet\": ";
  objekt += zeichenpult::Zahltext(NurErwartet);
  objekt += ", \"nur_ist\": ";
  objekt += zeichenpult::Zahltext(NurIst);
  objekt += "}\n";
  return objekt;
}

}  // namespace vergleich
