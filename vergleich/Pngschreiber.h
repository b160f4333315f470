#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vergleich {

// An 8-bit RGB PNG of breite * hoehe pixels, three bytes each in rgb, rows
// from the top, made in memory by the platform's own codec: libpng, or on
// Windows the Windows Imaging Component. One source per platform; CMake
// picks it. Answers an empty text and the file's bytes in png, or why not
// (German). Any thread.
std::string PngKodieren(int breite, int hoehe, const std::vector<std::uint8_t>& rgb, std::vector<std::uint8_t>& png);

}  // namespace vergleich
