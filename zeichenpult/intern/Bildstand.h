#pragma once

#include <cstdint>
#include <memory>

namespace zeichenpult {

class Abbildung;

// What one device image shows: the surface's picture of which generation,
// at the size and zoom of which device-to-board map. The image's owner keeps
// it beside the image and hands it to every regeneration (Malflaeche::
// zeichneBild), which then redraws nothing when nothing changed, draws what
// lies beyond the board only when size or zoom changed, and keeps the map
// while they stay. A new image, or one whose pixels were written elsewhere,
// starts with a fresh Bildstand. Copying one is cheap: copies share the map.
struct Bildstand {
  std::uint64_t Generation = 0;          // 0: the image shows nothing yet
  std::shared_ptr<const Abbildung> Karte;  // of the size and zoom it shows
};

}  // namespace zeichenpult
