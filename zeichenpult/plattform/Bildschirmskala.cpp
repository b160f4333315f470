#include "zeichenpult/plattform/Bildschirmskala.h"

#include <cstdio>
#include <cstdlib>

namespace zeichenpult::plattform {

std::optional<float> skalenverhaeltnis(long realY, long screenY) {
  if (realY <= 0 || screenY <= 0) return std::nullopt;
  return static_cast<float>(realY) / static_cast<float>(screenY);
}

void setzeBenutzerskala(std::optional<float> verhaeltnis) {
  if (!verhaeltnis) return;
  char text[64];
  std::snprintf(text, sizeof text, "%f", static_cast<double>(*verhaeltnis));
  // Qt reads its user scale factor from this variable when it starts.
#ifdef _WIN32
  _putenv_s("QT_SCALE_FACTOR", text);
#else
  setenv("QT_SCALE_FACTOR", text, 1);
#endif
}

}  // namespace zeichenpult::plattform
