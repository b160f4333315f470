#pragma once

#include "zeichenpult/intern/eingabe/Tastenweg.h"

namespace zeichenpult {

// Where the board window's keyboard focus goes when the window comes back to
// the front: where it was when the window went to the background, or where
// the last press or release in the background asked for (without a window
// manager a click comes before the activation it brings). Nothing is focused
// at the first activation. A press in the front window changes nothing here:
// the layer focuses what fokusNachZeiger says at once. The window's thread
// only.
class Hintergrundfokus {
public:
  void deaktiviert(Fokus gehalten);  // the window went to the background, `gehalten` focused
  void gedrueckt(Fokus gewaehlt);    // a press or release asked for `gewaehlt` (fokusNachZeiger)
  // The window came to the front: the focus goes there. Asked again before
  // the next deactivation, it answers the same.
  Fokus aktiviert();

private:
  bool hinten = true;  // in the background, or not yet shown
  Fokus fokus = Fokus::Nichts;
};

}  // namespace zeichenpult
