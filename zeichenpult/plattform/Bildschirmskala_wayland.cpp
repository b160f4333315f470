#include "zeichenpult/plattform/Bildschirmskala_wayland.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace zeichenpult::plattform {
namespace {

struct Trenner {
  void operator()(wl_display* d) const { wl_display_disconnect(d); }
};

// What the compositor tells about its first output.
struct ErsteAusgabe {
  wl_output* ausgabe = nullptr;
  std::int32_t skala = 1;  // an output that sends no scale has scale 1
};

void skalaGemeldet(void* daten, wl_output*, std::int32_t faktor) { static_cast<ErsteAusgabe*>(daten)->skala = faktor; }

// Only the scale matters here; the listener must still name every event.
const wl_output_listener ausgabeHoerer = {
    [](void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, const char*,
       const char*, std::int32_t) {},
    [](void*, wl_output*, std::uint32_t, std::int32_t, std::int32_t, std::int32_t) {},
    [](void*, wl_output*) {},
    skalaGemeldet,
    [](void*, wl_output*, const char*) {},
    [](void*, wl_output*, const char*) {},
};

void globalGemeldet(void* daten, wl_registry* register_, std::uint32_t name, const char* schnittstelle,
                    std::uint32_t version) {
  auto& erste = *static_cast<ErsteAusgabe*>(daten);
  // The scale event came with version 2 of the output.
  if (erste.ausgabe || version < 2 || std::strcmp(schnittstelle, wl_output_interface.name) != 0) return;
  erste.ausgabe = static_cast<wl_output*>(wl_registry_bind(register_, name, &wl_output_interface, 2));
  wl_output_add_listener(erste.ausgabe, &ausgabeHoerer, &erste);
}

const wl_registry_listener registerHoerer = {globalGemeldet, [](void*, wl_registry*, std::uint32_t) {}};

std::string_view umgebung(const char* name) {
  const char* wert = std::getenv(name);
  return wert ? wert : "";
}

}  // namespace

bool waylandGewaehlt() {
  const std::string_view plattformen = umgebung("QT_QPA_PLATFORM");
  if (!plattformen.empty()) return plattformen.substr(0, plattformen.find(';')).starts_with("wayland");
  return umgebung("XDG_SESSION_TYPE") == "wayland" || !umgebung("WAYLAND_DISPLAY").empty();
}

std::optional<float> waylandverhaeltnis() {
  // A connection handed over in WAYLAND_SOCKET can be taken only once, and it
  // belongs to the toolkit.
  if (!umgebung("WAYLAND_SOCKET").empty()) return std::nullopt;
  std::unique_ptr<wl_display, Trenner> anzeige(wl_display_connect(nullptr));
  if (!anzeige) return std::nullopt;
  ErsteAusgabe erste;
  wl_registry* register_ = wl_display_get_registry(anzeige.get());
  wl_registry_add_listener(register_, &registerHoerer, &erste);
  // The first round trip brings the globals, the second the output's state.
  const bool gelesen =
      wl_display_roundtrip(anzeige.get()) >= 0 && erste.ausgabe && wl_display_roundtrip(anzeige.get()) >= 0;
  if (erste.ausgabe) wl_output_destroy(erste.ausgabe);
  wl_registry_destroy(register_);
  if (!gelesen || erste.skala < 1) return std::nullopt;
  return 1.0f / static_cast<float>(erste.skala);
}

}  // namespace zeichenpult::plattform
