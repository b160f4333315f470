#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace pruefen {

// The program zeichenpult-pruefen without its main: takes the arguments
// after the program's name (AUFGABE ABGABEN [--json] [--csv DATEI] [--html
// ORDNER] [--jobs N] [--zeitlimit SEKUNDEN]), writes the report to aus and a
// fault as one line to fehler (bad arguments add the usage line), and
// answers the exit status.
inline constexpr int KlasseGeprueft = 0;      // whatever the verdicts
inline constexpr int AufgabeUnbrauchbar = 2;  // the exercise cannot be used, bad arguments, a report not written
inline constexpr int Unterbrochen = 130;      // stopped by Ctrl+C or a signal, nothing checked
int Pruefprogramm(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler);

}  // namespace pruefen
