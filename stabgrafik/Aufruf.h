#pragma once

#include <string>
#include <vector>

namespace stabgrafik {

// The chart program's command line: its own --help and --version, the window
// toolkit's own options (Qt's -platform offscreen, ...) to hand on to the
// board, and anything else refused.
struct Aufruf {
  enum class Art { Starten, Hilfe, Version, Fehler };
  Art art = Art::Starten;
  std::vector<std::string> fensteroptionen;  // the window toolkit's, for its start: in the order given
  std::string fehler;                        // for Fehler: the one line that names the argument and the way to the help
};

// Reads the arguments after the program's name. An argument that is wrong
// anywhere wins over --help and --version, and --help over --version.
Aufruf aufrufLesen(const std::vector<std::string>& argumente);

// The text that --help prints: what the program does, its options, the
// environment it reads and its exit statuses.
const char* hilfetext();

}  // namespace stabgrafik
