/*
 * Maps a key to its listener name by trying rules in turn, the first match winning: the keycode
 * name, then ranges of keysyms computed by offset, then punctuation, then a table search. A key
 * that no rule matches yields an empty optional.
 */
#include "zeichenpult/Tastenname.h"

#include <array>
#include <utility>

namespace zeichenpult {
namespace {

constexpr std::array<std::pair<std::uint32_t, const char*>, 28> identitaet = {{
    {0xff1b, "Escape"},      {0xff0d, "Return"},      {0xff8d, "KP_Enter"},    {0xff09, "Tab"},
    {0xfe20, "Tab"},  // ISO_Left_Tab: Tab with Shift held
    {0xff08, "BackSpace"},   {0xff63, "Insert"},      {0xffff, "Delete"},      {0xff51, "Left"},
    {0xff53, "Right"},       {0xff52, "Up"},          {0xff54, "Down"},        {0xff55, "Prior"},
    {0xff56, "Next"},        {0xff50, "Home"},        {0xff57, "End"},         {0x0020, "Space"},
    {0xffe1, "LeftShift"},   {0xffe2, "RightShift"},  {0xffe3, "LeftControl"}, {0xffe4, "RightControl"},
    {0xffe9, "LeftAlt"},     {0xffea, "RightAlt"},    {0xffeb, "LeftSuper"},   {0xffec, "RightSuper"},
    {0xff67, "Menu"},        {0xff61, "PrintScreen"}, {0xffe5, "CapsLock"},
}};

constexpr std::string_view satzzeichen = "',-./*`;+=[\\]";

constexpr std::uint32_t keysymF1 = 0xffbe;
constexpr std::uint32_t keysymKP0 = 0xffb0;

}  // namespace

std::optional<std::string> tastenname(std::uint32_t k, std::string_view tastencode) {
  // The keycode goes first because the keysym of a keypad key varies with Num Lock: "KP5" gives
  // "5" even with keysym 0xff9d, which no later rule knows.
  if (tastencode == "KPEN") return "KP_Enter";
  if (tastencode.size() == 3 && tastencode.substr(0, 2) == "KP" && tastencode[2] >= '0' && tastencode[2] <= '9')
    return std::string(1, tastencode[2]);

  // The upper bound is exclusive: 0xffc9 is 11 past F1 and gives "F12", while 0xffca falls
  // through.
  if (k >= keysymF1 && k < keysymF1 + 12) return "F" + std::to_string(k - keysymF1 + 1);
  if (k >= keysymKP0 && k < keysymKP0 + 10) return std::string(1, static_cast<char>('0' + (k - keysymKP0)));
  if (k >= '0' && k <= '9') return std::string(1, static_cast<char>(k));
  if (k >= 'a' && k <= 'z') return std::string(1, static_cast<char>(k - 'a' + 'A'));
  if (k >= 'A' && k <= 'Z') return std::string(1, static_cast<char>(k));
  // The bound must come before the cast, which keeps only the low byte: 0xff2c would otherwise
  // pass for a comma.
  if (k < 0x80 && satzzeichen.find(static_cast<char>(k)) != std::string_view::npos)
    return std::string(1, static_cast<char>(k));
  for (const auto& [keysym, name] : identitaet)
    if (keysym == k) return name;
  return std::nullopt;
}

}  // namespace zeichenpult
