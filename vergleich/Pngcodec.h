#pragma once

#include "vergleich/Bildleser.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vergleich {

// PNG through the platform's own well-kept codec: libpng, or on Windows the
// Windows Imaging Component. One source per platform; CMake picks it. Any
// thread.

// Reads any PNG as black and white: black where the grey value is below 128,
// transparency composed onto white. Sizes beyond GroesseFalsch are refused
// before the pixels are decoded. Fehler begins with "kein lesbares PNG" when
// the header cannot be read, and with "PNG unvollständig oder kaputt" when
// the pixels cannot.
Gelesen PngLesen(std::string_view bytes);

// Writes an 8-bit RGB PNG of breite * hoehe pixels, three bytes each, rows
// from the top. Empty when it worked, else why not (German).
std::string PngSchreiben(const std::string& pfad, int breite, int hoehe, const std::vector<std::uint8_t>& rgb);

}  // namespace vergleich
