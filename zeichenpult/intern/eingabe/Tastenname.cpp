/*
 * Turns a key into its name by two routes: first by the key name of the keymap, which tells the
 * physical key, then by the keysym, which tells what the layout makes of it. The first route that
 * finds a name ends the search. The check of a name and the list of all names are built from the
 * same keysym table, punctuation string and F key names as the second route, so an addition to one
 * of these reaches all three.
 */
#include "zeichenpult/intern/eingabe/Tastenname.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zeichenpult {
namespace {

// The keys named by identity, by their key names in the X keymaps (the
// evdev and the older xfree86 key codes name them alike, but for Menu).
constexpr std::array<std::pair<std::string_view, const char*>, 30> tastencodes = {{
    {"ESC", "Escape"},       {"RTRN", "Return"},     {"KPEN", "KP_Enter"},    {"TAB", "Tab"},
    {"BKSP", "BackSpace"},   {"INS", "Insert"},      {"DELE", "Delete"},      {"LEFT", "Left"},
    {"RGHT", "Right"},       {"UP", "Up"},           {"DOWN", "Down"},        {"PGUP", "Prior"},
    {"PGDN", "Next"},        {"HOME", "Home"},       {"END", "End"},          {"SPCE", "Space"},
    {"LFSH", "LeftShift"},   {"RTSH", "RightShift"}, {"LCTL", "LeftControl"}, {"RCTL", "RightControl"},
    {"LALT", "LeftAlt"},     {"RALT", "RightAlt"},   {"LWIN", "LeftSuper"},   {"RWIN", "RightSuper"},
    {"LMTA", "LeftSuper"},   {"RMTA", "RightSuper"}, {"COMP", "Menu"},        {"MENU", "Menu"},
    {"PRSC", "PrintScreen"}, {"CAPS", "CapsLock"},
}};

// Two keysyms share the name Tab, so the 28 rows give 27 names. A name that stands only in the key
// name table above would be missing from `istTastenname` and `alleTastennamen`, which read this
// one.
constexpr std::array<std::pair<std::uint32_t, const char*>, 28> identitaet = {{
    {keysym::Escape, "Escape"},
    {keysym::Return, "Return"},
    {keysym::KP_Enter, "KP_Enter"},
    {keysym::Tab, "Tab"},
    {keysym::ISO_Left_Tab, "Tab"},  // Tab with Shift held
    {keysym::BackSpace, "BackSpace"},
    {keysym::Insert, "Insert"},
    {keysym::Delete, "Delete"},
    {keysym::Left, "Left"},
    {keysym::Right, "Right"},
    {keysym::Up, "Up"},
    {keysym::Down, "Down"},
    {keysym::Prior, "Prior"},
    {keysym::Next, "Next"},
    {keysym::Home, "Home"},
    {keysym::End, "End"},
    {keysym::Space, "Space"},
    {keysym::Shift_L, "LeftShift"},
    {keysym::Shift_R, "RightShift"},
    {keysym::Control_L, "LeftControl"},
    {keysym::Control_R, "RightControl"},
    {keysym::Alt_L, "LeftAlt"},
    {keysym::Alt_R, "RightAlt"},
    {keysym::Super_L, "LeftSuper"},
    {keysym::Super_R, "RightSuper"},
    {keysym::Menu, "Menu"},
    {keysym::Print, "PrintScreen"},
    {keysym::Caps_Lock, "CapsLock"},
}};

// Thirteen characters; with the 27 names above, 12 F keys, 10 digits and 26 letters they make the
// 88.
constexpr std::string_view satzzeichen = "',-./*`;+=[\\]";

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// "F1" .. "F12".
std::string funktionstaste(unsigned n) {
  std::string name(1, 'F');
  name += std::to_string(n);
  return name;
}

// Digit keys and F keys by their numbered key names: "AE01" .. "AE10" (the
// main block's 1 .. 9 and 0), "KP0" .. "KP9", "FK01" .. "FK12".
std::optional<std::string> nachNummer(std::string_view code) {
  if (code.size() == 3 && code.substr(0, 2) == "KP" && ziffer(code[2])) return std::string(1, code[2]);
  // The length is tested first, so the two digit reads stay inside the view; an empty key name
  // ends here as well.
  if (code.size() != 4 || !ziffer(code[2]) || !ziffer(code[3])) return std::nullopt;
  const int n = (code[2] - '0') * 10 + (code[3] - '0');
  // The tenth key of the row is the 0: "AE10" gives 10 % 10 = 0, "AE01" gives 1. "AE11" and "AE12"
  // are left to the keysym, since their characters depend on the layout.
  if (code.substr(0, 2) == "AE" && n >= 1 && n <= 10) return std::string(1, static_cast<char>('0' + n % 10));
  if (code.substr(0, 2) == "FK" && n >= 1 && n <= 12) return funktionstaste(static_cast<unsigned>(n));
  return std::nullopt;
}

// "KPEN" has to be found in the table: the numbered names accept only digits after "KP".
std::optional<std::string> nachTastencode(std::string_view code) {
  for (const auto& [c, name] : tastencodes)
    if (c == code) return name;
  return nachNummer(code);
}

// The character a keysym stands for, where it is one of the second table's:
// the keypad's operators give the same characters as the main block's.
std::optional<char> zeichen(std::uint32_t k) {
  // The six operators lie in one run, so the offset picks the character: 0xffad - 0xffaa = 3 gives
  // '-'.
  if (k >= 0xffaa && k <= 0xffaf) return "*+,-./"[k - 0xffaa];
  if (k == 0xffbd) return '=';  // KP_Equal
  // The bound comes before the cast to char, which would cut larger keysyms down to a character:
  // 0x12c would pass as ',' (0x2c).
  if (k < 0x80 && satzzeichen.find(static_cast<char>(k)) != std::string_view::npos) return static_cast<char>(k);
  return std::nullopt;
}

// The ranges are computed and the rest looked up. Space (0x20) is not among the punctuation
// characters, so it gets through to the table and is named "Space", not " ".
std::optional<std::string> nachKeysym(std::uint32_t k) {
  // Twelve keys from F1 on: 0xffc9 - 0xffbe + 1 = 12 is "F12", and 0xffca is outside.
  if (k >= keysym::F1 && k < keysym::F1 + 12) return funktionstaste(k - keysym::F1 + 1);
  if (k >= keysym::KP_0 && k < keysym::KP_0 + 10) return std::string(1, static_cast<char>('0' + (k - keysym::KP_0)));
  if (k >= '0' && k <= '9') return std::string(1, static_cast<char>(k));
  // Both cases of a letter give the capital, so the name does not depend on which one the caller
  // reports.
  if (k >= 'a' && k <= 'z') return std::string(1, static_cast<char>(k - 'a' + 'A'));
  if (k >= 'A' && k <= 'Z') return std::string(1, static_cast<char>(k));
  if (const auto c = zeichen(k)) return std::string(1, *c);
  for (const auto& [keysym, name] : identitaet)
    if (keysym == k) return name;
  return std::nullopt;
}

}  // namespace

// The order matters: with "RALT" the keysym 0xfe03 gives "RightAlt", though the keysym alone has
// no name.
std::optional<std::string> tastenname(std::uint32_t k, std::string_view tastencode) {
  if (auto name = nachTastencode(tastencode)) return name;
  return nachKeysym(k);
}

// Exact comparison, case included: "A" is a name, "a" is not, and neither is " ", whose key is
// "Space".
bool istTastenname(std::string_view name) {
  if (name.size() == 1) {
    const char c = name[0];
    return (c >= 'A' && c <= 'Z') || ziffer(c) || satzzeichen.find(c) != std::string_view::npos;
  }
  for (unsigned n = 1; n <= 12; ++n)
    if (name == funktionstaste(n)) return true;
  for (const auto& [keysym, eigenname] : identitaet)
    if (name == eigenname) return true;
  return false;
}

// The order is part of the result: `vermuteterTastenname` takes the earlier name when two are
// equally near.
std::vector<std::string> alleTastennamen() {
  std::vector<std::string> namen;
  // Without the search "Tab" would be listed twice, for its two keysyms.
  for (const auto& [keysym, name] : identitaet)
    if (std::find(namen.begin(), namen.end(), name) == namen.end()) namen.emplace_back(name);
  for (unsigned n = 1; n <= 12; ++n) namen.push_back(funktionstaste(n));
  for (char c = '0'; c <= '9'; ++c) namen.emplace_back(1, c);
  for (char c = 'A'; c <= 'Z'; ++c) namen.emplace_back(1, c);
  for (const char c : satzzeichen) namen.emplace_back(1, c);
  return namen;
}

}  // namespace zeichenpult
