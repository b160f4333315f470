#pragma once

#include "pruefen/Abgabe.h"
#include "pruefen/Aufgabe.h"
#include "pruefen/Ergebnis.h"
#include "pruefen/Sandkasten.h"
#include "pruefen/Uebersetzer.h"

#include <optional>
#include <string>
#include <vector>

namespace pruefen {

// The check of a class: the model and every submission compiled in the
// sandbox, each scenario run there, Jobs at a time, then each submission's
// pictures, output and exit status compared with the model's. The runs' files
// lie in a folder of their own under the system's temporary one, removed at
// the end. One call, any thread.
class Pruefung {
public:
  // The class's results, or nothing and why the exercise cannot be used
  // (German, one line: the model does not compile, or fails in a scenario).
  static std::optional<Klassenergebnis> Pruefen(const Aufgabe& aufgabe, const std::vector<Abgabe>& abgaben,
                                                const Uebersetzer& uebersetzer, Sandkasten& sandkasten, unsigned jobs,
                                                std::string& fehler);
};

// The reason in a compiler's messages: its first error line, with the
// folder of the sources taken off the file names.
std::string Uebersetzerfehler(const std::string& meldungen, const std::string& quellordner);
// The first line where two outputs differ, as a reason: "Ausgabe, Zeile 2:
// erwartet „b“, ist „c“"; empty when they are the same.
std::string Ausgabeunterschied(const std::string& erwartet, const std::string& ist);

}  // namespace pruefen
