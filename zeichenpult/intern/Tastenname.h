#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zeichenpult {

// The names by which keys reach key listeners: 88 in all. Keys named by
// their identity ("Escape", "Return", "KP_Enter", "F1", "LeftShift", "0" for
// the main and the keypad digit alike, ...) and keys named by the character
// they give on the active layout without modifiers ("A" .. "Z" and thirteen
// punctuation characters as themselves). Any other key has no name.

// A key by its X keysym at the keyboard's base level (no modifiers) and, where
// known, its key name in the keymap ("RALT", "KP5", "AE01"). The key name
// tells the physical key, so the keys named by identity keep their names on
// every layout: the right Alt key is "RightAlt" also where it gives AltGr.
std::optional<std::string> tastenname(std::uint32_t grundKeysym, std::string_view tastencode = {});

}  // namespace zeichenpult
