// zeichenpult-vergleich ERWARTET IST [--diff BILD.png] [--json]: compares two
// pictures pixel by pixel; exit status 0 equal, 1 different, 2 trouble.
// The arguments are taken and the reasons written in UTF-8 at every
// console (zeichenpult/system/Systemtext.h).
#include "vergleich/Vergleichsprogramm.h"
#include "zeichenpult/system/Systemtext.h"

#include <iostream>
#include <locale>
#include <sstream>

int main(int argc, char** argv) {
  // Only text goes in (numbers are made by std::to_chars); the classic
  // locale keeps it so even if a global locale is ever set.
  std::ostringstream fehler;
  fehler.imbue(std::locale::classic());
  const int status =
      vergleich::Vergleichsprogramm(zeichenpult::plattform::programmargumente(argc, argv), std::cout, fehler);
  std::cout.flush();
  zeichenpult::plattform::fehlerAusgeben(fehler.str());
  return status;
}
