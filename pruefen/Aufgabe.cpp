/*
 * Turns an exercise folder into one Aufgabe value and gathers the faults it meets as lines of one
 * string, so a teacher sees them together. Lesen looks for the model, groups the files by stem
 * into scenarios, gives each script's text to gespeicherteBilder for its picture names, then reads
 * mask and settings. A path that is no folder ends the work at once; after that, fehler being
 * empty at the end decides whether a value comes back.
 */
#include "pruefen/Aufgabe.h"

#include "pruefen/Pfadtext.h"

#include "zeichenpult/system/Bildleser.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace pruefen {
namespace {

namespace fs = std::filesystem;

// The board's picture: what the mask must match.
constexpr int Brettbreite = 400, Bretthoehe = 500;

// gelesen tells whether the file opened; without it an unopened file and an empty one look alike,
// since both give "". Binary mode leaves the CR of a CR LF line in place, and gestutzt takes it
// off.
std::string inhalt(const fs::path& datei, bool& gelesen) {
  std::ifstream ein(datei, std::ios::binary);
  gelesen = static_cast<bool>(ein);
  return std::string(std::istreambuf_iterator<char>(ein), {});
}

// The result points into the caller's text and must not outlive it.
std::string_view gestutzt(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// The names a script saves, in its order; faults go to fehler, one a line.
std::vector<std::string> gespeicherteBilder(const std::string& skriptname, const std::string& text,
                                            std::string& fehler) {
  std::vector<std::string> bilder;
  std::istringstream zeilen(text);
  std::string zeile;
  for (int nummer = 1; std::getline(zeilen, zeile); ++nummer) {
    // Without a '#' find gives npos and substr keeps the whole line. The comment goes before the
    // trimming, so blanks in front of it go as well.
    std::string_view rest = gestutzt(std::string_view(zeile).substr(0, zeile.find('#')));
    // "speichern" has 9 characters, so rest[9] must be a blank or not exist: "speichernx a.png" is
    // passed over like any other command, without a fault.
    if (!rest.starts_with("speichern") || (rest.size() > 9 && rest[9] != ' ' && rest[9] != '\t')) continue;
    const std::string name(gestutzt(rest.substr(9)));
    const std::string ort = skriptname + ":" + std::to_string(nummer) + ": ";
    // The empty test comes first because front() needs a character. A bare "speichern" ends here,
    // as substr(9) of 9 characters is an empty view.
    if (name.empty() || name.find_first_of("/\\:") != std::string::npos || name.front() == '.') {
      fehler += ort + "speichern braucht einen Dateinamen ohne Ordner: " + name + "\n";
    } else if (name == Aufgabe::Schlussbild) {
      fehler += ort + name + " ist der Name des letzten Bildes\n";
    } else if (std::find(bilder.begin(), bilder.end(), name) != bilder.end()) {
      fehler += ort + name + " wird zweimal gespeichert\n";
    } else {
      bilder.push_back(name);
    }
  }
  return bilder;
}

}  // namespace

std::optional<Aufgabe> Aufgabe::Lesen(const fs::path& ordner, std::string& fehler) {
  fehler.clear();
  std::error_code fehlercode;
  if (!fs::is_directory(ordner, fehlercode)) {
    fehler = Utf8(ordner) + ": kein Ordner\n";
    return std::nullopt;
  }
  Aufgabe aufgabe;
  const bool datei = fs::is_regular_file(ordner / "muster.cpp"), unterordner = fs::is_directory(ordner / "muster");
  if (datei && unterordner) fehler += "muster.cpp und muster/ sind beide da: eine Musterlösung, bitte\n";
  if (!datei && !unterordner) fehler += "keine Musterlösung: muster.cpp oder ein Ordner muster/ fehlt\n";
  aufgabe.Muster = ordner / (datei ? "muster.cpp" : "muster");

  std::map<std::string, Szenario> szenarien;  // by name, so in the order of their names
  std::vector<fs::path> masken;
  // If the folder cannot be opened, the iterator starts at its end, the loop does nothing and
  // fehlercode is reported below it.
  for (const fs::directory_entry& eintrag : fs::directory_iterator(ordner, fehlercode)) {
    const fs::path& pfad = eintrag.path();
    const std::string endung = pfad.extension().string(), name = Utf8(pfad.stem());
    if (!eintrag.is_regular_file()) continue;
    if (pfad.filename() == "maske.png" || pfad.filename() == "maske.pbm") masken.push_back(pfad);
    if (endung != ".skript" && endung != ".eingabe" && endung != ".ausgabe") continue;
    // The first file of a stem makes the entry, later ones fill it: b.skript and b.eingabe become
    // one scenario b, in whichever order the folder lists them.
    Szenario& szenario = szenarien[name];
    szenario.Name = name;
    (endung == ".skript" ? szenario.Skript : endung == ".eingabe" ? szenario.Eingabe : szenario.Ausgabe) = pfad;
  }
  if (fehlercode) fehler += Utf8(ordner) + ": " + fehlercode.message() + "\n";
  for (auto& [name, szenario] : szenarien) {
    if (!szenario.Skript.empty()) {
      bool gelesen = false;
      const std::string text = inhalt(szenario.Skript, gelesen);
      if (!gelesen) fehler += Utf8(szenario.Skript.filename()) + ": nicht lesbar\n";
      szenario.Bilder = gespeicherteBilder(Utf8(szenario.Skript.filename()), text, fehler);
    }
    aufgabe.Szenarien.push_back(std::move(szenario));
  }
  if (aufgabe.Szenarien.empty()) {
    aufgabe.Szenarien.emplace_back();
    aufgabe.Szenarien.back().Name = "lauf";
  }

  if (masken.size() > 1) fehler += "maske.png und maske.pbm sind beide da: eine Maske, bitte\n";
  if (masken.size() == 1) {
    zeichenpult::Gelesen maske = zeichenpult::BildLesen(masken[0].string());
    if (!maske.Bild) {
      fehler += Utf8(masken[0].filename()) + ": " + maske.Fehler + "\n";
    } else if (maske.Bild->Breite != Brettbreite || maske.Bild->Hoehe != Bretthoehe) {
      fehler += Utf8(masken[0].filename()) + ": " + std::to_string(maske.Bild->Breite) + " x " +
                std::to_string(maske.Bild->Hoehe) + " Pixel, das Brett hat 400 x 500\n";
    } else {
      aufgabe.Maske = std::move(maske.Bild);
    }
  }

  const fs::path einstellungen = ordner / Einstellungsdatei;
  if (fs::exists(einstellungen)) {
    bool gelesen = false;
    const std::string text = inhalt(einstellungen, gelesen);
    if (!gelesen) fehler += std::string(Einstellungsdatei) + ": nicht lesbar\n";
    std::string grenzfehler = aufgabe.Grenzwerte.Lesen(text);
    // Puts the settings file's name before each line. This relies on each fault ending in '\n': at
    // npos, ende + 1 would wrap to 0 and the loop would start over.
    for (std::size_t anfang = 0; anfang < grenzfehler.size();) {
      const std::size_t ende = grenzfehler.find('\n', anfang);
      fehler += std::string(Einstellungsdatei) + ", " + grenzfehler.substr(anfang, ende + 1 - anfang);
      anfang = ende + 1;
    }
  }
  if (!fehler.empty()) return std::nullopt;
  return aufgabe;
}

}  // namespace pruefen
