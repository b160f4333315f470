/*
 * Keeps the picture last taken from a surface and answers which area of the device image must be
 * redrawn to follow it.
 */
#include "zeichenpult/intern/Bildstand.h"

#include "zeichenpult/intern/Malflaeche.h"
#include "zeichenpult/intern/Zeilenbild.h"

namespace zeichenpult {

Bereich Bildstand::folgen(const Malflaeche& mal, int w, int h) {
  Bildaufnahme neu = mal.Momentaufnahme();
  // Another size or zoom needs a new map, so the whole image is redrawn even where the board is
  // unchanged.
  if (!bild.Bild || w != breite || h != hoehe || neu.Zoom != bild.Zoom) {
    breite = w;
    hoehe = h;
    karte = std::make_shared<const Abbildung>(w, h, neu.Zoom);
    bild = std::move(neu);
    return Ganz();
  }
  if (neu.Generation == bild.Generation) return {};
  // Compared before the move below overwrites the old picture.
  const Bereich brett = neu.Bild->unterschied(*bild.Bild);
  bild = std::move(neu);
  return karte->geraetebereich(brett);
}

void Bildstand::zeichne(std::uint32_t* ziel, std::ptrdiff_t zeilenabstand, Bereich bereich, std::uint32_t schwarz,
                        std::uint32_t weiss) const {
  if (bild.Bild) bild.Bild->zeichne(ziel, zeilenabstand, *karte, bereich, schwarz, weiss);
}

}  // namespace zeichenpult
