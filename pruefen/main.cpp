// zeichenpult-pruefen AUFGABE ABGABEN [--json] [--csv DATEI] [--html ORDNER]
// [--jobs N] [--zeitlimit SEKUNDEN]: checks a class's submissions against
// the model solution, each in a sandbox; exit status 0 when the class was
// checked, 2 when the exercise cannot be used.
#include "pruefen/Pruefprogramm.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::string> argumente(argv + (argc > 0 ? 1 : 0), argv + argc);
  return pruefen::Pruefprogramm(argumente, std::cout, std::cerr);
}
