#include "zeichenpult/plattform/Bildschirmskala.h"
#ifdef ZEICHENPULT_WAYLAND
#include "zeichenpult/plattform/Bildschirmskala_wayland.h"
#endif

namespace zeichenpult::plattform {

// No display query on this system but, where built, Wayland's: otherwise the
// toolkit keeps its own scale.
std::optional<float> anzeigeverhaeltnis() {
#ifdef ZEICHENPULT_WAYLAND
  if (waylandGewaehlt()) return waylandverhaeltnis();
#endif
  return std::nullopt;
}

// The query holds nothing open that the toolkit would need.
void mitAnzeigeverhaeltnis(const std::function<void(std::optional<float>)>& start) { start(anzeigeverhaeltnis()); }

}  // namespace zeichenpult::plattform
