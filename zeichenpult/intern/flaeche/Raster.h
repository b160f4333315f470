#pragma once

namespace zeichenpult {

// The window layer's image of a surface, as the surface sees it. Refresh may
// be called from any thread at any time, also after the window has closed, and
// must return at once: the image is regenerated later, requests coalescing.
class Raster {
public:
  virtual ~Raster() = default;

  virtual void Refresh() = 0;
};

}  // namespace zeichenpult
