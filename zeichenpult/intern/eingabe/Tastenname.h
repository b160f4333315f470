#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeichenpult {

// The names by which keys reach key listeners: 88 in all. Keys named by
// their identity ("Escape", "Return", "KP_Enter", "F1", "LeftShift", "0" for
// the main and the keypad digit alike, ...) and keys named by the character
// they give on the active layout without modifiers ("A" .. "Z" and thirteen
// punctuation characters as themselves). Any other key has no name.

// The X keysyms of the keys that the names are kept under: every layer that
// does not read X keysyms itself (Qt's key codes, Windows's virtual keys)
// maps its codes onto these.
namespace keysym {
inline constexpr std::uint32_t Escape = 0xff1b;
inline constexpr std::uint32_t Return = 0xff0d;
inline constexpr std::uint32_t KP_Enter = 0xff8d;
inline constexpr std::uint32_t Tab = 0xff09;
inline constexpr std::uint32_t ISO_Left_Tab = 0xfe20;
inline constexpr std::uint32_t BackSpace = 0xff08;
inline constexpr std::uint32_t Insert = 0xff63;
inline constexpr std::uint32_t Delete = 0xffff;
inline constexpr std::uint32_t Left = 0xff51;
inline constexpr std::uint32_t Right = 0xff53;
inline constexpr std::uint32_t Up = 0xff52;
inline constexpr std::uint32_t Down = 0xff54;
inline constexpr std::uint32_t Prior = 0xff55;
inline constexpr std::uint32_t Next = 0xff56;
inline constexpr std::uint32_t Home = 0xff50;
inline constexpr std::uint32_t End = 0xff57;
inline constexpr std::uint32_t Space = 0x0020;
inline constexpr std::uint32_t Shift_L = 0xffe1;
inline constexpr std::uint32_t Shift_R = 0xffe2;
inline constexpr std::uint32_t Control_L = 0xffe3;
inline constexpr std::uint32_t Control_R = 0xffe4;
inline constexpr std::uint32_t Alt_L = 0xffe9;
inline constexpr std::uint32_t Alt_R = 0xffea;
inline constexpr std::uint32_t Meta_R = 0xffe8;
inline constexpr std::uint32_t Super_L = 0xffeb;
inline constexpr std::uint32_t Super_R = 0xffec;
inline constexpr std::uint32_t Menu = 0xff67;
inline constexpr std::uint32_t Print = 0xff61;
inline constexpr std::uint32_t Caps_Lock = 0xffe5;
inline constexpr std::uint32_t F1 = 0xffbe;
inline constexpr std::uint32_t KP_0 = 0xffb0;
}  // namespace keysym

// A key by its X keysym at the keyboard's base level (no modifiers) and, where
// known, its key name in the keymap ("RALT", "KP5", "AE01"). The key name
// tells the physical key, so the keys named by identity keep their names on
// every layout: the right Alt key is "RightAlt" also where it gives AltGr.
std::optional<std::string> tastenname(std::uint32_t grundKeysym, std::string_view tastencode = {});

// Whether `name` is one of the 88 key names.
bool istTastenname(std::string_view name);

// The 88 key names: the keys named by identity in the README's order, then
// F1 .. F12, the digits, the letters and the punctuation characters.
std::vector<std::string> alleTastennamen();

}  // namespace zeichenpult
