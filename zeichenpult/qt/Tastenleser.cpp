#include "zeichenpult/qt/Tastenleser.h"

#include "zeichenpult/intern/eingabe/Tastenname.h"
#include "zeichenpult/plattform/Tastaturquelle.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace zeichenpult {
namespace {

bool aufPlattform(std::initializer_list<const char*> namen) {
  const QString plattform = QGuiApplication::platformName();
  for (const char* name : namen)
    if (plattform == QLatin1String(name)) return true;
  return false;
}

// Qt's codes do not tell the right-hand modifiers from the left-hand ones;
// the native codes do: X keysyms on X11 and Wayland, scan codes (with the
// extended-key bit) on Windows.
bool rechteHand(const QKeyEvent& ev) {
  if (ev.key() == Qt::Key_AltGr) return true;
  if (aufPlattform({"xcb", "wayland"})) {
    const auto k = ev.nativeVirtualKey();
    return k == keysym::Shift_R || k == keysym::Control_R || k == keysym::Meta_R || k == keysym::Alt_R ||
           k == keysym::Super_R;
  }
  if (aufPlattform({"windows"})) {
    const auto scancode = ev.nativeScanCode();
    return scancode == 0x36 || scancode == 0x11d || scancode == 0x138 || scancode == 0x15c;
  }
  return false;
}

// Qt's codes for the keys named by identity, as X keysyms.
std::optional<std::uint32_t> identitaet(const QKeyEvent& ev) {
  const bool rechts = rechteHand(ev);
  switch (ev.key()) {
    case Qt::Key_Escape: return keysym::Escape;
    case Qt::Key_Return: return keysym::Return;
    case Qt::Key_Enter: return keysym::KP_Enter;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return keysym::Tab;
    case Qt::Key_Backspace: return keysym::BackSpace;
    case Qt::Key_Insert: return keysym::Insert;
    case Qt::Key_Delete: return keysym::Delete;
    case Qt::Key_Left: return keysym::Left;
    case Qt::Key_Right: return keysym::Right;
    case Qt::Key_Up: return keysym::Up;
    case Qt::Key_Down: return keysym::Down;
    case Qt::Key_PageUp: return keysym::Prior;
    case Qt::Key_PageDown: return keysym::Next;
    case Qt::Key_Home: return keysym::Home;
    case Qt::Key_End: return keysym::End;
    case Qt::Key_Shift: return rechts ? keysym::Shift_R : keysym::Shift_L;
    case Qt::Key_Control: return rechts ? keysym::Control_R : keysym::Control_L;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return rechts ? keysym::Alt_R : keysym::Alt_L;
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return rechts ? keysym::Super_R : keysym::Super_L;
    case Qt::Key_Super_R: return keysym::Super_R;
    case Qt::Key_Menu: return keysym::Menu;
    case Qt::Key_Print: return keysym::Print;
    case Qt::Key_CapsLock: return keysym::Caps_Lock;
    default: break;
  }
  if (ev.key() >= Qt::Key_F1 && ev.key() <= Qt::Key_F12)
    return keysym::F1 + static_cast<std::uint32_t>(ev.key() - Qt::Key_F1);
  return std::nullopt;
}

// The character a key gives without modifiers. Qt gives letters as capitals
// with or without Shift, and a digit only for a digit key (with Shift on a
// French layout), but other keys by what they give with Shift (Shift+8 is '*'
// on a US layout, Shift+7 '/' on a German one): for those only the native
// virtual key can tell the digit or letter the key bears (X keysyms, Windows
// virtual-key codes); any other shifted character is left unnamed.
std::optional<std::uint32_t> grundzeichen(const QKeyEvent& ev) {
  const int taste = ev.key();
  if (taste < Qt::Key_Space || taste >= 0x80) return std::nullopt;
  if ((taste >= Qt::Key_A && taste <= Qt::Key_Z) || (taste >= Qt::Key_0 && taste <= Qt::Key_9))
    return static_cast<std::uint32_t>(taste);
  if (!(ev.modifiers() & Qt::ShiftModifier) || ev.modifiers() & Qt::KeypadModifier || taste == Qt::Key_Space)
    return static_cast<std::uint32_t>(taste);
  const auto nativ = ev.nativeVirtualKey();
  if (aufPlattform({"xcb", "wayland", "windows"}) && ((nativ >= '0' && nativ <= '9') || (nativ >= 'A' && nativ <= 'Z')))
    return nativ;
  return std::nullopt;
}

std::optional<std::string> nachQtCode(const QKeyEvent& ev) {
  if (ev.modifiers() & Qt::KeypadModifier && ev.key() >= Qt::Key_0 && ev.key() <= Qt::Key_9)
    return std::string(1, static_cast<char>(ev.key()));
  if (const auto keysym = identitaet(ev)) return tastenname(*keysym);
  if (const auto zeichen = grundzeichen(ev)) return tastenname(*zeichen);
  return std::nullopt;
}

std::shared_ptr<Tastaturquelle> tastaturOeffnen() {
#ifdef ZEICHENPULT_XKB
  if (auto x11 = x11Tastatur()) return x11;
#endif
#ifdef ZEICHENPULT_WAYLAND
  if (auto wayland = waylandTastatur()) return wayland;
#endif
#ifdef ZEICHENPULT_WINDOWSTASTATUR
  return windowsTastatur();
#else
  return nullptr;
#endif
}

// Qt's Windows key mapper sends a character that came without a key of its
// own (a WM_CHAR, as Alt+keypad input and input methods make) as a key event
// with no Qt key code and the character in place of the virtual-key code:
// Alt+keypad 9 gives a tab character whose code is VK_TAB's.
bool nurZeichen(const QKeyEvent& ev) {
  return ev.key() == 0 && ev.text().size() == 1 && ev.nativeVirtualKey() == ev.text().front().unicode();
}

}  // namespace

Tastenleser::Tastenleser() : quelle(tastaturOeffnen()) {}

Tastenleser::Tastenleser(std::shared_ptr<Tastaturquelle> quelle) : quelle(std::move(quelle)) {}

Tastenleser::~Tastenleser() = default;

std::optional<std::string> Tastenleser::name(const QKeyEvent& ev) const {
  if (nurZeichen(ev)) return std::nullopt;
  if (quelle && quelle->kennt(ev)) return quelle->name(ev);
  return nachQtCode(ev);
}

// A held key's release between two repeats comes only where the platform
// sends repeats as release and press (X11 without detectable auto-repeat,
// Wayland), and Qt marks both; the platform's own answer is for presses.
bool Tastenleser::wiederholt(const QKeyEvent& ev) const {
  if (ev.type() == QEvent::KeyRelease) return ev.isAutoRepeat();
  if (quelle)
    if (const auto w = quelle->wiederholt(ev)) return *w;
  return ev.isAutoRepeat();
}

}  // namespace zeichenpult

namespace zeichenpult {

Tastendruck Tastenleser::druck(const QKeyEvent& ev) const {
  const Qt::KeyboardModifiers m = ev.modifiers();
  unsigned umschalter = KeinUmschalter;
  if (m & Qt::ShiftModifier) umschalter |= Umschalt;
  if (m & Qt::ControlModifier) umschalter |= Steuerung;
  if (m & Qt::AltModifier) umschalter |= Alttaste;
  if (m & Qt::MetaModifier) umschalter |= Systemtaste;
  return {name(ev), umschalter, wiederholt(ev)};
}

}  // namespace zeichenpult
