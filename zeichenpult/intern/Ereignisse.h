#pragma once

#include <string>

namespace zeichenpult {

// The board's own event records, filled in by the window layer. Positions are
// relative to the surface's top-left corner, in toolkit units.

struct Zeigerereignis {  // a tap
  float X = 0;
  float Y = 0;
};

struct Ziehereignis {  // one step of a drag: the position after the movement
  float X = 0;
  float Y = 0;
};

struct Tastenereignis {  // a key press, by its key name
  std::string Name;
};

struct Scrollereignis {  // positive DY: the wheel turned away from the user
  float DX = 0;
  float DY = 0;
};

}  // namespace zeichenpult
