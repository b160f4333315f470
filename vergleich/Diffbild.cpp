/*
 * Lays the expected picture, the actual one and their coloured difference side by side in one RGB
 * buffer, and hands that buffer to the PNG encoder and then to the file replacement. Aus fills the
 * buffer; An and Schreiben only read it.
 */
#include "vergleich/Diffbild.h"

#include "vergleich/Pngschreiber.h"
#include "zeichenpult/system/Zieldatei.h"

#include <stdexcept>

namespace vergleich {
namespace {

Diffbild::Farbe schwarzWeiss(bool schwarz) { return schwarz ? Diffbild::Schwarz : Diffbild::Weiss; }

Diffbild::Farbe unterschied(bool soll, bool ist) {
  if (soll == ist) return soll ? Diffbild::Beide : Diffbild::Weiss;
  return soll ? Diffbild::Fehlt : Diffbild::Zuviel;
}

}  // namespace

Diffbild Diffbild::Aus(const zeichenpult::Schwarzweissbild& erwartet, const zeichenpult::Schwarzweissbild& ist) {
  if (erwartet.Breite != ist.Breite || erwartet.Hoehe != ist.Hoehe)
    throw std::invalid_argument("Diffbild: verschiedene Groessen");
  Diffbild d;
  // The distance from one panel's left edge to the next. With pictures 5 wide it is 9: the panels
  // start at 0, 9 and 18, the separators fill 5 to 8 and 14 to 17, and the row is 23 pixels wide.
  const int feld = erwartet.Breite + Trennbreite;
  d.Breite = 3 * erwartet.Breite + 2 * Trennbreite;
  d.Hoehe = erwartet.Hoehe;
  // Widened before multiplying, so that the product is not formed in int.
  d.Rgb.resize(static_cast<std::size_t>(d.Breite) * static_cast<std::size_t>(d.Hoehe) * 3);
  const auto setzen = [&d](int x, int y, Farbe f) {
    std::uint8_t* p =
        &d.Rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(d.Breite) + static_cast<std::size_t>(x)) * 3];
    p[0] = f.R;
    p[1] = f.G;
    p[2] = f.B;
  };
  for (int y = 0; y < d.Hoehe; ++y) {
    for (int x = 0; x < erwartet.Breite; ++x) {
      const bool soll = erwartet.IstSchwarz(x, y), wirklich = ist.IstSchwarz(x, y);
      setzen(x, y, schwarzWeiss(soll));
      setzen(feld + x, y, schwarzWeiss(wirklich));
      setzen(2 * feld + x, y, unterschied(soll, wirklich));
    }
    for (int t = 0; t < Trennbreite; ++t) {
      setzen(erwartet.Breite + t, y, Trenner);
      setzen(feld + erwartet.Breite + t, y, Trenner);
    }
  }
  return d;
}

// Unchecked: x must lie in 0 to Breite - 1 and y in 0 to Hoehe - 1.
Diffbild::Farbe Diffbild::An(int x, int y) const {
  const std::uint8_t* p =
      &Rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(Breite) + static_cast<std::size_t>(x)) * 3];
  return {p[0], p[1], p[2]};
}

std::string Diffbild::Schreiben(const std::string& pfad) const {
  std::vector<std::uint8_t> png;
  // Encoded completely in memory first, so a failing encoder leaves the target untouched.
  std::string grund = PngKodieren(Breite, Hoehe, Rgb, png);
  if (grund.empty()) grund = zeichenpult::plattform::dateiErsetzen(pfad, png);
  return grund.empty() ? grund : "lässt sich nicht schreiben: " + grund;
}

}  // namespace vergleich
