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
// names the path and the reason in one line on standard error. With a
// faktor, each pixel a faktor x faktor block; a faktor that is no whole
// number from 1 to GroessterFaktor is refused so, nothing written. Any thread.
inline constexpr int GroessterFaktor = 16;
bool brettSpeichern(const Malflaeche& mal, const std::string& pfad, double faktor = 1);

// Each pixel of bild a faktor x faktor block (faktor >= 1).
Bitbild vergroessert(const Bitbild& bild, int faktor);

}  // namespace zeichenpult
