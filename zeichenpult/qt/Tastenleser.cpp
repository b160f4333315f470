#include "zeichenpult/qt/Tastenleser.h"

#include "zeichenpult/Tastenname.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

#include <bitset>
#include <cstdlib>
#include <deque>

#ifdef ZEICHENPULT_XKB
#include <xcb/xcb.h>
// The XKB protocol header names a field "explicit", a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>
#endif

#ifdef ZEICHENPULT_WAYLAND
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstring>
#endif

namespace zeichenpult {

// A platform's keymap and key state.
class Tastaturquelle {
public:
  virtual ~Tastaturquelle() = default;
  virtual bool kennt(const QKeyEvent& ev) = 0;                     // the key can be named from the keymap
  virtual std::optional<std::string> name(const QKeyEvent& ev) = 0;  // only for a key it knows
  virtual std::optional<bool> wiederholt(const QKeyEvent& ev) = 0;   // none where it cannot tell
};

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
    const auto keysym = ev.nativeVirtualKey();
    return keysym == 0xffe2 || keysym == 0xffe4 || keysym == 0xffe8 || keysym == 0xffea || keysym == 0xffec;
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
    case Qt::Key_Shift: return rechts ? 0xffe2 : 0xffe1;
    case Qt::Key_Control: return rechts ? 0xffe4 : 0xffe3;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return rechts ? 0xffea : 0xffe9;
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return rechts ? 0xffec : 0xffeb;
    case Qt::Key_Super_R: return 0xffec;
    case Qt::Key_Menu: return 0xff67;
    case Qt::Key_Print: return 0xff61;
    case Qt::Key_CapsLock: return 0xffe5;
    default: break;
  }
  if (ev.key() >= Qt::Key_F1 && ev.key() <= Qt::Key_F12)
    return 0xffbe + static_cast<std::uint32_t>(ev.key() - Qt::Key_F1);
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

#ifdef ZEICHENPULT_XKB

// A key by its key name and its base-level keysym in the layout that zustand
// puts it in.
std::optional<std::string> benennen(xkb_keymap* karte, xkb_state* zustand, xkb_keycode_t keycode) {
  const xkb_layout_index_t layout = xkb_state_key_get_layout(zustand, keycode);
  const xkb_keysym_t* syms = nullptr;
  const bool belegt =
      layout != XKB_LAYOUT_INVALID && xkb_keymap_key_get_syms_by_level(karte, keycode, layout, 0, &syms) > 0;
  const char* code = xkb_keymap_key_get_name(karte, keycode);
  return tastenname(belegt ? syms[0] : 0, code ? code : "");
}

// The X server's keyboard, one per application. The keymap is compiled once
// and again after the server reports a new keyboard or a changed map. With
// detectable auto-repeat the server sends a held key's repeats as presses with
// no release between, so a press of a key that is down is a repeat, however
// late the events are handled. Which keys are down comes from the server's key
// events as Qt receives them, and is forgotten when the window loses the
// focus, since the releases then go elsewhere.
class X11Tastatur : public Tastaturquelle, public QAbstractNativeEventFilter {
public:
  static std::shared_ptr<X11Tastatur> oeffnen();  // none where Qt runs on no X server
  ~X11Tastatur() override;

  bool kennt(const QKeyEvent& ev) override;
  std::optional<std::string> name(const QKeyEvent& ev) override;
  std::optional<bool> wiederholt(const QKeyEvent& ev) override;
  bool nativeEventFilter(const QByteArray& typ, void* nachricht, qintptr* ergebnis) override;

private:
  struct Druck {
    xcb_keycode_t keycode;
    xcb_timestamp_t zeit;
    bool wiederholt;
  };
  static constexpr std::size_t gemerkteDrucke = 64;

  X11Tastatur() = default;
  bool einrichten(xcb_connection_t* c);
  void karteLaden();
  void gedrueckt(xcb_keycode_t keycode, xcb_timestamp_t zeit);

  xcb_connection_t* verbindung = nullptr;
  xkb_context* kontext = nullptr;
  xkb_keymap* karte = nullptr;
  xkb_state* zustand = nullptr;      // only the layout that a key is looked up in
  std::uint8_t xkbEreignis = 0;      // the XKB extension's event code
  bool karteVeraltet = true;
  bool wiederholungErkannt = false;  // the server sends no release between repeats
  std::bitset<256> unten;            // the keys down
  std::deque<Druck> drucke;          // the latest presses, until Qt's key events for them come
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
  if (auto* anwendung = QCoreApplication::instance()) anwendung->removeNativeEventFilter(this);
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

  constexpr std::uint32_t erkennbar = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
  xcb_xkb_per_client_flags_reply_t* antwort = xcb_xkb_per_client_flags_reply(
      c, xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, erkennbar, erkennbar, 0, 0, 0), nullptr);
  wiederholungErkannt = antwort && (antwort->value & erkennbar);
  std::free(antwort);

  QCoreApplication::instance()->installNativeEventFilter(this);
  return true;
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
  return benennen(karte, zustand, ev.nativeScanCode());
}

std::optional<bool> X11Tastatur::wiederholt(const QKeyEvent& ev) {
  if (!wiederholungErkannt) return std::nullopt;
  for (auto druck = drucke.begin(); druck != drucke.end(); ++druck) {
    if (druck->keycode != ev.nativeScanCode() || druck->zeit != static_cast<xcb_timestamp_t>(ev.timestamp())) continue;
    const bool ergebnis = druck->wiederholt;
    drucke.erase(drucke.begin(), druck + 1);
    return ergebnis;
  }
  return std::nullopt;
}

void X11Tastatur::gedrueckt(xcb_keycode_t keycode, xcb_timestamp_t zeit) {
  drucke.push_back({keycode, zeit, unten.test(keycode)});
  if (drucke.size() > gemerkteDrucke) drucke.pop_front();
  unten.set(keycode);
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

#endif

#ifdef ZEICHENPULT_WAYLAND

// The Wayland compositor's keymap for the seat, read on a connection of its
// own, since Qt keeps its keymap to itself. The compositor sends the keymap
// when the keyboard object is made and again whenever it changes; those
// events wait on this connection until the next key is named. Qt passes the
// xkb keycode as the native scan code, but not the layout in force (the
// group): keys are looked up in the keymap's first layout. Qt makes a held
// key's repeats itself and marks them, so its own flag is exact here. One per
// application.
class WaylandTastatur : public Tastaturquelle {
public:
  static std::shared_ptr<WaylandTastatur> oeffnen();  // none where Qt runs on no Wayland compositor
  ~WaylandTastatur() override;

  bool kennt(const QKeyEvent& ev) override;
  std::optional<std::string> name(const QKeyEvent& ev) override;
  std::optional<bool> wiederholt(const QKeyEvent&) override { return std::nullopt; }

private:
  WaylandTastatur() = default;
  bool einrichten();
  void abholen();  // handles what the compositor sent meanwhile, without waiting
  void karteLesen(std::int32_t datei, std::uint32_t groesse);

  static const wl_registry_listener verzeichnisHoerer;
  static const wl_seat_listener sitzHoerer;
  static const wl_keyboard_listener tastaturHoerer;

  wl_display* anzeige = nullptr;
  wl_registry* verzeichnis = nullptr;
  wl_seat* sitz = nullptr;
  wl_keyboard* tastatur = nullptr;
  xkb_context* kontext = nullptr;
  xkb_keymap* karte = nullptr;
  xkb_state* zustand = nullptr;  // the first layout
};

const wl_registry_listener WaylandTastatur::verzeichnisHoerer = {
    [](void* daten, wl_registry* verzeichnis, std::uint32_t name, const char* schnittstelle, std::uint32_t) {
      auto* selbst = static_cast<WaylandTastatur*>(daten);
      if (selbst->sitz || std::strcmp(schnittstelle, wl_seat_interface.name) != 0) return;
      selbst->sitz = static_cast<wl_seat*>(wl_registry_bind(verzeichnis, name, &wl_seat_interface, 1));
      wl_seat_add_listener(selbst->sitz, &sitzHoerer, selbst);
    },
    [](void*, wl_registry*, std::uint32_t) {},
};

const wl_seat_listener WaylandTastatur::sitzHoerer = {
    [](void* daten, wl_seat* sitz, std::uint32_t faehigkeiten) {
      auto* selbst = static_cast<WaylandTastatur*>(daten);
      if (selbst->tastatur || !(faehigkeiten & WL_SEAT_CAPABILITY_KEYBOARD)) return;
      selbst->tastatur = wl_seat_get_keyboard(sitz);
      wl_keyboard_add_listener(selbst->tastatur, &tastaturHoerer, selbst);
    },
    [](void*, wl_seat*, const char*) {},
};

// Only the keymap matters: this connection has no surface, so no key reaches it.
const wl_keyboard_listener WaylandTastatur::tastaturHoerer = {
    [](void* daten, wl_keyboard*, std::uint32_t format, std::int32_t datei, std::uint32_t groesse) {
      if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) static_cast<WaylandTastatur*>(daten)->karteLesen(datei, groesse);
      close(datei);
    },
    [](void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {},
    [](void*, wl_keyboard*, std::uint32_t, wl_surface*) {},
    [](void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {},
    [](void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {},
    [](void*, wl_keyboard*, std::int32_t, std::int32_t) {},
};

std::shared_ptr<WaylandTastatur> WaylandTastatur::oeffnen() {
  static std::weak_ptr<WaylandTastatur> offen;
  if (auto da = offen.lock()) return da;
  if (!aufPlattform({"wayland"})) return nullptr;
  std::shared_ptr<WaylandTastatur> neu(new WaylandTastatur);
  if (!neu->einrichten()) return nullptr;
  offen = neu;
  return neu;
}

WaylandTastatur::~WaylandTastatur() {
  xkb_state_unref(zustand);
  xkb_keymap_unref(karte);
  xkb_context_unref(kontext);
  if (tastatur) wl_keyboard_destroy(tastatur);
  if (sitz) wl_seat_destroy(sitz);
  if (verzeichnis) wl_registry_destroy(verzeichnis);
  if (anzeige) wl_display_disconnect(anzeige);
}

bool WaylandTastatur::einrichten() {
  kontext = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  anzeige = wl_display_connect(nullptr);
  if (!kontext || !anzeige) return false;
  verzeichnis = wl_display_get_registry(anzeige);
  wl_registry_add_listener(verzeichnis, &verzeichnisHoerer, this);
  // The seat, then its capabilities, then the keymap: one round trip each.
  for (int i = 0; i < 3 && !karte; ++i)
    if (wl_display_roundtrip(anzeige) < 0) return false;
  return true;
}

void WaylandTastatur::karteLesen(std::int32_t datei, std::uint32_t groesse) {
  void* text = mmap(nullptr, groesse, PROT_READ, MAP_PRIVATE, datei, 0);
  if (text == MAP_FAILED) return;
  const auto* zeichen = static_cast<const char*>(text);
  xkb_keymap* neu =
      xkb_keymap_new_from_buffer(kontext, zeichen, strnlen(zeichen, groesse), XKB_KEYMAP_FORMAT_TEXT_V1,
                                 XKB_KEYMAP_COMPILE_NO_FLAGS);
  munmap(text, groesse);
  if (!neu) return;
  xkb_state_unref(zustand);
  xkb_keymap_unref(karte);
  karte = neu;
  zustand = xkb_state_new(karte);
}

void WaylandTastatur::abholen() {
  while (wl_display_prepare_read(anzeige) != 0) wl_display_dispatch_pending(anzeige);
  wl_display_flush(anzeige);
  pollfd bereit{wl_display_get_fd(anzeige), POLLIN, 0};
  if (poll(&bereit, 1, 0) > 0)
    wl_display_read_events(anzeige);
  else
    wl_display_cancel_read(anzeige);
  wl_display_dispatch_pending(anzeige);
}

bool WaylandTastatur::kennt(const QKeyEvent& ev) {
  if (ev.nativeScanCode() == 0) return false;
  abholen();
  return zustand != nullptr;
}

std::optional<std::string> WaylandTastatur::name(const QKeyEvent& ev) {
  return benennen(karte, zustand, ev.nativeScanCode());
}

#endif

std::shared_ptr<Tastaturquelle> tastaturOeffnen() {
#ifdef ZEICHENPULT_XKB
  if (auto x11 = X11Tastatur::oeffnen()) return x11;
#endif
#ifdef ZEICHENPULT_WAYLAND
  if (auto wayland = WaylandTastatur::oeffnen()) return wayland;
#endif
  return nullptr;
}

}  // namespace

Tastenleser::Tastenleser() : quelle(tastaturOeffnen()) {}

Tastenleser::~Tastenleser() = default;

std::optional<std::string> Tastenleser::name(const QKeyEvent& ev) const {
  if (quelle && quelle->kennt(ev)) return quelle->name(ev);
  return nachQtCode(ev);
}

bool Tastenleser::wiederholt(const QKeyEvent& ev) const {
  if (quelle)
    if (const auto w = quelle->wiederholt(ev)) return *w;
  return ev.isAutoRepeat();
}

}  // namespace zeichenpult
