#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vergleich {

// The program zeichenpult-vergleich without its main: takes the arguments
// after the program's name (ERWARTET IST [--diff BILD.png] [--json], options
// anywhere, "--" ends them), writes the report to aus and a fault as one
// line to fehler (bad arguments add the usage line), and answers the exit
// status. A --diff target that is one of the inputs, by any name or link, is
// refused before anything is read. Any thread.
inline constexpr int AlleGleich = 0;
inline constexpr int PixelVerschieden = 1;
inline constexpr int Stoerung = 2;  // a file missing or unreadable, sizes differ, bad arguments, a --diff refused
int Vergleichsprogramm(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler);

}  // namespace vergleich
