#pragma once

#include "pruefen/Grenzen.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace pruefen {

// One program to run in the sandbox: what it sees, where its output goes, how
// long it may take and what it may use. Paths are the same inside and out.
struct Sandkastenauftrag {
  std::vector<std::string> Befehl;                // the program (an absolute path) and its arguments
  std::vector<std::string> Umgebung;              // its whole environment, "NAME=wert"
  std::filesystem::path Verzeichnis;              // its working folder
  std::vector<std::filesystem::path> Schreibbar;  // folders it may write, nothing else of the caller's
  std::vector<std::filesystem::path> Lesbar;      // files and folders it may read beside the system's
  std::filesystem::path Eingabe;                  // its standard input; empty: none
  std::filesystem::path Ausgabe, Fehlerausgabe;   // files for its standard output and standard error
  double Sekunden = 10;                           // the wall time it may take
  Grenzen Grenzwerte;                             // memory, file size and processes
};

// How a run in the sandbox ended. A plain value.
struct Laufende {
  enum class Art {
    Beendet,        // the program ended with Status
    Signal,         // a signal (Signal, Signalname) ended it, a file beyond the limit among them (SIGXFSZ)
    Zeitlimit,      // it took longer than its seconds and was stopped
    Prozessgrenze,  // it reached the limit of processes and was stopped
    Startfehler,    // it could not be started: Fehler says why
  };
  Art Art = Art::Beendet;
  int Status = 0;
  int Signal = 0;
  std::string Signalname;  // "SIGSEGV"
  std::string Fehler;
};

// Runs untrusted programs, each alone: on Linux in bubblewrap (the system
// read-only, the given files, a private /tmp, no network, its own process
// namespace) with setrlimit's limits, as an unused user of its own when the
// caller is root; on Windows in a job object. Every process a run started is
// gone when Ausfuehren returns. One object for a whole check, made on the
// program's main thread before any other thread; any thread, several runs at
// once.
class Sandkasten {
public:
  // Finds out whether the sandbox can be built here; when it cannot, says so
  // once on meldungen and runs with the limits alone.
  explicit Sandkasten(std::ostream& meldungen);
  ~Sandkasten();
  Sandkasten(const Sandkasten&) = delete;
  Sandkasten& operator=(const Sandkasten&) = delete;

  Laufende Ausfuehren(const Sandkastenauftrag& auftrag);
  bool Abgeschirmt() const;  // false where the limits alone hold
  // True once the checker was told to stop (Ctrl+C, SIGTERM, SIGHUP; on
  // Windows the console's Ctrl+C): the runs under way end at once as
  // Startfehler "abgebrochen", and no new one starts.
  bool Abgebrochen() const;

  // The environment a compile or a run starts from, with heim as its home
  // and temporary folder: a plain PATH and the C locale with UTF-8 on Linux,
  // the caller's PATH (where the compiler's DLLs lie) on Windows.
  static std::vector<std::string> Grundumgebung(const std::filesystem::path& heim);

private:
  struct Innen;
  std::unique_ptr<Innen> innen;
};

}  // namespace pruefen
