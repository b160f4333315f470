#pragma once

#include "zeichenpult/system/Schwarzweissbild.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zeichenpult {

// The outcome of reading one picture: the picture, or why there is none.
struct Gelesen {
  std::optional<Schwarzweissbild> Bild;
  std::string Fehler;  // German, without the file's name; empty when Bild is set
};

// Reads a black-and-white picture from a PNG or a PBM, told apart by the
// content, not by the name: PNG through the platform's codec (Pngleser),
// any PNG, each pixel by Pixelwert's rule in the file's own scale; PBM as P4
// (the board's form) and P1. A file is read only when it is a regular one
// (Eingabedatei), so a FIFO never makes it wait. Pictures of more than
// GroesstePixelzahl pixels are refused. Free of the compare program: the
// one reader of these pictures. Any thread.
inline constexpr std::int64_t GroesstePixelzahl = 100'000'000;
Gelesen BildLesen(const std::string& pfad);
Gelesen BildAusBytes(std::string_view bytes);

// Why a picture of this width and height is refused (both must be positive,
// and the pixels no more than GroesstePixelzahl), or nothing when it is not.
std::optional<std::string> GroesseFalsch(std::int64_t breite, std::int64_t hoehe);

}  // namespace zeichenpult
