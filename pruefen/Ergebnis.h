#pragma once

#include "zeichenpult/system/Schwarzweissbild.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pruefen {

// The outcome of a check, from a scenario up to the class. Plain values.

enum class Ergebnisart { Bestanden, Verschieden, UebersetztNicht, Zeitlimit, Abgebrochen, Ausnahme, KeinBild };
// The result's name in the reports: "bestanden", "verschieden", "uebersetzt_nicht", "zeitlimit",
// "abgebrochen", "ausnahme", "kein_bild".
std::string_view Ergebnisname(Ergebnisart art);

// A picture that differs from the model's, both as compared (under the mask).
struct Bildunterschied {
  std::string Bild;  // the name the script saved it under; empty for the final picture
  zeichenpult::Schwarzweissbild Erwartet, Ist;
};

struct Szenarioergebnis {
  std::string Name;
  Ergebnisart Art = Ergebnisart::Bestanden;
  std::string Grund;                          // German, one line; empty when passed
  std::optional<std::int64_t> Verschieden;    // pixels of the first differing picture
  std::optional<std::array<int, 4>> Bereich;  // x0, y0, x1, y1 of those pixels, inclusive
  std::vector<Bildunterschied> Unterschiede;  // every differing picture
};

struct Abgabeergebnis {
  std::string Name;
  Ergebnisart Art = Ergebnisart::Bestanden;  // the first failing scenario's
  std::string Grund;                         // its reason, with the scenario's name when there are several
  std::vector<Szenarioergebnis> Szenarien;
  bool Bestanden() const { return Art == Ergebnisart::Bestanden; }
};

struct Klassenergebnis {
  std::vector<std::string> Szenarien;   // the scenarios' names, in their order
  std::vector<Abgabeergebnis> Abgaben;  // by name
  int Bestanden() const;
  int NichtBestanden() const { return static_cast<int>(Abgaben.size()) - Bestanden(); }
};

}  // namespace pruefen
