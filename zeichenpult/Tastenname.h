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
// known, its keycode name in the keymap ("KP5", "KPEN"), which tells the
// keypad's keys apart whatever Num Lock says.
std::optional<std::string> tastenname(std::uint32_t grundKeysym, std::string_view tastencode = {});

}  // namespace zeichenpult
