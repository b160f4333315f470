#pragma once

#include "zeichenpult/intern/bild/Bilddatei.h"
#include "zeichenpult/intern/bild/Bitbild.h"

#include <string>

namespace zeichenpult {

class Malflaeche;

// The surface's picture as the window shows it at zoom 1, frame included:
// 400 x 500 pixels, whatever zoom the surface has, packed as a file keeps
// it; brettbild is the same a byte a pixel. Any thread.
Bitbild brettBitbild(const Malflaeche& mal);
Bilddatei brettbild(const Malflaeche& mal);

// Saves that picture (see Bilddatei::speichern) under a Speicherwache, so a
// save that has begun completes also when the program ends; a failed save
// names the path and the reason in one line on standard error. Any thread.
bool brettSpeichern(const Malflaeche& mal, const std::string& pfad);

}  // namespace zeichenpult
