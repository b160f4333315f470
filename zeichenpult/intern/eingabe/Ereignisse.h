#pragma once

#include <string>

namespace zeichenpult {

// The board's own event records, filled in by the window layer. Positions are
// relative to the surface's top-left corner, in toolkit units.

struct Zeigerereignis {  // a tap
  float X = 0;
  float Y = 0;
  bool NachZug = false;  // the surface was dragged between the tap's press and release
};

struct Ziehereignis {  // one step of a drag: the position after the movement
  float X = 0;
  float Y = 0;
  bool AmDruck = false;  // the drag's first step after a press over the surface, which was at:
  float DruckX = 0;
  float DruckY = 0;
};

// Where the pointer is now, after a movement, a press or a release.
struct Zeigerbewegung {
  float X = 0;
  float Y = 0;
  bool Ueber = false;      // over the surface's image
  bool Gedrueckt = false;  // the primary button is down
};

struct Tastenereignis {  // a key press or release, by its key name
  std::string Name;
};

struct Scrollereignis {  // positive DY: the wheel turned away from the user
  float DX = 0;
  float DY = 0;
};

}  // namespace zeichenpult
