/*
 * Turns the command line into one check of a class and writes its reports. Arguments, exercise,
 * submissions and compiler are read in that order, and a failing step ends the program with a line
 * on fehler and an exit status. The steps share grund, which the failing one fills for that line.
 * Only when all are there does Pruefung::Pruefen run, and its result feeds the text or JSON report
 * and the files asked for.
 */
#include "pruefen/Pruefprogramm.h"

#include "pruefen/Abgabe.h"
#include "pruefen/Aufgabe.h"
#include "pruefen/Bericht.h"
#include "pruefen/Pruefung.h"
#include "pruefen/Sandkasten.h"
#include "pruefen/Uebersetzer.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <ostream>
#include <thread>

namespace pruefen {
namespace {

constexpr const char* programm = "zeichenpult-pruefen";
constexpr const char* aufruf =
    "Aufruf: zeichenpult-pruefen AUFGABE ABGABEN [--json] [--csv DATEI] [--html ORDNER] [--jobs N] "
    "[--zeitlimit SEKUNDEN]";

// Empty Csv or Html means that report is not wanted; Jobs 0 means the number was not given.
struct Auftrag {
  std::string Aufgabe, Abgaben, Csv, Html;
  bool Json = false, Hilfe = false;
  unsigned Jobs = 0;
  std::optional<double> Zeitlimit;
};

std::optional<Auftrag> auftragLesen(const std::vector<std::string>& argumente, std::string& grund) {
  Auftrag a;
  std::vector<std::string> ordner;
  bool optionenZuEnde = false;
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& arg = argumente[i];
    const bool mitWert = arg == "--csv" || arg == "--html" || arg == "--jobs" || arg == "--zeitlimit";
    // A lone "-" counts as a folder, and after "--" so does a name that starts with '-'.
    if (optionenZuEnde || arg.size() < 2 || arg[0] != '-') {
      ordner.push_back(arg);
    } else if (arg == "--") {
      optionenZuEnde = true;
    } else if (arg == "--json") {
      a.Json = true;
    } else if (arg == "--hilfe" || arg == "--help" || arg == "-h") {
      a.Hilfe = true;
    } else if (mitWert && i + 1 == argumente.size()) {
      // Must stand before the branches that take a value: they read argumente[++i] unchecked. The
      // value is taken as it stands, so "--csv --json" writes to a file named "--json".
      grund = arg + " ohne Wert";
      return std::nullopt;
    } else if (arg == "--csv") {
      a.Csv = argumente[++i];
    } else if (arg == "--html") {
      a.Html = argumente[++i];
    } else if (arg == "--jobs") {
      const std::string& wert = argumente[++i];
      const auto [ende, fehler] = std::from_chars(wert.data(), wert.data() + wert.size(), a.Jobs);
      // "8x" stops at the x and "-1" is no unsigned number, so both are refused here.
      if (fehler != std::errc{} || ende != wert.data() + wert.size() || a.Jobs == 0 || a.Jobs > 1024) {
        grund = "--jobs braucht eine Zahl von 1 bis 1024, nicht " + wert;
        return std::nullopt;
      }
    } else if (arg == "--zeitlimit") {
      a.Zeitlimit = SekundenLesen(argumente[++i]);
      if (!a.Zeitlimit) {
        grund = "--zeitlimit braucht Sekunden über 0, nicht " + argumente[i];
        return std::nullopt;
      }
    } else {
      grund = "unbekannte Option " + arg;
      return std::nullopt;
    }
  }
  // Help needs no folders, but an unknown option anywhere has already ended the reading.
  if (a.Hilfe) return a;
  if (ordner.size() != 2) {
    grund = "zwei Ordner erwartet (AUFGABE ABGABEN), " + std::to_string(ordner.size()) + " angegeben";
    return std::nullopt;
  }
  a.Aufgabe = ordner[0];
  a.Abgaben = ordner[1];
  return a;
}

}  // namespace

int Pruefprogramm(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler) {
  std::string grund;
  const std::optional<Auftrag> auftrag = auftragLesen(argumente, grund);
  if (!auftrag) {
    fehler << programm << ": " << grund << "\n" << aufruf << "\n";
    return AufgabeUnbrauchbar;
  }
  if (auftrag->Hilfe) {
    aus << aufruf << "\n";
    return KlasseGeprueft;
  }
  std::optional<Aufgabe> aufgabe = Aufgabe::Lesen(auftrag->Aufgabe, grund);
  if (!aufgabe) {
    // One line, the folder's faults one after the other.
    while (!grund.empty() && grund.back() == '\n') grund.pop_back();
    // The newlines at the end went first, so "a\nb\n" becomes "a; b" with no separator left over.
    for (std::size_t stelle; (stelle = grund.find('\n')) != std::string::npos;) grund.replace(stelle, 1, "; ");
    fehler << programm << ": die Aufgabe " << auftrag->Aufgabe << " ist nicht zu gebrauchen: " << grund << "\n";
    return AufgabeUnbrauchbar;
  }
  // After Aufgabe::Lesen, so that the command line wins over the exercise's own time limit. The
  // compile's limit stays.
  if (auftrag->Zeitlimit) aufgabe->Grenzwerte.Zeitlimit = *auftrag->Zeitlimit;
  const std::optional<std::vector<Abgabe>> abgaben = Abgabe::AlleIn(auftrag->Abgaben, grund);
  if (!abgaben) {
    fehler << programm << ": " << grund << "\n";
    return AufgabeUnbrauchbar;
  }
  const std::optional<Uebersetzer> uebersetzer = Uebersetzer::Finden(grund);
  if (!uebersetzer) {
    fehler << programm << ": " << grund << "\n";
    return AufgabeUnbrauchbar;
  }
  Sandkasten sandkasten(fehler);
  // hardware_concurrency may answer 0 when the number is not known; then one job runs.
  const unsigned jobs = auftrag->Jobs ? auftrag->Jobs : std::max(1u, std::thread::hardware_concurrency());
  const std::optional<Klassenergebnis> klasse =
      Pruefung::Pruefen(*aufgabe, *abgaben, *uebersetzer, sandkasten, jobs, grund);
  // Asked before klasse is looked at: after an interruption no verdicts are printed, whatever
  // Pruefen answered.
  if (sandkasten.Abgebrochen()) {
    fehler << programm << ": abgebrochen, nichts geprüft\n";
    return Unterbrochen;
  }
  if (!klasse) {
    fehler << programm << ": " << grund << "\n";
    return AufgabeUnbrauchbar;
  }
  aus << (auftrag->Json ? Jsonbericht(*klasse) : Textbericht(*klasse));
  int status = KlasseGeprueft;
  if (!auftrag->Csv.empty()) {
    std::ofstream csv(auftrag->Csv, std::ios::binary | std::ios::trunc);
    csv << Csvbericht(*klasse);
    // Closing writes out what is still buffered, so a full disk shows in the test that follows.
    csv.close();
    if (!csv) {
      fehler << programm << ": " << auftrag->Csv << ": lässt sich nicht schreiben\n";
      // Only the status changes; the HTML report is still written.
      status = AufgabeUnbrauchbar;
    }
  }
  if (!auftrag->Html.empty()) {
    if (const std::string f = HtmlberichtSchreiben(*klasse, auftrag->Html); !f.empty()) {
      fehler << programm << ": " << f << "\n";
      status = AufgabeUnbrauchbar;
    }
  }
  return status;
}

}  // namespace pruefen
