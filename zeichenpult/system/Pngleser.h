#pragma once

#include "zeichenpult/system/Bildleser.h"

#include <string_view>

namespace zeichenpult {

// PNG through the platform's own well-kept codec: libpng, or on Windows the
// Windows Imaging Component. One source per platform; CMake picks it. Any
// thread.

// Reads any PNG as black and white by Pixelwert's rule, each pixel as the
// file stores it (gAMA, cHRM, sRGB and iCCP are not applied). Sizes beyond
// GroesseFalsch are refused before the pixels are decoded. Fehler begins
// with "kein lesbares PNG" when the header cannot be read, and with "PNG
// unvollständig oder kaputt" when the pixels cannot.
Gelesen PngLesen(std::string_view bytes);

}  // namespace zeichenpult
