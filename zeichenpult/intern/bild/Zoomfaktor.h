#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace zeichenpult {

// The zoom factor's range: kleinsterZoom <= z < zoomGrenze.
inline constexpr double kleinsterZoom = 0.1;  // the smallest zoom taken
inline constexpr double zoomGrenze = 30;      // the first zoom refused

// A zoom the surface keeps: within the range, the lower end compared in
// double so that 0.1f counts; NaN is none.
inline bool zoomImBereich(float zoom) { return static_cast<double>(zoom) >= kleinsterZoom && zoom < zoomGrenze; }

// The board pixel that device pixel `geraet` shows at `zoom`: 32-bit
// division, truncated. A quotient beyond the 64-bit range is held at its
// limit; NaN gives 0.
inline std::int64_t aufBrett(float geraet, float zoom) {
  const float q = geraet / zoom;
  constexpr float grenze = 0x1p63f;  // 2^63, exact in a float
  if (std::isnan(q)) return 0;
  if (q >= grenze) return std::numeric_limits<std::int64_t>::max();
  if (q < -grenze) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(q);
}

// Whether board coordinate x lies on the board, whose size along it is `grenze`.
inline bool aufDemBrett(std::int64_t x, std::int64_t grenze) {
  return static_cast<std::uint64_t>(x) < static_cast<std::uint64_t>(grenze);
}

}  // namespace zeichenpult
