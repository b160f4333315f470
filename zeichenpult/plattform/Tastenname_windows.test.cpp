#include "zeichenpult/plattform/Tastenname_windows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zeichenpult::plattform {
namespace {

// One key message: its virtual key, scan code and extended flag, and the name
// it should give (none: no key event at all).
struct Taste {
  const char* fall;
  std::uint32_t vk;
  std::uint32_t scancode;
  bool erweitert;
  std::optional<std::string> name;
};

std::string fallname(const testing::TestParamInfo<Taste>& info) { return info.param.fall; }

// The layout by its identifier, or none where the system cannot load it.
HKL layout(const wchar_t* kennung, LANGID sprache) {
  HKL geladen = LoadKeyboardLayoutW(kennung, KLF_NOTELLSHELL);
  return geladen && LOWORD(reinterpret_cast<UINT_PTR>(geladen)) == sprache ? geladen : nullptr;
}

// --- On the US layout --------------------------------------------------------

class TastennameUs : public testing::TestWithParam<Taste> {};

TEST_P(TastennameUs, NamesTheKey) {
  const HKL us = layout(L"00000409", 0x0409);
  ASSERT_NE(us, nullptr);
  const Taste& t = GetParam();
  EXPECT_EQ(tastennameWindows(t.vk, t.scancode, t.erweitert, us), t.name);
}

INSTANTIATE_TEST_SUITE_P(
    Identitaet, TastennameUs,
    testing::Values(
        Taste{"Escape", VK_ESCAPE, 0x01, false, "Escape"}, Taste{"Return", VK_RETURN, 0x1c, false, "Return"},
        Taste{"KeypadEnter", VK_RETURN, 0x1c, true, "KP_Enter"}, Taste{"Tab", VK_TAB, 0x0f, false, "Tab"},
        Taste{"BackSpace", VK_BACK, 0x0e, false, "BackSpace"}, Taste{"Space", VK_SPACE, 0x39, false, "Space"},
        Taste{"Insert", VK_INSERT, 0x52, true, "Insert"}, Taste{"Delete", VK_DELETE, 0x53, true, "Delete"},
        Taste{"Up", VK_UP, 0x48, true, "Up"}, Taste{"Left", VK_LEFT, 0x4b, true, "Left"},
        Taste{"Prior", VK_PRIOR, 0x49, true, "Prior"}, Taste{"End", VK_END, 0x4f, true, "End"},
        Taste{"F1", VK_F1, 0x3b, false, "F1"}, Taste{"F12", VK_F12, 0x58, false, "F12"},
        // Qt passes VK_SHIFT, VK_CONTROL and VK_MENU: the side comes from the
        // scan code or the extended flag.
        Taste{"LeftShift", VK_SHIFT, 0x2a, false, "LeftShift"},
        Taste{"RightShift", VK_SHIFT, 0x36, false, "RightShift"},
        Taste{"LeftControl", VK_CONTROL, 0x1d, false, "LeftControl"},
        Taste{"RightControl", VK_CONTROL, 0x1d, true, "RightControl"},
        Taste{"LeftAlt", VK_MENU, 0x38, false, "LeftAlt"}, Taste{"RightAlt", VK_MENU, 0x38, true, "RightAlt"},
        Taste{"LeftShiftBySide", VK_LSHIFT, 0x2a, false, "LeftShift"},
        Taste{"RightShiftBySide", VK_RSHIFT, 0x36, false, "RightShift"},
        Taste{"RightControlBySide", VK_RCONTROL, 0x1d, true, "RightControl"},
        Taste{"LeftSuper", VK_LWIN, 0x5b, true, "LeftSuper"}, Taste{"RightSuper", VK_RWIN, 0x5c, true, "RightSuper"},
        Taste{"Menu", VK_APPS, 0x5d, true, "Menu"}, Taste{"PrintScreen", VK_SNAPSHOT, 0x37, true, "PrintScreen"},
        Taste{"CapsLock", VK_CAPITAL, 0x3a, false, "CapsLock"},
        // Digits of the main block and of the keypad alike; the keypad's
        // keys report the arrow block's codes while Num Lock is off.
        Taste{"Digit5", '5', 0x06, false, "5"}, Taste{"Keypad5", VK_NUMPAD5, 0x4c, false, "5"},
        Taste{"Keypad5NumLockOff", VK_CLEAR, 0x4c, false, "5"}, Taste{"Keypad0NumLockOff", VK_INSERT, 0x52, false, "0"},
        Taste{"Keypad8NumLockOff", VK_UP, 0x48, false, "8"}, Taste{"Keypad9NumLockOff", VK_PRIOR, 0x49, false, "9"},
        // Keys without a name.
        Taste{"F13", VK_F13, 0x64, false, std::nullopt}, Taste{"NumLock", VK_NUMLOCK, 0x45, true, std::nullopt},
        Taste{"ScrollLock", VK_SCROLL, 0x46, false, std::nullopt}, Taste{"Pause", VK_PAUSE, 0x45, false, std::nullopt}),
    fallname);

// The other keys by the character that they give without modifiers.
INSTANTIATE_TEST_SUITE_P(
    Zeichen, TastennameUs,
    testing::Values(
        Taste{"A", 'A', 0x1e, false, "A"}, Taste{"Y", 'Y', 0x15, false, "Y"}, Taste{"Z", 'Z', 0x2c, false, "Z"},
        Taste{"Semicolon", VK_OEM_1, 0x27, false, ";"}, Taste{"Equals", VK_OEM_PLUS, 0x0d, false, "="},
        Taste{"Minus", VK_OEM_MINUS, 0x0c, false, "-"}, Taste{"Comma", VK_OEM_COMMA, 0x33, false, ","},
        Taste{"Period", VK_OEM_PERIOD, 0x34, false, "."}, Taste{"Slash", VK_OEM_2, 0x35, false, "/"},
        Taste{"Grave", VK_OEM_3, 0x29, false, "`"}, Taste{"BracketLeft", VK_OEM_4, 0x1a, false, "["},
        Taste{"Backslash", VK_OEM_5, 0x2b, false, "\\"}, Taste{"BracketRight", VK_OEM_6, 0x1b, false, "]"},
        Taste{"Apostrophe", VK_OEM_7, 0x28, false, "'"}, Taste{"KeypadMultiply", VK_MULTIPLY, 0x37, false, "*"},
        Taste{"KeypadAdd", VK_ADD, 0x4e, false, "+"}, Taste{"KeypadSubtract", VK_SUBTRACT, 0x4a, false, "-"},
        Taste{"KeypadDivide", VK_DIVIDE, 0x35, true, "/"}, Taste{"KeypadDecimal", VK_DECIMAL, 0x53, false, "."},
        Taste{"KeypadDecimalNumLockOff", VK_DELETE, 0x53, false, "."},
        // A message without its virtual key is named by its scan code; one
        // with neither names no key.
        Taste{"CommaByScanCode", 0, 0x33, false, ","}, Taste{"KeypadEnterByScanCode", 0, 0x1c, true, "KP_Enter"},
        Taste{"LeftControlByScanCode", 0, 0x1d, false, "LeftControl"}, Taste{"NoCodes", 0, 0, false, std::nullopt}),
    fallname);

// --- On the German layout ----------------------------------------------------

// The same keys give other characters; where the system cannot load the
// layout (Wine takes its layout from the X keymap), this is skipped.
class TastennameDeutsch : public testing::TestWithParam<Taste> {};

TEST_P(TastennameDeutsch, NamesTheKeyByTheGermanCharacter) {
  const HKL deutsch = layout(L"00000407", 0x0407);
  if (!deutsch) GTEST_SKIP() << "no German keyboard layout on this system";
  const Taste& t = GetParam();
  EXPECT_EQ(tastennameWindows(t.vk, t.scancode, t.erweitert, deutsch), t.name);
}

INSTANTIATE_TEST_SUITE_P(Layout, TastennameDeutsch,
                         testing::Values(Taste{"Plus", VK_OEM_PLUS, 0x1b, false, "+"},
                                         Taste{"Minus", VK_OEM_MINUS, 0x35, false, "-"},
                                         Taste{"SharpS", VK_OEM_4, 0x0c, false, std::nullopt},
                                         Taste{"OUmlaut", VK_OEM_3, 0x27, false, std::nullopt},
                                         Taste{"Hash", VK_OEM_2, 0x2b, false, std::nullopt},
                                         Taste{"Circumflex", VK_OEM_5, 0x29, false, std::nullopt},
                                         Taste{"KeypadDecimal", VK_DECIMAL, 0x53, false, ","},
                                         Taste{"Y", 'Y', 0x2c, false, "Y"}),
                         fallname);

// --- AltGr ---------------------------------------------------------------------

// A key message: its kind, virtual key, extended flag and time.
MSG taste(UINT art, WPARAM vk, bool erweitert, DWORD zeit) {
  MSG m{};
  m.message = art;
  m.wParam = vk;
  m.lParam = erweitert ? LPARAM{1} << 24 : 0;
  m.time = zeit;
  return m;
}

// AltGr comes as left Control and right Alt at one time stamp, pressed and
// released; a Control held by hand before Alt, either Alt, the right Control
// and a Control with nothing after it are keys of their own.
TEST(StrgVonAltGr, IsTheControlOfAltGrOnly) {
  struct Fall {
    const char* fall;
    MSG strg;
    std::optional<MSG> naechste;
    bool vonAltGr;
  };
  const Fall faelle[] = {
      {"AltGrPressed", taste(WM_KEYDOWN, VK_CONTROL, false, 100), taste(WM_SYSKEYDOWN, VK_MENU, true, 100), true},
      {"AltGrPressedInAWindowWithTheKeys", taste(WM_KEYDOWN, VK_CONTROL, false, 100),
       taste(WM_KEYDOWN, VK_MENU, true, 100), true},
      {"AltGrReleased", taste(WM_KEYUP, VK_CONTROL, false, 200), taste(WM_KEYUP, VK_MENU, true, 200), true},
      {"ControlThenRightAltLater", taste(WM_KEYDOWN, VK_CONTROL, false, 100), taste(WM_SYSKEYDOWN, VK_MENU, true, 140),
       false},
      {"ControlThenLeftAlt", taste(WM_KEYDOWN, VK_CONTROL, false, 100), taste(WM_SYSKEYDOWN, VK_MENU, false, 100),
       false},
      {"RightControlThenRightAlt", taste(WM_KEYDOWN, VK_CONTROL, true, 100), taste(WM_SYSKEYDOWN, VK_MENU, true, 100),
       false},
      {"ControlPressedRightAltReleased", taste(WM_KEYDOWN, VK_CONTROL, false, 100), taste(WM_KEYUP, VK_MENU, true, 100),
       false},
      {"ControlThenAnotherKey", taste(WM_KEYDOWN, VK_CONTROL, false, 100), taste(WM_KEYDOWN, 'A', false, 100), false},
      {"ControlAlone", taste(WM_KEYDOWN, VK_CONTROL, false, 100), std::nullopt, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.fall);
    EXPECT_EQ(strgVonAltGr(f.strg, f.naechste ? &*f.naechste : nullptr), f.vonAltGr);
  }
}

}  // namespace
}  // namespace zeichenpult::plattform
