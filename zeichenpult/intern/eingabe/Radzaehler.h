#pragma once

#include <cstdint>

namespace zeichenpult {

// The wheel's zoom steps: one for every notch of 120 units of angle (an
// eighth of a degree, as Qt's angleDelta and Windows' WHEEL_DELTA count),
// the remainder kept for the next event, so the many small events of a
// touchpad or a high-resolution wheel zoom as far as their sum. A vertical
// turn away from the user zooms out, towards the user in; a horizontal one
// (no vertical amount: Shift held, a tilt) zooms in whichever way it goes.
// A standard notch is exactly one step; one event counts up to a thousand.
// Guarded by its owner.
class Radzaehler {
public:
  static constexpr std::int64_t Raste = 120;  // one standard notch

  // The steps of one wheel event, in as positive, out as negative.
  std::int64_t drehen(float dx, float dy);

private:
  std::int64_t rest = 0;  // the angle not yet a step, inwards positive
};

}  // namespace zeichenpult
