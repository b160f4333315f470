#include "zeichenpult/qt/Tastenleser.h"

#include "zeichenpult/Tastenname.h"

#include <QGuiApplication>
#include <QKeyEvent>

#ifdef _WIN32
#include "zeichenpult/plattform/Tastenname_windows.h"
#endif

#ifdef ZEICHENPULT_XKB
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>
#endif

namespace zeichenpult {
namespace {

// Qt's codes for the keys named by identity, as X keysyms.
std::optional<std::uint32_t> keysymVon(int taste) {
  switch (taste) {
    case Qt::Key_Escape: return 0xff1b;
    case Qt::Key_Return: return 0xff0d;
    case Qt::Key_Enter: return 0xff8d;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0xff09;
    case Qt::Key_Backspace: return 0xff08;
    case Qt::Key_Insert: return 0xff63;
    case Qt::Key_Delete: return 0xffff;
    case Qt::Key_Left: return 0xff51;
    case Qt::Key_Right: return 0xff53;
    case Qt::Key_Up: return 0xff52;
    case Qt::Key_Down: return 0xff54;
    case Qt::Key_PageUp: return 0xff55;
    case Qt::Key_PageDown: return 0xff56;
    case Qt::Key_Home: return 0xff50;
    case Qt::Key_End: return 0xff57;
    case Qt::Key_Shift: return 0xffe1;  // Qt does not tell left from right here
    case Qt::Key_Control: return 0xffe3;
    case Qt::Key_Alt: return 0xffe9;
    case Qt::Key_Meta: return 0xffeb;
    case Qt::Key_Menu: return 0xff67;
    case Qt::Key_Print: return 0xff61;
    case Qt::Key_CapsLock: return 0xffe5;
    default: break;
  }
  if (taste >= Qt::Key_F1 && taste <= Qt::Key_F12) return 0xffbe + static_cast<std::uint32_t>(taste - Qt::Key_F1);
  if (taste >= Qt::Key_Space && taste < 0x80) return static_cast<std::uint32_t>(taste);  // Latin keys: their character
  return std::nullopt;
}

std::optional<std::string> nachQtCode(const QKeyEvent& ev) {
  if (ev.modifiers() & Qt::KeypadModifier && ev.key() >= Qt::Key_0 && ev.key() <= Qt::Key_9)
    return std::string(1, static_cast<char>(ev.key()));
  const auto keysym = keysymVon(ev.key());
  return keysym ? tastenname(*keysym) : std::nullopt;
}

}  // namespace

#ifdef ZEICHENPULT_XKB

struct Tastenleser::X11 {
  xcb_connection_t* verbindung = nullptr;
  xkb_context* kontext = nullptr;
  std::int32_t geraet = -1;

  ~X11() { xkb_context_unref(kontext); }

  // The keymap is read afresh for every key, so a layout switched while the
  // window is open names keys by the new layout.
  std::optional<std::string> name(std::uint32_t keycode) const {
    xkb_keymap* karte = xkb_x11_keymap_new_from_device(kontext, verbindung, geraet, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!karte) return std::nullopt;
    std::optional<std::string> ergebnis;
    if (xkb_state* zustand = xkb_x11_state_new_from_device(karte, verbindung, geraet)) {
      const xkb_layout_index_t layout = xkb_state_key_get_layout(zustand, keycode);
      const xkb_keysym_t* syms = nullptr;
      if (layout != XKB_LAYOUT_INVALID && xkb_keymap_key_get_syms_by_level(karte, keycode, layout, 0, &syms) > 0) {
        const char* code = xkb_keymap_key_get_name(karte, keycode);
        ergebnis = tastenname(syms[0], code ? code : "");
      }
      xkb_state_unref(zustand);
    }
    xkb_keymap_unref(karte);
    return ergebnis;
  }
};

Tastenleser::Tastenleser() {
  auto* anwendung = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!anwendung || !anwendung->connection()) return;
  auto quelle = std::make_unique<X11>();
  quelle->verbindung = anwendung->connection();
  if (!xkb_x11_setup_xkb_extension(quelle->verbindung, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                   XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
    return;
  quelle->geraet = xkb_x11_get_core_keyboard_device_id(quelle->verbindung);
  quelle->kontext = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  if (quelle->geraet >= 0 && quelle->kontext) x11 = std::move(quelle);
}

#else

struct Tastenleser::X11 {
  std::optional<std::string> name(std::uint32_t) const { return std::nullopt; }
};

Tastenleser::Tastenleser() = default;

#endif

Tastenleser::~Tastenleser() = default;

std::optional<std::string> Tastenleser::name(const QKeyEvent& ev) const {
#ifdef _WIN32
  // Qt keeps the message's extended flag in bit 8 of the scan code and in
  // its native modifiers (0x01000000).
  if (ev.nativeVirtualKey() != 0)
    return plattform::tastennameWindows(ev.nativeVirtualKey(), ev.nativeScanCode() & 0xff,
                                        (ev.nativeScanCode() & 0x100) || (ev.nativeModifiers() & 0x01000000));
#endif
  if (x11 && ev.nativeScanCode() != 0) return x11->name(ev.nativeScanCode());
  return nachQtCode(ev);
}

}  // namespace zeichenpult
