#pragma once

#include <optional>
#include <string>

namespace zeichenpult {

// What holds the board window's keyboard focus, and what lies under the
// pointer: the surface's image, the zoom field, or anything else (the bar's
// labels, empty space).
enum class Fokus { Nichts, Bild, Zoomfeld };

// The modifier kinds held, as the toolkit reports them with a key event (the
// key's own kind included when it is a modifier), one bit each.
enum Umschalter : unsigned {
  KeinUmschalter = 0,
  Umschalt = 1,
  Steuerung = 2,
  Alttaste = 4,
  Systemtaste = 8,
};

// One key press as the window layer names it: its key name (none for a key
// without one), the modifiers and whether it is an automatic repeat.
struct Tastendruck {
  std::optional<std::string> name;
  unsigned umschalter = KeinUmschalter;
  bool wiederholt = false;
};

// What becomes of one key press in the board window.
struct Tastenweg {
  bool zurFlaeche = false;     // the surface's KeyDown gets it
  std::optional<Fokus> fokus;  // then the focus moves there; the toolkit does nothing more with the key
};

// The board window's key rules, for every window layer. On the image every
// press reaches the surface once, whatever modifiers are held, and a held
// key's repeats do not. With nothing focused every press and repeat does,
// but for what the window keeps for shortcuts: keys pressed while Control,
// Alt or the system key is held (a modifier's own press is not "while it is
// held"), and Shift+Insert and Shift+Delete. Tab and Shift+Tab (without
// Control and Alt) move the focus between the zoom field and the image; on
// the image Tab is a key first. Keys in the zoom field are the field's.
Tastenweg tastenweg(Fokus fokus, const Tastendruck& druck);

// A press or a release of any button gives the focus to what lies under the
// pointer: the image or the zoom field; over anything else the focus goes.
Fokus fokusNachZeiger(Fokus unterDemZeiger);

// The wheel zooms only over the image.
bool radZoomt(Fokus unterDemZeiger);

}  // namespace zeichenpult
