/*
 * Names a key from an xkb keymap, for the X11 and Wayland sources alike.
 */
#include "zeichenpult/plattform/Tastaturquelle.h"

#include "zeichenpult/intern/eingabe/Tastenname.h"

#include <xkbcommon/xkbcommon.h>

namespace zeichenpult {

std::optional<std::string> benennen(xkb_keymap* karte, std::uint32_t keycode, std::uint32_t layout) {
  const xkb_keysym_t* syms = nullptr;
  // The X11 state lookup gives XKB_LAYOUT_INVALID for a keycode outside the keymap.
  const bool belegt =
      layout != XKB_LAYOUT_INVALID && xkb_keymap_key_get_syms_by_level(karte, keycode, layout, 0, &syms) > 0;
  const char* code = xkb_keymap_key_get_name(karte, keycode);
  // Without a keysym there is no syms[0] to read; 0 is XKB_KEY_NoSymbol.
  return tastenname(belegt ? syms[0] : 0, code ? code : "");
}

}  // namespace zeichenpult
