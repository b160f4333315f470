#pragma once

#include "zeichenpult/system/Schwarzweissbild.h"

#include <cstdint>
#include <string>

namespace vergleich {

// The difference of two pictures of one size, pixel by pixel: how many
// differ, which way, the first one (smallest y, then smallest x) and the
// smallest rectangle that holds them all (edges inclusive). A plain value.
struct Bildvergleich {
  // Throws std::invalid_argument when the sizes differ.
  static Bildvergleich Vergleichen(const zeichenpult::Schwarzweissbild& erwartet,
                                   const zeichenpult::Schwarzweissbild& ist);

  bool Gleich() const { return Verschieden == 0; }
  std::string Bericht() const;  // one German line, with its line end
  std::string Json() const;     // one JSON object on one line, with its line end

  int Breite = 0;
  int Hoehe = 0;
  std::int64_t Verschieden = 0;
  std::int64_t NurErwartet = 0;  // black in the expected picture only
  std::int64_t NurIst = 0;       // black in the actual picture only
  // Only when some pixel differs:
  int ErstesX = 0, ErstesY = 0;
  int BereichX0 = 0, BereichY0 = 0, BereichX1 = 0, BereichY1 = 0;
};

}  // namespace vergleich
