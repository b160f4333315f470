#pragma once

#include "zeichenpult/intern/bild/Bereich.h"

#include <cstdint>
#include <memory>

namespace zeichenpult {

class Zeilenbild;

// The surface's picture at one moment, as an image needs it: its generation,
// the zoom and the cells row by row. The cells are shared and never change,
// so an aufnahme may be read on any thread without the surface's lock.
struct Bildaufnahme {
  std::uint64_t Generation = 0;  // 0: no picture
  float Zoom = 1.0f;
  std::shared_ptr<const Zeilenbild> Bild;
  // The picture of generation Vorgaenger (0: none told) differs from this
  // one in the board pixels of Aenderung at most.
  std::uint64_t Vorgaenger = 0;
  Bereich Aenderung;
};

}  // namespace zeichenpult
