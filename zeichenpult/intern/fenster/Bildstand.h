#pragma once

#include "zeichenpult/intern/bild/Abbildung.h"
#include "zeichenpult/intern/bild/Bereich.h"
#include "zeichenpult/intern/bild/Bildaufnahme.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace zeichenpult {

class Malflaeche;

// What one device image of a surface shows: which picture, at which size
// and zoom. The image's owner keeps one beside the image. At each frame it
// asks folgen() which device pixels the surface's picture has changed since
// the last frame and has those drawn (zeichne), wherever the image lies:
// in a cached image or straight in a window's backing store. A stand knows
// nothing of the image's pixels: an image that lost them (a new one) is
// drawn whole again. Used on one thread; the surface may change meanwhile.
class Bildstand {
public:
  // Takes the surface's picture as it is now for an image of w x h device
  // pixels and answers the device rectangle that shows what changed: the
  // whole image the first time and after a change of size or zoom, nothing
  // when the picture is the same or its change shows on no device pixel.
  Bereich folgen(const Malflaeche& mal, int w, int h);
  // The same for an image that is about to be drawn whole: takes the
  // picture without comparing it with the one taken last.
  void uebernehmen(const Malflaeche& mal, int w, int h);
  // Draws device pixels `bereich` of the picture taken last; `ziel` is where
  // device pixel (bereich.x0, bereich.y0) goes, rows `zeilenabstand` bytes
  // apart, black and white given as the image's pixel values. The part of
  // `bereich` outside the image is left alone.
  void zeichne(std::uint32_t* ziel, std::ptrdiff_t zeilenabstand, Bereich bereich, std::uint32_t schwarz,
               std::uint32_t weiss) const;

  std::uint64_t Generation() const { return bild.Generation; }  // of the picture taken last; 0: none
  Bereich Ganz() const { return {0, 0, breite, hoehe}; }        // the whole image

private:
  bool neueKarte(int w, int h, float zoom);  // for another size or zoom; true when one was made

  Bildaufnahme bild;
  std::shared_ptr<const Abbildung> karte;
  int breite = 0;
  int hoehe = 0;
};

}  // namespace zeichenpult
