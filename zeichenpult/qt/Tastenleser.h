#pragma once

#include <memory>
#include <optional>
#include <string>

#include "zeichenpult/intern/eingabe/Tastenweg.h"

class QKeyEvent;

namespace zeichenpult {

class Tastaturquelle;

// Names Qt's key events with the board's key names and tells a held key's
// automatic repeats from presses. On X11 and Wayland a key is named from the
// keymap of the X server or the compositor: the keys named by identity by
// their physical key, the others by their base-level character on the layout
// in force (Qt reports Shift+1 as '!'). On Windows from the native virtual-key
// and scan codes. Elsewhere, and where no keymap can be
// had, from Qt's key code as far as it tells. An event that carries only a
// character, no key (Qt's Windows events for Alt+keypad input and input
// methods), has no name. The window's thread only; every reader of one
// application shares one keymap.
class Tastenleser {
public:
  Tastenleser();                                                 // with the platform's keymap
  explicit Tastenleser(std::shared_ptr<Tastaturquelle> quelle);  // with this keymap, or none
  ~Tastenleser();

  std::optional<std::string> name(const QKeyEvent& ev) const;  // none for keys without a name
  bool wiederholt(const QKeyEvent& ev) const;    // an automatic repeat of a held key, or the release before one
  Tastendruck druck(const QKeyEvent& ev) const;  // a press for the window's key rules

private:
  std::shared_ptr<Tastaturquelle> quelle;  // the platform's keymap and key state, else none
};

}  // namespace zeichenpult
