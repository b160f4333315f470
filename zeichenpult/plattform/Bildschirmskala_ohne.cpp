#include "zeichenpult/plattform/Bildschirmskala.h"

namespace zeichenpult::plattform {

// No display query on this system: the toolkit keeps its own scale.
std::optional<float> anzeigeverhaeltnis() { return std::nullopt; }

}  // namespace zeichenpult::plattform
