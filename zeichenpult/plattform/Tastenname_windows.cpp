#include "zeichenpult/plattform/Tastenname_windows.h"

#include "zeichenpult/intern/eingabe/Tastenname.h"

#include <array>
#include <utility>

namespace zeichenpult::plattform {
namespace {

// The keypad's keys by scan code (without the extended flag), with the
// virtual key each has when Num Lock is on: with Num Lock off the same keys
// report the arrow block's codes.
constexpr std::array<std::pair<std::uint32_t, std::uint32_t>, 11> ziffernblock = {{
    {0x52, VK_NUMPAD0},
    {0x4f, VK_NUMPAD1},
    {0x50, VK_NUMPAD2},
    {0x51, VK_NUMPAD3},
    {0x4b, VK_NUMPAD4},
    {0x4c, VK_NUMPAD5},
    {0x4d, VK_NUMPAD6},
    {0x47, VK_NUMPAD7},
    {0x48, VK_NUMPAD8},
    {0x49, VK_NUMPAD9},
    {0x53, VK_DECIMAL},
}};

constexpr std::uint32_t scancodeRechtesShift = 0x36;

// The keys named by identity, as the X keysyms that the shared names are
// kept under.
std::optional<std::uint32_t> keysymVon(std::uint32_t vk, std::uint32_t scancode, bool erweitert) {
  switch (vk) {
    case VK_ESCAPE: return keysym::Escape;
    case VK_RETURN: return erweitert ? keysym::KP_Enter : keysym::Return;
    case VK_TAB: return keysym::Tab;
    case VK_BACK: return keysym::BackSpace;
    case VK_INSERT: return keysym::Insert;
    case VK_DELETE: return keysym::Delete;
    case VK_LEFT: return keysym::Left;
    case VK_RIGHT: return keysym::Right;
    case VK_UP: return keysym::Up;
    case VK_DOWN: return keysym::Down;
    case VK_PRIOR: return keysym::Prior;
    case VK_NEXT: return keysym::Next;
    case VK_HOME: return keysym::Home;
    case VK_END: return keysym::End;
    case VK_SPACE: return keysym::Space;
    case VK_SHIFT: return scancode == scancodeRechtesShift ? keysym::Shift_R : keysym::Shift_L;
    case VK_LSHIFT: return keysym::Shift_L;
    case VK_RSHIFT: return keysym::Shift_R;
    case VK_CONTROL: return erweitert ? keysym::Control_R : keysym::Control_L;
    case VK_LCONTROL: return keysym::Control_L;
    case VK_RCONTROL: return keysym::Control_R;
    case VK_MENU: return erweitert ? keysym::Alt_R : keysym::Alt_L;
    case VK_LMENU: return keysym::Alt_L;
    case VK_RMENU: return keysym::Alt_R;
    case VK_LWIN: return keysym::Super_L;
    case VK_RWIN: return keysym::Super_R;
    case VK_APPS: return keysym::Menu;
    case VK_SNAPSHOT: return keysym::Print;
    case VK_CAPITAL: return keysym::Caps_Lock;
    default: break;
  }
  if (vk >= VK_F1 && vk <= VK_F12) return keysym::F1 + (vk - VK_F1);
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return '0' + (vk - VK_NUMPAD0);
  if (vk >= '0' && vk <= '9') return vk;  // the main block's digits, whatever the layout puts on them
  return std::nullopt;
}

// The character the key gives on the layout without modifiers. MapVirtualKeyEx
// reads the layout alone; ToUnicodeEx would also step a dead key's state and
// so change what the user types next. Letters come back as capitals.
std::optional<std::uint32_t> grundzeichen(std::uint32_t vk, HKL layout) {
  const UINT zeichen = MapVirtualKeyExW(vk, MAPVK_VK_TO_CHAR, layout) & keysym::Delete;  // the top bit marks a dead key
  if (zeichen == 0 || zeichen >= 0x80) return std::nullopt;  // none of the names lies beyond ASCII
  return zeichen;
}

}  // namespace

std::optional<std::string> tastennameWindows(std::uint32_t vk, std::uint32_t scancode, bool erweitert, HKL layout) {
  // A key message that lost its virtual key (Wine sends the key after a
  // dead key so) still has its scan code: the key is the layout's key there.
  if (vk == 0 && scancode != 0)
    vk = MapVirtualKeyExW(scancode | (erweitert ? 0xe000u : 0u), MAPVK_VSC_TO_VK_EX, layout);
  if (!erweitert)
    for (const auto& [code, mitNumLock] : ziffernblock)
      if (code == scancode) vk = mitNumLock;
  if (const auto keysym = keysymVon(vk, scancode, erweitert)) return tastenname(*keysym);
  if (const auto zeichen = grundzeichen(vk, layout)) return tastenname(*zeichen);
  return std::nullopt;
}

bool strgVonAltGr(const MSG& nachricht, const MSG* naechste) {
  const auto gedrueckt = [](UINT art) { return art == WM_KEYDOWN || art == WM_SYSKEYDOWN; };
  const auto losgelassen = [](UINT art) { return art == WM_KEYUP || art == WM_SYSKEYUP; };
  const auto erweitert = [](LPARAM l) { return ((l >> 24) & 1) != 0; };
  if (!naechste || nachricht.wParam != VK_CONTROL || erweitert(nachricht.lParam)) return false;
  if (naechste->wParam != VK_MENU || !erweitert(naechste->lParam) || naechste->time != nachricht.time) return false;
  return (gedrueckt(nachricht.message) && gedrueckt(naechste->message)) ||
         (losgelassen(nachricht.message) && losgelassen(naechste->message));
}

std::optional<std::string> tastennameWindows(std::uint32_t vk, std::uint32_t scancode, bool erweitert) {
  return tastennameWindows(vk, scancode, erweitert, GetKeyboardLayout(0));
}

}  // namespace zeichenpult::plattform
