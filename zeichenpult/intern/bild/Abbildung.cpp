#include "zeichenpult/intern/bild/Abbildung.h"

#include "zeichenpult/Matrix.h"
#include "zeichenpult/intern/bild/Zoomfaktor.h"

#include <algorithm>
#include <iterator>

namespace zeichenpult {
namespace {

// The board column or row that device pixel i shows, classified.
std::int32_t einordnen(int i, float zoom, std::int64_t grenze) {
  const auto b = aufBrett(static_cast<float>(i), zoom);
  if (b == 0 || b == grenze - 1) return Abbildung::rand;
  if (b < 0 || b >= grenze) return Abbildung::daneben;
  return static_cast<std::int32_t>(b);
}

std::vector<Abbildung::Strecke> strecken(int anzahl, float zoom, std::int64_t grenze) {
  std::vector<Abbildung::Strecke> ergebnis;
  for (int i = 0; i < anzahl; ++i) {
    const std::int32_t b = einordnen(i, zoom, grenze);
    // Two frame lines next to each other (board column 0 and 399 at a tiny
    // zoom) are two board pixels, but they look the same.
    if (!ergebnis.empty() && ergebnis.back().brett == b)
      ergebnis.back().ende = i + 1;
    else
      ergebnis.push_back({i, i + 1, b});
  }
  return ergebnis;
}

// The first device column of each board column, where none is skipped.
std::vector<int> anfaenge(int w, float zoom, int brettende) {
  std::vector<int> ergebnis;
  for (int i = 0; i < brettende; ++i) {
    const auto b = aufBrett(static_cast<float>(i), zoom);
    if (b == static_cast<std::int64_t>(ergebnis.size()))
      ergebnis.push_back(i);
    else if (b != static_cast<std::int64_t>(ergebnis.size()) - 1)
      return {};
  }
  ergebnis.push_back(brettende);
  return w > 0 ? ergebnis : std::vector<int>{};
}

// Per device pixel the board pixel it shows; beyond the board all alike.
std::vector<std::int32_t> brettpixel(int anzahl, float zoom, std::int64_t grenze) {
  std::vector<std::int32_t> ergebnis(static_cast<std::size_t>(std::max(anzahl, 0)));
  for (int i = 0; i < anzahl; ++i)
    ergebnis[static_cast<std::size_t>(i)] =
        static_cast<std::int32_t>(std::min(aufBrett(static_cast<float>(i), zoom), grenze));
  return ergebnis;
}

// The device pixels from the first that shows board pixel `von` to the last
// that shows `bis`: the map only grows.
void geraetestrecke(const std::vector<std::int32_t>& brett, int von, int bis, int& anfang, int& ende) {
  anfang = static_cast<int>(std::lower_bound(brett.begin(), brett.end(), von) - brett.begin());
  ende = static_cast<int>(std::upper_bound(brett.begin(), brett.end(), bis) - brett.begin());
}

}  // namespace

Bereich Abbildung::geraetebereich(Bereich brett) const {
  if (brett.leer()) return {};
  Bereich geraet;
  geraetestrecke(spaltenBrett, brett.x0, brett.x1 - 1, geraet.x0, geraet.x1);
  geraetestrecke(zeilenBrett, brett.y0, brett.y1 - 1, geraet.y0, geraet.y1);
  return geraet.leer() ? Bereich{} : geraet;
}

Abbildung::Abbildung(int w, int h, float zoom)
    : breite(w),
      hoehe(h),
      faktor(zoom),
      spalten(strecken(w, zoom, Breite)),
      zeilen(strecken(h, zoom, Hoehe)),
      brettende(!spalten.empty() && spalten.back().brett == daneben ? spalten.back().anfang : w),
      spaltenanfaenge(anfaenge(w, zoom, brettende)),
      spaltenBrett(brettpixel(w, zoom, Breite)),
      zeilenBrett(brettpixel(h, zoom, Hoehe)) {
  std::copy_if(spalten.begin(), spalten.end(), std::back_inserter(randspalten),
               [](const Strecke& s) { return s.brett == rand; });
}

}  // namespace zeichenpult
