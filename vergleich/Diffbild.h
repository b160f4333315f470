#pragma once

#include "zeichenpult/system/Schwarzweissbild.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vergleich {

// Three panels side by side, Trennbreite grey columns apart: the expected
// picture, the actual one, and their difference in the colours below. RGB,
// three bytes a pixel, rows from the top. A plain value; any thread.
struct Diffbild {
  struct Farbe {
    std::uint8_t R, G, B;
    bool operator==(const Farbe&) const = default;
  };
  static constexpr int Trennbreite = 4;
  static constexpr Farbe Weiss{255, 255, 255};
  static constexpr Farbe Schwarz{0, 0, 0};
  static constexpr Farbe Trenner{128, 128, 128};  // the columns between the panels
  static constexpr Farbe Beide{200, 200, 200};    // black in both pictures
  static constexpr Farbe Fehlt{220, 0, 0};        // black only in the expected picture
  static constexpr Farbe Zuviel{0, 90, 255};      // black only in the actual picture

  // Both pictures of one size; throws std::invalid_argument otherwise.
  static Diffbild Aus(const zeichenpult::Schwarzweissbild& erwartet, const zeichenpult::Schwarzweissbild& ist);

  Farbe An(int x, int y) const;
  // Writes an 8-bit RGB PNG, made by the platform's codec (Pngschreiber), as
  // the board saves its pictures: into a new file that then replaces the
  // target at once, through links; a folder, FIFO or device, or a file this
  // process may not write, is refused. Empty when it worked, else why not
  // (German, beginning "lässt sich nicht schreiben").
  std::string Schreiben(const std::string& pfad) const;

  int Breite = 0;
  int Hoehe = 0;
  std::vector<std::uint8_t> Rgb;  // Breite * Hoehe * 3 bytes
};

}  // namespace vergleich
