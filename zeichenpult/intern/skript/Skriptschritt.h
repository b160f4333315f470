#pragma once

#include <cstdint>
#include <string>

namespace zeichenpult {

// One line of an input script, checked: what it asks for and its numbers.
// Positions are device pixels of the board's image at the current zoom.
struct Skriptschritt {
  enum Art {
    Tippen,     // a primary press and release at (X1, Y1)
    Ziehen,     // press at (X1, Y1), Schritte moves ending at (X2, Y2), release
    Taste,      // press and release of the key named Text
    Halten,     // a press of the key named Text
    Loslassen,  // its release
    Rad,        // Schritte wheel steps over (X1, Y1): > 0 zooms in, < 0 out
    Zoom,       // Text typed into the zoom field, then Return
    Warten,     // the virtual clock runs Millisekunden
    Speichern,  // the picture saved to the file named Text
  };

  Art art = Tippen;
  std::int64_t zeile = 0;  // the line number in the script, from 1
  std::int64_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  std::int64_t Schritte = 0;
  std::int64_t Millisekunden = 0;
  std::string Text;

  bool operator==(const Skriptschritt&) const = default;
};

}  // namespace zeichenpult
