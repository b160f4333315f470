#include "zeichenpult/plattform/Bildschirmskala.h"
#ifdef ZEICHENPULT_WAYLAND
#include "zeichenpult/plattform/Bildschirmskala_wayland.h"
#endif

#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace zeichenpult::plattform {
namespace {

struct Schliesser {
  void operator()(Display* d) const { XCloseDisplay(d); }
};

// The first CRTC's current mode height, else the whole screen's height.
int ersteAnzeigeHoehe(Display* anzeige) {
  const Window wurzel = DefaultRootWindow(anzeige);
  int hoehe = 0;
  if (XRRScreenResources* res = XRRGetScreenResourcesCurrent(anzeige, wurzel)) {
    for (int i = 0; i < res->ncrtc && hoehe == 0; ++i)
      if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(anzeige, res, res->crtcs[i])) {
        if (crtc->mode != None) hoehe = static_cast<int>(crtc->height);
        XRRFreeCrtcInfo(crtc);
      }
    XRRFreeScreenResources(res);
  }
  return hoehe > 0 ? hoehe : DisplayHeight(anzeige, DefaultScreen(anzeige));
}

// X11 has no scaled view of the screen; the toolkit scales by the Xft.dpi
// resource instead. A program unaware of that scaling would see the physical
// height divided by dpi / 96.
double skalierung(Display* anzeige) {
  const char* ressourcen = XResourceManagerString(anzeige);
  if (!ressourcen) return 1.0;
  XrmInitialize();
  XrmDatabase db = XrmGetStringDatabase(ressourcen);
  double s = 1.0;
  char* typ = nullptr;
  XrmValue wert;
  if (db && XrmGetResource(db, "Xft.dpi", "Xft.Dpi", &typ, &wert) && wert.addr) {
    // Read free of the locale: a client may have set one that wants a comma.
    std::string_view text(wert.addr, wert.size > 0 ? wert.size - 1 : 0);
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    double dpi = 0;
    std::from_chars(text.data(), text.data() + text.size(), dpi);
    if (dpi > 0) s = dpi / 96.0;
  }
  if (db) XrmDestroyDatabase(db);
  return s;
}

// The display that DISPLAY names, closed when the pointer goes.
std::unique_ptr<Display, Schliesser> oeffnen() {
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) return nullptr;
  return std::unique_ptr<Display, Schliesser>(XOpenDisplay(name));
}

// The ratio on that display; none without a sane one.
std::optional<float> verhaeltnisAuf(Display* anzeige) {
  const int screenY = ersteAnzeigeHoehe(anzeige);
  const long realY = std::lround(screenY / skalierung(anzeige));
  const float ry = static_cast<float>(realY) / static_cast<float>(screenY);
  if (screenY <= 0 || realY <= 0 || !std::isfinite(ry)) return std::nullopt;
  return ry;
}

}  // namespace

void mitAnzeigeverhaeltnis(const std::function<void(std::optional<float>)>& start) {
#ifdef ZEICHENPULT_WAYLAND
  // A window shown through a compositor takes the output's scale, not X11's
  // resources; a compositor does not reset when its clients leave.
  if (waylandGewaehlt())
    if (const auto verhaeltnis = waylandverhaeltnis()) {
      start(verhaeltnis);
      return;
    }
#endif
  const auto anzeige = oeffnen();
  start(anzeige ? verhaeltnisAuf(anzeige.get()) : std::nullopt);
}

std::optional<float> anzeigeverhaeltnis() {
  std::optional<float> ergebnis;
  mitAnzeigeverhaeltnis([&ergebnis](std::optional<float> verhaeltnis) { ergebnis = verhaeltnis; });
  return ergebnis;
}

}  // namespace zeichenpult::plattform
