#include "zeichenpult/plattform/Tastaturquelle.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

#include <bitset>
#include <cstdlib>
#include <deque>

#include <xcb/xcb.h>
// The XKB protocol header names a field "explicit", a C++ keyword.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#ifdef __clang__
#pragma clang diagnostic pop
#endif
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

namespace zeichenpult {
namespace {

// The X server's keyboard, one per application. The keymap is compiled once
// and again after the server reports a new keyboard or a changed map.
//
// While it lives, Qt's connection has detectable auto-repeat: the server sends
// a held key's repeats as presses with no release between, so a press of a
// key that is down is a repeat, however late the events are handled. That
// setting is the connection's, so Qt then marks no key event of the process
// as a repeat; the setting the connection had before comes back when this
// object goes, with the last board window. Which keys are down comes from the
// server's key events as Qt receives them, and is forgotten when the window
// loses the focus, since the releases then go elsewhere. Each press is kept
// until Qt has delivered its key event or a later one, so every key event
// that came from the server is answered exactly.
class X11Tastatur : public QObject, public Tastaturquelle, public QAbstractNativeEventFilter {
public:
  static std::shared_ptr<X11Tastatur> oeffnen();  // none where Qt runs on no X server
  ~X11Tastatur() override;

  bool kennt(const QKeyEvent& ev) override;
  std::optional<std::string> name(const QKeyEvent& ev) override;
  std::optional<bool> wiederholt(const QKeyEvent& ev) override;
  bool nativeEventFilter(const QByteArray& typ, void* nachricht, qintptr* ergebnis) override;

protected:
  bool eventFilter(QObject* ziel, QEvent* ev) override;  // Qt's key events, as they reach a window

private:
  struct Druck {
    xcb_keycode_t keycode;
    xcb_timestamp_t zeit;
    bool wiederholt;
  };

  X11Tastatur() = default;
  bool einrichten(xcb_connection_t* c);
  void wiederholungSetzen(bool erkennbar);  // the connection's detectable auto-repeat, as the server confirms
  void karteLaden();
  void gedrueckt(xcb_keycode_t keycode, xcb_timestamp_t zeit);

  xcb_connection_t* verbindung = nullptr;
  xkb_context* kontext = nullptr;
  xkb_keymap* karte = nullptr;
  xkb_state* zustand = nullptr;  // only the layout that a key is looked up in
  std::uint8_t xkbEreignis = 0;  // the XKB extension's event code
  bool karteVeraltet = true;
  bool wiederholungErkannt = false;  // the server sends no release between repeats
  bool vorherErkannt = false;        // the connection's setting before this object
  std::bitset<256> unten;            // the keys down
  std::deque<Druck> drucke;          // the presses whose key events Qt has not yet delivered
  std::optional<Druck> zugestellt;   // the press of the key event Qt is delivering now
};

std::shared_ptr<X11Tastatur> X11Tastatur::oeffnen() {
  static std::weak_ptr<X11Tastatur> offen;
  if (auto da = offen.lock()) return da;
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return nullptr;
  std::shared_ptr<X11Tastatur> neu(new X11Tastatur);
  if (!neu->einrichten(x11->connection())) return nullptr;
  offen = neu;
  return neu;
}

X11Tastatur::~X11Tastatur() {
  if (auto* anwendung = QCoreApplication::instance()) {
    anwendung->removeNativeEventFilter(this);
    anwendung->removeEventFilter(this);
  }
  // Only on the connection it was set on, while it is open.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 && x11->connection() == verbindung && wiederholungErkannt != vorherErkannt) wiederholungSetzen(vorherErkannt);
  xkb_state_unref(zustand);
  xkb_keymap_unref(karte);
  xkb_context_unref(kontext);
}

bool X11Tastatur::einrichten(xcb_connection_t* c) {
  if (!xkb_x11_setup_xkb_extension(c, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                   XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &xkbEreignis, nullptr))
    return false;
  kontext = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  if (!kontext) return false;
  verbindung = c;

  // Told of a new keyboard or a changed map; Qt asks for the same events for
  // its own keymap, and this changes only these two selections.
  constexpr std::uint16_t ereignisse = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
  constexpr std::uint16_t teile = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS |
                                  XCB_XKB_MAP_PART_MODIFIER_MAP | XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS |
                                  XCB_XKB_MAP_PART_KEY_ACTIONS | XCB_XKB_MAP_PART_VIRTUAL_MODS |
                                  XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
  xcb_xkb_select_events(c, XCB_XKB_ID_USE_CORE_KBD, ereignisse, 0, ereignisse, teile, teile, nullptr);

  // A request that changes no flag answers with the flags in force.
  xcb_xkb_per_client_flags_reply_t* vorher =
      xcb_xkb_per_client_flags_reply(c, xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 0, 0, 0), nullptr);
  vorherErkannt = vorher && (vorher->value & XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT);
  std::free(vorher);
  wiederholungErkannt = vorherErkannt;
  wiederholungSetzen(true);

  QCoreApplication::instance()->installNativeEventFilter(this);
  QCoreApplication::instance()->installEventFilter(this);
  return true;
}

void X11Tastatur::wiederholungSetzen(bool erkennbar) {
  constexpr std::uint32_t flagge = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
  xcb_xkb_per_client_flags_reply_t* antwort =
      xcb_xkb_per_client_flags_reply(verbindung,
                                     xcb_xkb_per_client_flags(verbindung, XCB_XKB_ID_USE_CORE_KBD, flagge,
                                                              erkennbar ? flagge : 0, 0, 0, 0),
                                     nullptr);
  if (antwort) wiederholungErkannt = antwort->value & flagge;
  std::free(antwort);
}

void X11Tastatur::karteLaden() {
  karteVeraltet = false;
  xkb_state_unref(zustand);
  xkb_keymap_unref(karte);
  zustand = nullptr;
  karte = nullptr;
  const std::int32_t geraet = xkb_x11_get_core_keyboard_device_id(verbindung);
  if (geraet < 0) return;
  karte = xkb_x11_keymap_new_from_device(kontext, verbindung, geraet, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (karte) zustand = xkb_state_new(karte);
}

bool X11Tastatur::kennt(const QKeyEvent& ev) {
  if (ev.nativeScanCode() == 0 || ev.nativeScanCode() > 255) return false;
  if (karteVeraltet) karteLaden();
  return zustand != nullptr;
}

std::optional<std::string> X11Tastatur::name(const QKeyEvent& ev) {
  // The event's state carries the layout in force (the XKB group) in bits 13 and 14.
  const auto gruppe = static_cast<xkb_layout_index_t>((ev.nativeModifiers() >> 13) & 3);
  xkb_state_update_mask(zustand, 0, 0, 0, 0, 0, gruppe);
  return benennen(karte, ev.nativeScanCode(), xkb_state_key_get_layout(zustand, ev.nativeScanCode()));
}

// A key event that Qt made of none of the server's presses (a synthesized
// one) is a repeat if its maker says so.
std::optional<bool> X11Tastatur::wiederholt(const QKeyEvent& ev) {
  if (!wiederholungErkannt || !zugestellt || zugestellt->keycode != ev.nativeScanCode() ||
      zugestellt->zeit != static_cast<xcb_timestamp_t>(ev.timestamp()))
    return std::nullopt;
  return zugestellt->wiederholt;
}

void X11Tastatur::gedrueckt(xcb_keycode_t keycode, xcb_timestamp_t zeit) {
  drucke.push_back({keycode, zeit, unten.test(keycode)});
  unten.set(keycode);
}

// Qt delivers the key events of the server's presses in their order, each
// first to its window and from there to a widget. The presses before the one
// delivered had no key event (a shortcut took it, or no window could have
// it), and none will come.
bool X11Tastatur::eventFilter(QObject* ziel, QEvent* ev) {
  if (ev->type() != QEvent::KeyPress || !ev->spontaneous() || !ziel->isWindowType()) return false;
  const auto* taste = static_cast<const QKeyEvent*>(ev);
  zugestellt.reset();
  for (auto druck = drucke.begin(); druck != drucke.end(); ++druck) {
    if (druck->keycode != taste->nativeScanCode() || druck->zeit != static_cast<xcb_timestamp_t>(taste->timestamp()))
      continue;
    zugestellt = *druck;
    drucke.erase(drucke.begin(), druck + 1);
    break;
  }
  return false;
}

// Sees every event of Qt's connection before Qt handles it, and lets each pass.
bool X11Tastatur::nativeEventFilter(const QByteArray& typ, void* nachricht, qintptr*) {
  if (typ != "xcb_generic_event_t") return false;
  const auto* ev = static_cast<const xcb_generic_event_t*>(nachricht);
  const std::uint8_t art = ev->response_type & 0x7f;
  if (art == XCB_KEY_PRESS) {
    const auto* taste = reinterpret_cast<const xcb_key_press_event_t*>(ev);
    gedrueckt(taste->detail, taste->time);
  } else if (art == XCB_KEY_RELEASE) {
    unten.reset(reinterpret_cast<const xcb_key_release_event_t*>(ev)->detail);
  } else if (art == XCB_FOCUS_OUT) {
    unten.reset();
  } else if (art == xkbEreignis) {
    const std::uint8_t xkbArt = reinterpret_cast<const xcb_xkb_map_notify_event_t*>(ev)->xkbType;
    if (xkbArt == XCB_XKB_NEW_KEYBOARD_NOTIFY || xkbArt == XCB_XKB_MAP_NOTIFY) karteVeraltet = true;
  }
  return false;
}

}  // namespace

std::shared_ptr<Tastaturquelle> x11Tastatur() { return X11Tastatur::oeffnen(); }

}  // namespace zeichenpult
