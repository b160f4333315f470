/*
 * Remembers one focus across a stay in the background; activation reads it without clearing it, so
 * repeated calls agree.
 */
#include "zeichenpult/intern/eingabe/Hintergrundfokus.h"

namespace zeichenpult {

void Hintergrundfokus::deaktiviert(Fokus gehalten) {
  hinten = true;
  fokus = gehalten;
}

void Hintergrundfokus::gedrueckt(Fokus gewaehlt) {
  if (hinten) fokus = gewaehlt;
}

Fokus Hintergrundfokus::aktiviert() {
  hinten = false;
  return fokus;
}

}  // namespace zeichenpult
