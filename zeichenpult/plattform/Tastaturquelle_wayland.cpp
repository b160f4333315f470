#include "zeichenpult/plattform/Tastaturquelle.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <cstring>

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

namespace zeichenpult {
namespace {

// The Wayland compositor's keymap for the seat, read on a connection of its
// own, since Qt keeps its keymap to itself. The compositor sends the keymap
// when the keyboard object is made and again whenever it changes; those
// events wait on this connection until the next key is named. Qt passes the
// xkb keycode as the native scan code and the keysym it found in the layout
// in force as the native virtual key, but not the layout itself: that is the
// first of the key's layouts that gives this keysym. Qt makes a held key's
// repeats itself and marks them, so its own flag is exact here. One per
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
  // The first of the key's layouts in which it gives keysym.
  std::optional<xkb_layout_index_t> layoutMit(xkb_keycode_t keycode, xkb_keysym_t keysym) const;

  static const wl_registry_listener verzeichnisHoerer;
  static const wl_seat_listener sitzHoerer;
  static const wl_keyboard_listener tastaturHoerer;

  wl_display* anzeige = nullptr;
  wl_registry* verzeichnis = nullptr;
  wl_seat* sitz = nullptr;
  wl_keyboard* tastatur = nullptr;
  xkb_context* kontext = nullptr;
  xkb_keymap* karte = nullptr;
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
  if (QGuiApplication::platformName() != QLatin1String("wayland")) return nullptr;
  std::shared_ptr<WaylandTastatur> neu(new WaylandTastatur);
  if (!neu->einrichten()) return nullptr;
  offen = neu;
  return neu;
}

WaylandTastatur::~WaylandTastatur() {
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
  xkb_keymap* neu = xkb_keymap_new_from_buffer(kontext, zeichen, strnlen(zeichen, groesse), XKB_KEYMAP_FORMAT_TEXT_V1,
                                               XKB_KEYMAP_COMPILE_NO_FLAGS);
  munmap(text, groesse);
  if (!neu) return;
  xkb_keymap_unref(karte);
  karte = neu;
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
  return karte != nullptr;
}

std::optional<xkb_layout_index_t> WaylandTastatur::layoutMit(xkb_keycode_t keycode, xkb_keysym_t keysym) const {
  const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(karte, keycode);
  for (xkb_layout_index_t layout = 0; layout < layouts; ++layout) {
    const xkb_level_index_t ebenen = xkb_keymap_num_levels_for_key(karte, keycode, layout);
    for (xkb_level_index_t ebene = 0; ebene < ebenen; ++ebene) {
      const xkb_keysym_t* syms = nullptr;
      const int anzahl = xkb_keymap_key_get_syms_by_level(karte, keycode, layout, ebene, &syms);
      for (int i = 0; i < anzahl; ++i)
        if (syms[i] == keysym) return layout;
    }
  }
  return std::nullopt;
}

std::optional<std::string> WaylandTastatur::name(const QKeyEvent& ev) {
  const xkb_keycode_t keycode = ev.nativeScanCode();
  const auto keysym = static_cast<xkb_keysym_t>(ev.nativeVirtualKey());
  auto layout = layoutMit(keycode, keysym);
  // A keymap that has the key give no such keysym is older than Qt's: after a
  // round trip every event the compositor sent before it is here, the new
  // keymap too.
  if (!layout && keysym != XKB_KEY_NoSymbol && wl_display_roundtrip(anzeige) >= 0) layout = layoutMit(keycode, keysym);
  return benennen(karte, keycode, layout.value_or(0));
}

}  // namespace

std::shared_ptr<Tastaturquelle> waylandTastatur() { return WaylandTastatur::oeffnen(); }

}  // namespace zeichenpult
