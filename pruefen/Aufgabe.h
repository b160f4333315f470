#pragma once

#include "pruefen/Grenzen.h"
#include "zeichenpult/system/Schwarzweissbild.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pruefen {

// One way through the exercise: a run of every program with the same input.
struct Szenario {
  std::string Name;
  std::filesystem::path Skript;     // NAME.skript, for ZEICHENPULT_EINGABE; empty for a run without input
  std::filesystem::path Eingabe;    // NAME.eingabe, piped to standard input; empty for none
  std::filesystem::path Ausgabe;    // NAME.ausgabe, the expected standard output; empty: the model's
  std::vector<std::string> Bilder;  // the pictures the script saves (speichern), in its order
};

// An exercise folder as the checker reads it: the model solution (muster.cpp
// or a folder muster/), the scenarios (NAME.skript, NAME.eingabe,
// NAME.ausgabe; none of them means one scenario "lauf" without input), an
// optional mask (maske.png or maske.pbm, black where nothing is compared) and
// the settings file einstellungen.txt. A plain value.
struct Aufgabe {
  static constexpr const char* Einstellungsdatei = "einstellungen.txt";
  // The name of the final picture in a run's folder, which no script may take.
  static constexpr const char* Schlussbild = "zeichenpult-schlussbild.png";

  // The folder's exercise, or nothing and why not (German, one line a fault).
  static std::optional<Aufgabe> Lesen(const std::filesystem::path& ordner, std::string& fehler);

  std::filesystem::path Muster;  // muster.cpp, or the folder muster/
  std::vector<Szenario> Szenarien;
  std::optional<zeichenpult::Schwarzweissbild> Maske;
  Grenzen Grenzwerte;
};

}  // namespace pruefen
