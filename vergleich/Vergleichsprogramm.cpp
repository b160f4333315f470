/*
 * Carries out one command line: parse the arguments, read two pictures, compare them, optionally
 * write the difference picture, and print a report as text or JSON. Results go to aus and
 * complaints to fehler, and the return value tells equal, different and failed apart. Each stage
 * returns at its first problem, so later stages can rely on two readable pictures of the same
 * size.
 */
#include "vergleich/Vergleichsprogramm.h"

#include "zeichenpult/system/Bildleser.h"
#include "vergleich/Bildvergleich.h"
#include "vergleich/Diffbild.h"
#include "zeichenpult/system/Systemtext.h"
#include "zeichenpult/system/Zahltext.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace vergleich {
namespace {

constexpr const char* programm = "zeichenpult-vergleich";
constexpr const char* aufruf = "Aufruf: zeichenpult-vergleich ERWARTET IST [--diff BILD.png] [--json]";

// An empty Diff means that no difference picture is wanted.
struct Auftrag {
  std::string Erwartet, Ist, Diff;
  bool Json = false, Hilfe = false;
};

// The arguments as an order, or the reason they make none.
std::optional<Auftrag> auftragLesen(const std::vector<std::string>& argumente, std::string& grund) {
  Auftrag a;
  std::vector<std::string> dateien;
  bool optionenZuEnde = false;
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& arg = argumente[i];
    // A lone "-" and an empty argument count as file names, and so does everything after "--": "--
    // -a.png b.png" names the files -a.png and b.png.
    if (optionenZuEnde || arg.size() < 2 || arg[0] != '-') {
      dateien.push_back(arg);
    } else if (arg == "--") {
      optionenZuEnde = true;
    } else if (arg == "--json") {
      a.Json = true;
    } else if (arg == "--diff") {
      if (i + 1 == argumente.size()) {
        grund = "--diff ohne Dateinamen";
        return std::nullopt;
      }
      // Takes the next argument whatever it looks like: "--diff --json" writes to a file called
      // --json and does not switch to JSON.
      a.Diff = argumente[++i];
    } else if (arg == "--hilfe" || arg == "--help" || arg == "-h") {
      a.Hilfe = true;
    } else {
      grund = "unbekannte Option " + arg;
      return std::nullopt;
    }
  }
  // Help needs no files, so it is answered before they are counted. The loop has run to its end by
  // then, so an unknown option still wins over --hilfe.
  if (a.Hilfe) return a;
  if (dateien.size() != 2) {
    grund =
        "zwei Bilddateien erwartet, " + zeichenpult::Zahltext(static_cast<std::int64_t>(dateien.size())) + " angegeben";
    return std::nullopt;
  }
  a.Erwartet = dateien[0];
  a.Ist = dateien[1];
  return a;
}

// Whether the difference picture would replace an input: the same file
// (device and inode, or on Windows volume and file index), whichever name or
// link leads to it.
bool istEingabe(const Auftrag& a) {
  using zeichenpult::plattform::dateipfad;
  // With an error code the comparison does not throw; a target that does not exist yet simply is
  // not an input.
  std::error_code fehlercode;
  return std::filesystem::equivalent(dateipfad(a.Diff), dateipfad(a.Erwartet), fehlercode) ||
         std::filesystem::equivalent(dateipfad(a.Diff), dateipfad(a.Ist), fehlercode);
}

std::string groesse(const zeichenpult::Schwarzweissbild& b) {
  return zeichenpult::Zahltext(b.Breite) + " x " + zeichenpult::Zahltext(b.Hoehe);
}

}  // namespace

int Vergleichsprogramm(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler) {
  std::string grund;
  const std::optional<Auftrag> auftrag = auftragLesen(argumente, grund);
  if (!auftrag) {
    fehler << programm << ": " << grund << "\n" << aufruf << "\n";
    return Stoerung;
  }
  if (auftrag->Hilfe) {
    aus << aufruf << "\n";
    return AlleGleich;
  }

  // Checked before anything is read or written, as saving the difference picture would replace the
  // input.
  if (!auftrag->Diff.empty() && istEingabe(*auftrag)) {
    fehler << programm << ": --diff " << auftrag->Diff
           << " ist eine der beiden Eingaben; das Unterschiedsbild braucht eine eigene Datei\n";
    return Stoerung;
  }

  const zeichenpult::Gelesen erwartet = zeichenpult::BildLesen(auftrag->Erwartet);
  if (!erwartet.Bild) {
    fehler << programm << ": " << auftrag->Erwartet << ": " << erwartet.Fehler << "\n";
    return Stoerung;
  }
  const zeichenpult::Gelesen ist = zeichenpult::BildLesen(auftrag->Ist);
  if (!ist.Bild) {
    fehler << programm << ": " << auftrag->Ist << ": " << ist.Fehler << "\n";
    return Stoerung;
  }
  // Vergleichen and Diffbild::Aus throw on unequal sizes; caught here, the message can name both
  // files and their sizes.
  if (erwartet.Bild->Breite != ist.Bild->Breite || erwartet.Bild->Hoehe != ist.Bild->Hoehe) {
    fehler << programm << ": verschiedene Größen: " << auftrag->Erwartet << " hat " << groesse(*erwartet.Bild)
           << " Pixel, " << auftrag->Ist << " hat " << groesse(*ist.Bild) << "\n";
    return Stoerung;
  }

  const Bildvergleich ergebnis = Bildvergleich::Vergleichen(*erwartet.Bild, *ist.Bild);
  // Written before the report and also when the pictures are equal. If writing fails, aus stays
  // empty and the result is Stoerung, whatever the comparison found.
  if (!auftrag->Diff.empty()) {
    const std::string schreibfehler = Diffbild::Aus(*erwartet.Bild, *ist.Bild).Schreiben(auftrag->Diff);
    if (!schreibfehler.empty()) {
      fehler << programm << ": " << auftrag->Diff << ": " << schreibfehler << "\n";
      return Stoerung;
    }
  }
  aus << (auftrag->Json ? ergebnis.Json() : ergebnis.Bericht()) << std::flush;
  return ergebnis.Gleich() ? AlleGleich : PixelVerschieden;
}

}  // namespace vergleich
