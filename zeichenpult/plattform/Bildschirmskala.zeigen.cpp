// Asks the system for the display-scale ratio as the board does before its
// window toolkit starts, writes it into the toolkit's setting the same way,
// and prints the setting ("unset" when no ratio could be had).
#include "zeichenpult/plattform/Bildschirmskala.h"

#include <cstdio>
#include <cstdlib>

int main() {
  zeichenpult::plattform::setzeBenutzerskala(zeichenpult::plattform::anzeigeverhaeltnis());
  const char* gesetzt = std::getenv("QT_SCALE_FACTOR");
  std::printf("QT_SCALE_FACTOR=%s\n", gesetzt ? gesetzt : "unset");
}
