#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zeichenpult {

// A black-and-white picture as a file, written without any toolkit: PNG (one
// bit per pixel, grey) or binary PBM. Pixels come one byte each, row after
// row, 0 for black and anything else for white. Any thread.
struct Bilddatei {
  int Breite = 0;
  int Hoehe = 0;
  std::vector<std::uint8_t> Pixel;  // Breite * Hoehe bytes, rows from the top

  std::vector<std::uint8_t> png() const;
  std::vector<std::uint8_t> pbm() const;

  // PBM when the name ends in ".pbm" (any case), else PNG. Writes a file
  // beside pfad and renames it to pfad, so pfad is either left as it was or
  // replaced by the complete picture. True when it worked.
  bool speichern(const std::string& pfad) const;
};

}  // namespace zeichenpult
