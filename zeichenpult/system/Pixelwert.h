#pragma once

#include <cstdint>

namespace zeichenpult {

// One pixel as a picture file stores it, in the file's own scale: samples
// from 0 to Hoechstwert (2^bits - 1 of the file: 1, 3, 15, 255 or 65535), no
// gamma or colour profile applied. Its rule, the one every reader of the
// compare tool's pictures follows: a pixel whose alpha is below half the
// scale counts as white (transparent over a white page); any other is black
// when its luminance (the sRGB weights of ITU-R BT.709; a grey's own value)
// is below half the scale. A plain value; any thread.
struct Pixelwert {
  std::uint32_t Rot = 0, Gruen = 0, Blau = 0;
  std::uint32_t Alpha = 0;  // Hoechstwert for a file without alpha
  std::uint32_t Hoechstwert = 255;

  static constexpr Pixelwert Grau(std::uint32_t grau, std::uint32_t alpha, std::uint32_t hoechstwert) {
    return {grau, grau, grau, alpha, hoechstwert};
  }

  constexpr bool IstSchwarz() const {
    // Both sides doubled, so that half of an odd Hoechstwert stays whole;
    // the luminance in ten-thousandths.
    const std::uint64_t skala = Hoechstwert;
    if (2 * std::uint64_t{Alpha} < skala) return false;
    const std::uint64_t leuchtdichte =
        2126 * std::uint64_t{Rot} + 7152 * std::uint64_t{Gruen} + 722 * std::uint64_t{Blau};
    return 2 * leuchtdichte < 10000 * skala;
  }
};

}  // namespace zeichenpult
