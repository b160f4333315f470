#include "zeichenpult/plattform/Bildschirmskala.h"

#include <charconv>
#include <cstdlib>

namespace zeichenpult::plattform {

std::optional<float> skalenverhaeltnis(long realY, long screenY) {
  if (realY <= 0 || screenY <= 0) return std::nullopt;
  return static_cast<float>(realY) / static_cast<float>(screenY);
}

void setzeBenutzerskala(std::optional<float> verhaeltnis) {
  if (!verhaeltnis) return;
  // Six digits after a point, whatever the locale: Qt reads the value with a
  // point and ignores it with a comma, which a client's setlocale would bring
  // to locale-aware formatting. The largest float has 39 digits.
  char text[48];
  *std::to_chars(text, text + sizeof text - 1, static_cast<double>(*verhaeltnis), std::chars_format::fixed, 6).ptr =
      '\0';
  // Qt reads its user scale factor from this variable when it starts.
#ifdef _WIN32
  _putenv_s("QT_SCALE_FACTOR", text);
#else
  setenv("QT_SCALE_FACTOR", text, 1);
#endif
}

}  // namespace zeichenpult::plattform
