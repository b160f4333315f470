/*
 * Remembers the picture last taken from a surface and the map to device pixels, so that each frame
 * redraws only what differs. folgen or uebernehmen must run before zeichne, which draws the
 * remembered picture and not the surface's current one.
 */
#include "zeichenpult/intern/fenster/Bildstand.h"

#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/intern/bild/Zeilenbild.h"

#include <utility>

namespace zeichenpult {

Bereich Bildstand::folgen(const Malflaeche& mal, int w, int h) {
  Bildaufnahme neu = mal.Momentaufnahme();
  // Must precede the exchange: neueKarte compares the zoom with the old picture still in bild.
  const bool ganz = neueKarte(w, h, neu.Zoom);
  const Bildaufnahme alt = std::exchange(bild, std::move(neu));
  if (ganz) return Ganz();
  if (bild.Generation == alt.Generation) return {};
  // The row hint holds only against the direct predecessor. If 5 was taken last and 7 names 6, all
  // rows are compared.
  if (bild.Vorgaenger != 0 && bild.Vorgaenger == alt.Generation)  // told where the two may differ
    return karte->geraetebereich(bild.Bild->unterschied(*alt.Bild, static_cast<std::size_t>(bild.Aenderung.y0),
                                                        static_cast<std::size_t>(bild.Aenderung.y1)));
  return karte->geraetebereich(bild.Bild->unterschied(*alt.Bild));
}

void Bildstand::uebernehmen(const Malflaeche& mal, int w, int h) {
  Bildaufnahme neu = mal.Momentaufnahme();
  neueKarte(w, h, neu.Zoom);
  bild = std::move(neu);
}

bool Bildstand::neueKarte(int w, int h, float zoom) {
  if (bild.Bild && w == breite && h == hoehe && zoom == bild.Zoom) return false;
  breite = w;
  hoehe = h;
  karte = std::make_shared<const Abbildung>(w, h, zoom);
  return true;
}

void Bildstand::zeichne(std::uint32_t* ziel, std::ptrdiff_t zeilenabstand, Bereich bereich, std::uint32_t schwarz,
                        std::uint32_t weiss) const {
  if (bild.Bild) bild.Bild->zeichne(ziel, zeilenabstand, *karte, bereich, schwarz, weiss);
}

}  // namespace zeichenpult
