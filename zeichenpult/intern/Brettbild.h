#pragma once

#include "zeichenpult/intern/Bilddatei.h"

namespace zeichenpult {

class Malflaeche;

// The surface's picture as the window shows it at zoom 1, frame included:
// 400 x 500 pixels, whatever zoom the surface has. Any thread.
Bilddatei brettbild(const Malflaeche& mal);

}  // namespace zeichenpult
