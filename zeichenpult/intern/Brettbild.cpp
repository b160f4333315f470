#include "zeichenpult/intern/Brettbild.h"

#include "zeichenpult/Matrix.h"
#include "zeichenpult/intern/Malflaeche.h"

namespace zeichenpult {

Bilddatei brettbild(const Malflaeche& mal) {
  Bilddatei bild{static_cast<int>(Breite), static_cast<int>(Hoehe), std::vector<std::uint8_t>(Breite * Hoehe)};
  mal.zeichneBild(bild.Pixel.data(), bild.Breite, bild.Hoehe, bild.Breite, 1.0f);
  return bild;
}

}  // namespace zeichenpult
