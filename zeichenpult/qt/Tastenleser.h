#pragma once

#include <memory>
#include <optional>
#include <string>

class QKeyEvent;

namespace zeichenpult {

// Names Qt's key events with the board's key names. On X11 a printable key
// is named by its base-level character on the active layout, read from the
// server's keymap (Qt reports Shift+1 as '!'); on Windows from the native
// virtual-key and scan codes; elsewhere, and where the keymap cannot be had,
// from Qt's key code. The window's thread only.
class Tastenleser {
public:
  Tastenleser();
  ~Tastenleser();

  std::optional<std::string> name(const QKeyEvent& ev) const;  // none for keys without a name

private:
  struct X11;
  std::unique_ptr<X11> x11;  // the keymap's source on X11, else none
};

}  // namespace zeichenpult
