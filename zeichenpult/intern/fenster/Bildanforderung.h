#pragma once

#include "zeichenpult/intern/flaeche/Raster.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace zeichenpult {

// A window layer's image as the surface sees it (see Raster): however many
// refresh requests arrive, from any thread, each frame costs one wake-up of
// the window's thread, until the image acknowledges it as its regeneration
// begins; when the frame begins, Bildtakt says. The surface holds it, so it
// outlives the image: after loesen a request wakes nothing.
class Bildanforderung : public Raster {
public:
  // wecken posts a call to the window's thread and returns at once.
  explicit Bildanforderung(std::function<void()> wecken);

  void Refresh() override;  // any thread
  // The window's thread, as a regeneration begins: a request from here on may
  // see a change that this regeneration misses, so it wakes the thread again.
  void quittieren();
  void loesen();  // the window's thread, before the image goes

private:
  std::mutex weckenSperre;  // guards wecken against the image's end
  std::function<void()> wecken;
  std::atomic<bool> angefordert{false};
};

}  // namespace zeichenpult
