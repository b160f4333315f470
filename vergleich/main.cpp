// zeichenpult-vergleich ERWARTET IST [--diff BILD.png] [--json]: compares two
// pictures pixel by pixel; exit status 0 equal, 1 different, 2 trouble.
#include "vergleich/Vergleichsprogramm.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::string> argumente(argv + (argc > 0 ? 1 : 0), argv + argc);
  return vergleich::Vergleichsprogramm(argumente, std::cout, std::cerr);
}
