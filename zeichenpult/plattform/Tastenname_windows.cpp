#include "zeichenpult/plattform/Tastenname_windows.h"

#include "zeichenpult/intern/Tastenname.h"

#include <array>
#include <utility>

namespace zeichenpult::plattform {
namespace {

// The keypad's keys by scan code (without the extended flag), with the
// virtual key each has when Num Lock is on: with Num Lock off the same keys
// report the arrow block's codes.
constexpr std::array<std::pair<std::uint32_t, std::uint32_t>, 11> ziffernblock = {{
    {0x52, VK_NUMPAD0}, {0x4f, VK_NUMPAD1}, {0x50, VK_NUMPAD2}, {0x51, VK_NUMPAD3}, {0x4b, VK_NUMPAD4},
    {0x4c, VK_NUMPAD5}, {0x4d, VK_NUMPAD6}, {0x47, VK_NUMPAD7}, {0x48, VK_NUMPAD8}, {0x49, VK_NUMPAD9},
    {0x53, VK_DECIMAL},
}};

constexpr std::uint32_t scancodeRechtesShift = 0x36;

// The keys named by identity, as the X keysyms that the shared names are
// kept under.
std::optional<std::uint32_t> keysymVon(std::uint32_t vk, std::uint32_t scancode, bool erweitert) {
  switch (vk) {
    case VK_ESCAPE: return 0xff1b;
    case VK_RETURN: return erweitert ? 0xff8d : 0xff0d;
    case VK_TAB: return 0xff09;
    case VK_BACK: return 0xff08;
    case VK_INSERT: return 0xff63;
    case VK_DELETE: return 0xffff;
    case VK_LEFT: return 0xff51;
    case VK_RIGHT: return 0xff53;
    case VK_UP: return 0xff52;
    case VK_DOWN: return 0xff54;
    case VK_PRIOR: return 0xff55;
    case VK_NEXT: return 0xff56;
    case VK_HOME: return 0xff50;
    case VK_END: return 0xff57;
    case VK_SPACE: return 0x0020;
    case VK_SHIFT: return scancode == scancodeRechtesShift ? 0xffe2 : 0xffe1;
    case VK_LSHIFT: return 0xffe1;
    case VK_RSHIFT: return 0xffe2;
    case VK_CONTROL: return erweitert ? 0xffe4 : 0xffe3;
    case VK_LCONTROL: return 0xffe3;
    case VK_RCONTROL: return 0xffe4;
    case VK_MENU: return erweitert ? 0xffea : 0xffe9;
    case VK_LMENU: return 0xffe9;
    case VK_RMENU: return 0xffea;
    case VK_LWIN: return 0xffeb;
    case VK_RWIN: return 0xffec;
    case VK_APPS: return 0xff67;
    case VK_SNAPSHOT: return 0xff61;
    case VK_CAPITAL: return 0xffe5;
    default: break;
  }
  if (vk >= VK_F1 && vk <= VK_F12) return 0xffbe + (vk - VK_F1);
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return '0' + (vk - VK_NUMPAD0);
  if (vk >= '0' && vk <= '9') return vk;  // the main block's digits, whatever the layout puts on them
  return std::nullopt;
}

// The character the key gives on the layout without modifiers. MapVirtualKeyEx
// reads the layout alone; ToUnicodeEx would also step a dead key's state and
// so change what the user types next. Letters come back as capitals.
std::optional<std::uint32_t> grundzeichen(std::uint32_t vk, HKL layout) {
  const UINT zeichen = MapVirtualKeyExW(vk, MAPVK_VK_TO_CHAR, layout) & 0xffff;  // the top bit marks a dead key
  if (zeichen == 0 || zeichen >= 0x80) return std::nullopt;  // none of the names lies beyond ASCII
  return zeichen;
}

}  // namespace

std::optional<std::string> tastennameWindows(std::uint32_t vk, std::uint32_t scancode, bool erweitert, HKL layout) {
  if (!erweitert)
    for (const auto& [code, mitNumLock] : ziffernblock)
      if (code == scancode) vk = mitNumLock;
  if (const auto keysym = keysymVon(vk, scancode, erweitert)) return tastenname(*keysym);
  if (const auto zeichen = grundzeichen(vk, layout)) return tastenname(*zeichen);
  return std::nullopt;
}

std::optional<std::string> tastennameWindows(std::uint32_t vk, std::uint32_t scancode, bool erweitert) {
  return tastennameWindows(vk, scancode, erweitert, GetKeyboardLayout(0));
}

}  // namespace zeichenpult::plattform
