/*
 * Compiles the model solution and the submissions, runs each built program once per scenario in
 * the sandbox, and compares pictures, output and exit status with the model's. The worker threads
 * of Arbeitsschlange fill the Programm entries and their Lauf slots through uebersetzen and
 * laufen; they are evaluated only after Abarbeiten has joined the threads. The model is entry 0,
 * and if it fails there is no result for the class. For a submission vergleichen asks abbruch
 * first, then the pictures, the output and the status, and the first finding becomes the reason.
 */
#include "pruefen/Pruefung.h"

#include "pruefen/Pfadtext.h"
#include "zeichenpult/system/Bildleser.h"
#include "vergleich/Bildvergleich.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <random>
#include <thread>

namespace pruefen {
namespace {

namespace fs = std::filesystem;

// The library's line for a client function that threw (Zeichenpult.cpp).
constexpr const char* Ausnahmezeile = "zeichenpult: die Client-Funktion endete mit einer Ausnahme: ";
// How much of a run's standard output is kept for the comparison: a class
// whose every program writes up to the file limit would fill the memory.
constexpr std::size_t Behalten = 4 << 20;

// A file that cannot be opened gives an empty text, not an error.
std::string dateiinhalt(const fs::path& pfad, std::size_t hoechstens = std::string::npos) {
  std::ifstream ein(pfad, std::ios::binary);
  std::string text;
  if (hoechstens == std::string::npos) return std::string(std::istreambuf_iterator<char>(ein), {});
  // Sized to the bound and then cut to what arrived: gcount is right even when the file ends early
  // and read reports failure.
  text.resize(hoechstens);
  ein.read(text.data(), static_cast<std::streamsize>(hoechstens));
  text.resize(static_cast<std::size_t>(ein.gcount()));
  return text;
}

// A newline at the end makes no extra line: "a\nb\n" and "a\nb" both give two. A '\r' before the
// newline is dropped as well, so what is lost here has to be told apart by the caller.
std::vector<std::string> zeilen(const std::string& text) {
  std::vector<std::string> liste;
  std::size_t anfang = 0;
  while (anfang < text.size()) {
    std::size_t ende = text.find('\n', anfang);
    if (ende == std::string::npos) ende = text.size();
    std::string zeile = text.substr(anfang, ende - anfang);
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    liste.push_back(std::move(zeile));
    anfang = ende + 1;
  }
  return liste;
}

// At most so many bytes, cut at a character's start, with "…" where cut.
std::string gekuerzt(std::string text, std::size_t hoechstens) {
  if (text.size() <= hoechstens) return text;
  // text[ende] is the first byte to go. If it continues a UTF-8 character, the cut moves back to
  // that character's start: with an "ö" in bytes 299 and 300 and a bound of 300, the text ends
  // before byte 299. The "…" comes on top of the bound.
  std::size_t ende = hoechstens;
  while (ende > 0 && (static_cast<unsigned char>(text[ende]) & 0xC0) == 0x80) --ende;
  return text.substr(0, ende) + "…";
}

// One program's run of one scenario, as the sandbox left it.
struct Lauf {
  Laufende Ende;
  fs::path Ordner;              // its working folder, with the pictures
  std::string Ausgabe, Fehler;  // their beginnings: up to Behalten bytes, the errors' up to 1 MiB
  // The file's full size, also where Ausgabe holds only its beginning.
  std::uintmax_t Ausgabelaenge = 0;
};

// One program, the model's or a submission's: its compile and its runs.
struct Programm {
  std::string Name;
  fs::path Quelle;
  // Whether Quelle is a folder rather than a single source file.
  bool Ordner = false;
  fs::path Arbeit;  // its folder under the check's
  bool Uebersetzt = false;
  // Set when the compile failed; it begins with "übersetzt nicht: " and goes into the report as it
  // is.
  std::string Uebersetzungsgrund;
  // One slot per scenario, sized before the threads start: they write to different elements at the
  // same time, so the vector must not grow meanwhile.
  std::vector<Lauf> Laeufe;
};

// Tasks for a few threads: a compile adds its runs at the front, so a
// program that was built runs at once.
class Arbeitsschlange {
public:
  // May be called from within a running task, as arbeiten gives the lock back while a task runs.
  void Hinzu(std::function<void()> aufgabe, bool vorne) {
    std::lock_guard lock(sperre);
    if (vorne) {
      aufgaben.push_front(std::move(aufgabe));
    } else {
      aufgaben.push_back(std::move(aufgabe));
    }
    wecker.notify_one();
  }
  // Returns when the queue is empty and no task is running any more. The calling thread only
  // waits, so with 0 threads nothing would be done.
  void Abarbeiten(unsigned threads) {
    std::vector<std::thread> arbeiter;
    for (unsigned i = 0; i < threads; ++i) arbeiter.emplace_back([this] { arbeiten(); });
    for (std::thread& t : arbeiter) t.join();
  }

private:
  void arbeiten() {
    std::unique_lock lock(sperre);
    for (;;) {
      // An empty queue alone is not the end: a compile still running may add its runs. A worker
      // leaves only when laufend is 0 as well.
      wecker.wait(lock, [this] { return !aufgaben.empty() || laufend == 0; });
      if (aufgaben.empty()) {
        wecker.notify_all();
        return;
      }
      std::function<void()> aufgabe = std::move(aufgaben.front());
      aufgaben.pop_front();
      // Raised under the same lock that took the task out. Otherwise another worker could see an
      // empty queue with nothing running and leave too early.
      ++laufend;
      // The mutex is not recursive: a task that calls Hinzu would block itself if the lock were
      // still held.
      lock.unlock();
      aufgabe();
      lock.lock();
      --laufend;
      // All of them, since the end of the last task lets every waiting worker leave, not just one.
      wecker.notify_all();
    }
  }
  std::mutex sperre;  // guards aufgaben, laufend
  std::condition_variable wecker;
  std::deque<std::function<void()>> aufgaben;
  unsigned laufend = 0;
};

// Works on a copy of the sources below p.Arbeit, so the compiler writes nothing into the
// submission's own folder. Leaves either Uebersetzt set or the reason in Uebersetzungsgrund; the
// runs are queued only in the first case.
void uebersetzen(Programm& p, const Uebersetzer& uebersetzer, Sandkasten& sandkasten, const Grenzen& grenzen) {
  const fs::path quelle = p.Arbeit / "quelle";
  std::error_code f;
  fs::create_directories(quelle, f);
  if (p.Ordner) {
    // A link is copied as a link, not as the content it points to.
    fs::copy(p.Quelle, quelle, fs::copy_options::recursive | fs::copy_options::copy_symlinks, f);
  } else {
    fs::copy(p.Quelle, quelle / p.Quelle.filename(), fs::copy_options::copy_symlinks, f);
  }
  // A folder is searched in its copy. A single file goes by its bare name, which fits because the
  // compiler works in quelle.
  const std::vector<fs::path> quellen = p.Ordner ? Abgabe::Quellen(quelle) : std::vector{p.Quelle.filename()};
  if (f || quellen.empty()) {
    p.Uebersetzungsgrund = f ? "übersetzt nicht: die Quellen lassen sich nicht kopieren: " + f.message()
                             : "übersetzt nicht: keine .cpp-Datei";
    return;
  }
  Sandkastenauftrag auftrag;
  auftrag.Befehl = uebersetzer.Befehl(quellen, Uebersetzer::Programmdatei(p.Arbeit));
  auftrag.Umgebung = Sandkasten::Grundumgebung(p.Arbeit);
  auftrag.Verzeichnis = quelle;
  auftrag.Schreibbar = {p.Arbeit};
  auftrag.Lesbar = uebersetzer.Lesbar;
  // Beside the work folder, not in it: for "3" this is "3.uebersetzer-aus", outside the one folder
  // the command may write to.
  auftrag.Ausgabe = p.Arbeit.string() + ".uebersetzer-aus";
  auftrag.Fehlerausgabe = p.Arbeit.string() + ".uebersetzer-fehler";
  auftrag.Sekunden = grenzen.Uebersetzungszeit;
  auftrag.Grenzwerte = grenzen;
  const Laufende ende = sandkasten.Ausfuehren(auftrag);
  // The error output comes first, because Uebersetzerfehler takes the first line that fits.
  const std::string meldungen = dateiinhalt(auftrag.Fehlerausgabe, 1 << 20) + dateiinhalt(auftrag.Ausgabe, 1 << 16);
  switch (ende.Art) {
    case Laufende::Art::Beendet:
      // Status 0 is not enough: the runs start this file, so it must be there. Without it the case
      // is reported like any failed compile.
      if (ende.Status == 0 && fs::exists(Uebersetzer::Programmdatei(p.Arbeit), f)) {
        p.Uebersetzt = true;
        return;
      }
      p.Uebersetzungsgrund = "übersetzt nicht: " + Uebersetzerfehler(meldungen, quelle.string());
      return;
    case Laufende::Art::Zeitlimit:
      p.Uebersetzungsgrund = "übersetzt nicht: Zeitlimit beim Übersetzen (" + Sekundentext(grenzen.Uebersetzungszeit) +
                             " s) überschritten";
      return;
    case Laufende::Art::Prozessgrenze:
      p.Uebersetzungsgrund = "übersetzt nicht: " + grenzen.ProzessText() + " beim Übersetzen";
      return;
    case Laufende::Art::Signal:
      p.Uebersetzungsgrund = "übersetzt nicht: der Übersetzer endete mit " + ende.Signalname + ": " +
                             Uebersetzerfehler(meldungen, quelle.string());
      return;
    case Laufende::Art::Startfehler: p.Uebersetzungsgrund = "übersetzt nicht: " + ende.Fehler; return;
  }
}

// Needs a program that was built. It writes only to its own slot in p.Laeufe and to files named
// after nummer or the script, so a program's scenarios need not run in order.
void laufen(Programm& p, std::size_t nummer, const Szenario& szenario, Sandkasten& sandkasten, const Grenzen& grenzen) {
  Lauf& lauf = p.Laeufe[nummer];
  // For run 0 the folder is "lauf-0", and its streams go to "lauf-0.aus" and "lauf-0.fehler" next
  // to it. Only the folder is writable for the run.
  const std::string stamm = (p.Arbeit / ("lauf-" + std::to_string(nummer))).string();
  lauf.Ordner = stamm;
  std::error_code f;
  fs::create_directories(lauf.Ordner, f);
  Sandkastenauftrag auftrag;
  auftrag.Befehl = {Uebersetzer::Programmdatei(p.Arbeit).string()};
  auftrag.Umgebung = Sandkasten::Grundumgebung(lauf.Ordner);
  auftrag.Verzeichnis = lauf.Ordner;
  auftrag.Schreibbar = {lauf.Ordner};
  auftrag.Lesbar = {Uebersetzer::Programmdatei(p.Arbeit)};
  auftrag.Eingabe = szenario.Eingabe;
  auftrag.Ausgabe = stamm + ".aus";
  auftrag.Fehlerausgabe = stamm + ".fehler";
  auftrag.Sekunden = grenzen.Zeitlimit;
  auftrag.Grenzwerte = grenzen;
  // The final picture gets a fixed name in the run's folder, where bilder looks for it.
  auftrag.Umgebung.push_back("ZEICHENPULT_OHNE_FENSTER=" + (lauf.Ordner / Aufgabe::Schlussbild).string());
  if (!szenario.Skript.empty()) {
    // Under its own name, which the board's messages about it name.
    const fs::path skript = p.Arbeit / szenario.Skript.filename();
    fs::copy_file(szenario.Skript, skript, fs::copy_options::overwrite_existing, f);
    // The list held only the program file so far; the script has to be readable too.
    auftrag.Lesbar.push_back(skript);
    auftrag.Umgebung.push_back("ZEICHENPULT_EINGABE=" + skript.string());
  }
  lauf.Ende = sandkasten.Ausfuehren(auftrag);
  lauf.Ausgabe = dateiinhalt(auftrag.Ausgabe, Behalten);
  lauf.Ausgabelaenge = fs::file_size(auftrag.Ausgabe, f);
  lauf.Fehler = dateiinhalt(auftrag.Fehlerausgabe, 1 << 20);
  // "kasten.skript:3: ..." rather than the work folder's path.
  const std::string vorsilbe = p.Arbeit.string() + "/";
  // Each round shortens the text, so the loop ends. Without it the random name of the work folder
  // would get into the reasons.
  for (std::size_t stelle; (stelle = lauf.Fehler.find(vorsilbe)) != std::string::npos;)
    lauf.Fehler.erase(stelle, vorsilbe.size());
}

// A signal or crash code by name and in plain words: "SIGSEGV (Speicherzugriffsfehler)".
std::string signaltext(const std::string& name) {
  static const std::pair<const char*, const char*> woerter[] = {
      {"SIGSEGV", "Speicherzugriffsfehler"},
      {"STATUS_ACCESS_VIOLATION", "Speicherzugriffsfehler"},
      {"SIGABRT", "das Programm brach sich ab"},
      {"SIGFPE", "Rechenfehler, etwa durch 0 geteilt"},
      {"STATUS_INTEGER_DIVIDE_BY_ZERO", "durch 0 geteilt"},
      {"SIGBUS", "Busfehler"},
      {"SIGILL", "unerlaubter Befehl"},
      {"STATUS_ILLEGAL_INSTRUCTION", "unerlaubter Befehl"},
      {"STATUS_STACK_OVERFLOW", "Stapelüberlauf"},
      {"SIGKILL", "von außen beendet"},
      {"SIGTERM", "von außen beendet"},
      {"SIGPIPE", "Schreiben in eine geschlossene Leitung"},
  };
  for (const auto& [signal, wort] : woerter)
    if (name == signal) return name + " (" + wort + ")";
  // A name the table does not have stands alone, without an explanation.
  return name;
}

// What ended a run, when it is not the pictures' or the output's turn yet:
// a limit, a signal, an exception. Nothing when the run ended by itself.
std::optional<Szenarioergebnis> abbruch(const Lauf& lauf, const Grenzen& grenzen) {
  // The memory limit shows as a failed allocation, not as an ending of its own, so this text in
  // the error output is the sign of it.
  const bool speicher = lauf.Fehler.find("std::bad_alloc") != std::string::npos;
  Szenarioergebnis e;
  switch (lauf.Ende.Art) {
    case Laufende::Art::Zeitlimit:
      e.Art = Ergebnisart::Zeitlimit;
      e.Grund = grenzen.ZeitlimitText() + " überschritten";
      return e;
    case Laufende::Art::Prozessgrenze:
      e.Art = Ergebnisart::Abgebrochen;
      e.Grund = "abgebrochen: " + grenzen.ProzessText();
      return e;
    case Laufende::Art::Signal:
      e.Art = Ergebnisart::Abgebrochen;
      // The order counts. SIGXFSZ is what the system sends for a file beyond its limit; an
      // uncaught bad_alloc ends in SIGABRT and would otherwise be reported as a plain abort.
      if (lauf.Ende.Signalname == "SIGXFSZ") {
        e.Grund = "abgebrochen: " + grenzen.DateiText();
      } else if (speicher || lauf.Ende.Signalname == "STATUS_NO_MEMORY") {
        e.Grund = "abgebrochen: " + grenzen.SpeicherText();
      } else {
        e.Grund = "abgebrochen: Signal " + signaltext(lauf.Ende.Signalname);
        // What std::terminate says of an exception that left main.
        const std::vector<std::string> meldungen = zeilen(lauf.Fehler);
        if (!meldungen.empty() && meldungen.front().starts_with("terminate called"))
          e.Grund += ": " + gekuerzt(meldungen.front(), 200);
      }
      return e;
    case Laufende::Art::Startfehler:
      e.Art = Ergebnisart::Abgebrochen;
      e.Grund = "abgebrochen: " + lauf.Ende.Fehler;
      return e;
    case Laufende::Art::Beendet: break;
  }
  // The program ended by itself here, so an exception in the client function shows only in the
  // library's line. Without that line the run goes on to the comparison, whatever its exit status.
  const std::size_t stelle = lauf.Fehler.find(Ausnahmezeile);
  if (stelle == std::string::npos) return std::nullopt;
  // A bad_alloc the library caught is still the memory limit, not an exception of the student's.
  if (speicher) {
    e.Art = Ergebnisart::Abgebrochen;
    e.Grund = "abgebrochen: " + grenzen.SpeicherText();
    return e;
  }
  std::string meldung = lauf.Fehler.substr(stelle + std::char_traits<char>::length(Ausnahmezeile));
  // The rest of that one line; without a newline find gives npos and substr keeps everything.
  meldung = meldung.substr(0, meldung.find('\n'));
  e.Art = Ergebnisart::Ausnahme;
  e.Grund = "Ausnahme: " + gekuerzt(meldung, 300);
  return e;
}

// Clears the pixels that are black in the mask. Done to both pictures of a pair, it makes them
// equal there. A mask of another size than the picture has no effect.
void maskieren(zeichenpult::Schwarzweissbild& bild, const std::optional<zeichenpult::Schwarzweissbild>& maske) {
  if (!maske || maske->Breite != bild.Breite || maske->Hoehe != bild.Hoehe) return;
  for (std::size_t i = 0; i < bild.Schwarz.size(); ++i)
    if (maske->Schwarz[i]) bild.Schwarz[i] = 0;
}

// The pictures of a run: the final one, then those the script saved. A
// missing one gives the reason.
std::vector<zeichenpult::Gelesen> bilder(const Lauf& lauf, const Szenario& szenario) {
  // Only a plain file of the run's own: a link could name the model's
  // picture, whose path a run can guess from its own.
  const auto lesen = [&](const std::string& name) {
    std::error_code f;
    const fs::path bild = lauf.Ordner / AusUtf8(name);
    // symlink_status looks at the link itself, so a link is no regular file and counts as a
    // missing picture.
    if (!fs::is_regular_file(fs::symlink_status(bild, f))) return zeichenpult::Gelesen{};
    return zeichenpult::BildLesen(bild.string());
  };
  // Entry 0 is the final picture and entry i is szenario.Bilder[i - 1]; vergleichen and Pruefen
  // take the names by this order.
  std::vector<zeichenpult::Gelesen> liste{lesen(Aufgabe::Schlussbild)};
  for (const std::string& name : szenario.Bilder) liste.push_back(lesen(name));
  return liste;
}

// An empty name means the final picture. For that one the first line of the error output says most
// about the cause; the exit status stands in when there is none.
std::string keinBild(const Lauf& lauf, const std::string& name) {
  if (!name.empty()) return "kein Bild " + name + " (speichern)";
  const std::vector<std::string> fehler = zeilen(lauf.Fehler);
  if (!fehler.empty()) return "kein Bild: " + gekuerzt(fehler.front(), 300);
  return "kein Bild: das Programm endete mit Status " + std::to_string(lauf.Ende.Status) + " ohne eines";
}

// erwartet comes from the same scenario through bilder, so it has as many entries in the same
// order. Each must hold a picture, since it is read unchecked; Pruefen gives up on the exercise
// before this when the model lacks one.
Szenarioergebnis vergleichen(const Lauf& muster, const Lauf& lauf, const Aufgabe& aufgabe, const Szenario& szenario,
                             const std::vector<zeichenpult::Gelesen>& erwartet) {
  if (std::optional<Szenarioergebnis> e = abbruch(lauf, aufgabe.Grenzwerte)) return *e;
  // Left untouched to the end, this is the verdict "passed".
  Szenarioergebnis e;
  std::vector<zeichenpult::Gelesen> ist = bilder(lauf, szenario);
  for (std::size_t i = 0; i < ist.size(); ++i) {
    const std::string name = i == 0 ? "" : szenario.Bilder[i - 1];
    if (!ist[i].Bild) {
      // Only the first finding sets verdict and reason. The loop still goes on, so that later
      // pictures that differ get into Unterschiede.
      if (e.Grund.empty()) {
        e.Art = Ergebnisart::KeinBild;
        e.Grund = keinBild(lauf, name);
      }
      continue;
    }
    // Copies, because maskieren changes them and the model's picture serves the other submissions
    // too.
    zeichenpult::Schwarzweissbild a = *erwartet[i].Bild, b = *ist[i].Bild;
    if (a.Breite != b.Breite || a.Hoehe != b.Hoehe) {
      if (e.Grund.empty()) {
        e.Art = Ergebnisart::Verschieden;
        e.Grund = (name.empty() ? "" : name + ": ") + "verschieden: " + std::to_string(b.Breite) + " x " +
                  std::to_string(b.Hoehe) + " Pixel statt " + std::to_string(a.Breite) + " x " +
                  std::to_string(a.Hoehe);
      }
      continue;
    }
    maskieren(a, aufgabe.Maske);
    maskieren(b, aufgabe.Maske);
    const vergleich::Bildvergleich v = vergleich::Bildvergleich::Vergleichen(a, b);
    if (v.Gleich()) continue;
    if (e.Grund.empty()) {
      std::string bericht = v.Bericht();
      while (!bericht.empty() && bericht.back() == '\n') bericht.pop_back();
      e.Art = Ergebnisart::Verschieden;
      e.Grund = (name.empty() ? "" : name + ": ") + bericht;
      e.Verschieden = v.Verschieden;
      e.Bereich = std::array{v.BereichX0, v.BereichY0, v.BereichX1, v.BereichY1};
    }
    // The masked pictures are kept, so the report shows what was really compared.
    e.Unterschiede.push_back(Bildunterschied{name, std::move(a), std::move(b)});
  }
  // Output and status count only when all pictures agree.
  if (!e.Grund.empty()) return e;
  std::error_code f;
  // Without a file for the expected output, what the model wrote is the measure.
  const std::string soll = szenario.Ausgabe.empty() ? muster.Ausgabe : dateiinhalt(szenario.Ausgabe, Behalten);
  const std::uintmax_t sollLaenge =
      szenario.Ausgabe.empty() ? muster.Ausgabelaenge : fs::file_size(szenario.Ausgabe, f);
  std::string unterschied = Ausgabeunterschied(soll, lauf.Ausgabe);
  // Both texts hold at most Behalten bytes. Outputs of 5 and 6 MiB with the same first 4 MiB look
  // equal up to here, and only the lengths tell them apart.
  if (unterschied.empty() && sollLaenge != lauf.Ausgabelaenge)
    unterschied = "Ausgabe: " + std::to_string(lauf.Ausgabelaenge) + " Bytes statt " + std::to_string(sollLaenge);
  if (!unterschied.empty()) {
    e.Art = Ergebnisart::Verschieden;
    e.Grund = std::move(unterschied);
    return e;
  }
  // Measured against the model's status, not against 0.
  if (lauf.Ende.Status != muster.Ende.Status) {
    e.Art = Ergebnisart::Verschieden;
    e.Grund = "Status " + std::to_string(lauf.Ende.Status) + " statt " + std::to_string(muster.Ende.Status);
  }
  return e;
}

fs::path arbeitsordner() {
  std::error_code f;
  const fs::path basis = fs::temp_directory_path(f);
  for (int versuch = 0;; ++versuch) {
    const fs::path ordner =
        basis / ("zeichenpult-pruefen-" + std::to_string(std::random_device{}()) + std::to_string(versuch));
    // Answers false when the name exists, so a folder already there is not taken over; the next
    // round draws a new number.
    if (fs::create_directory(ordner, f)) {
      // Others may pass through to a run's folder, which a run's own user needs, but not list it.
      fs::permissions(ordner, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec, f);
      return ordner;
    }
    // The empty path tells Pruefen that no folder could be made.
    if (versuch > 100) return {};
  }
}

}  // namespace

// Picks one line for the reason in three rounds, from the most telling to the first that is not
// empty. The source folder is cut out before, so a message starts with the file as the student
// named it: "main.cpp:7:22: error: ...".
std::string Uebersetzerfehler(const std::string& meldungen, const std::string& quellordner) {
  std::vector<std::string> liste = zeilen(meldungen);
  const std::string vorsilbe = quellordner + "/";
  for (std::string& zeile : liste)
    for (std::size_t stelle; (stelle = zeile.find(vorsilbe)) != std::string::npos;)
      zeile.erase(stelle, vorsilbe.size());
  // The first error of the compiler or the linker; the driver's summary
  // ("collect2: error: ld returned 1 exit status") only when there is none.
  for (const std::string& zeile : liste)
    if (!zeile.starts_with("collect2:") &&
        (zeile.find(": error:") != std::string::npos || zeile.find(": fatal error:") != std::string::npos ||
         zeile.find("undefined reference") != std::string::npos))
      return gekuerzt(zeile, 300);
  // Reached when no line fits above, as when collect2's summary is the only one to speak of an
  // error.
  for (const std::string& zeile : liste)
    if (zeile.find("error") != std::string::npos) return gekuerzt(zeile, 300);
  for (const std::string& zeile : liste)
    if (!zeile.empty()) return gekuerzt(zeile, 300);
  return "der Übersetzer meldet einen Fehler ohne Text";
}

// An empty answer means equal byte for byte; otherwise the first line that differs is named,
// counted from 1.
std::string Ausgabeunterschied(const std::string& erwartet, const std::string& ist) {
  if (erwartet == ist) return "";
  const std::vector<std::string> soll = zeilen(erwartet), haben = zeilen(ist);
  const auto zitat = [](const std::string& z) { return "„" + gekuerzt(z, 60) + "“"; };
  // Runs to the end of the longer list, so missing and surplus lines are found. Both sizes are
  // checked before the lines are compared.
  for (std::size_t i = 0; i < std::max(soll.size(), haben.size()); ++i) {
    const std::string ort = "Ausgabe, Zeile " + std::to_string(i + 1) + ": erwartet ";
    if (i >= soll.size()) return ort + "nichts mehr, ist " + zitat(haben[i]);
    if (i >= haben.size()) return ort + zitat(soll[i]) + ", ist nichts mehr";
    if (soll[i] != haben[i]) return ort + zitat(soll[i]) + ", ist " + zitat(haben[i]);
  }
  // The bytes differ but no line does, as with "10\n" against "10" or "10\r\n": zeilen drops just
  // these endings.
  return "Ausgabe: die Zeilenenden sind verschieden";
}

// fehler must come in empty, since the steps below take an empty fehler for success. Nothing is
// returned when there is no work folder or the model fails; a submission that fails is a verdict
// in the result.
std::optional<Klassenergebnis> Pruefung::Pruefen(const Aufgabe& aufgabe, const std::vector<Abgabe>& abgaben,
                                                 const Uebersetzer& uebersetzer, Sandkasten& sandkasten, unsigned jobs,
                                                 std::string& fehler) {
  const fs::path arbeit = arbeitsordner();
  if (arbeit.empty()) {
    fehler = "kein Arbeitsordner im temporären Ordner";
    return std::nullopt;
  }
  // Sized once, as the tasks keep pointers to the elements; growing it later would leave them
  // dangling.
  std::vector<Programm> programme(abgaben.size() + 1);
  programme[0].Name = "Musterlösung";
  programme[0].Quelle = aufgabe.Muster;
  programme[0].Ordner = fs::is_directory(aufgabe.Muster);
  for (std::size_t i = 0; i < abgaben.size(); ++i) {
    programme[i + 1].Name = abgaben[i].Name;
    programme[i + 1].Quelle = abgaben[i].Pfad;
    programme[i + 1].Ordner = abgaben[i].Ordner;
  }

  Arbeitsschlange schlange;
  for (std::size_t i = 0; i < programme.size(); ++i) {
    Programm& p = programme[i];
    p.Arbeit = arbeit / std::to_string(i);
    p.Laeufe.resize(aufgabe.Szenarien.size());
    // The lambda copies what it names. Capturing p would copy the whole Programm, and the results
    // would be lost with the copy; a copied pointer still leads to the entry.
    Programm* programm = &p;
    Arbeitsschlange* s = &schlange;
    Sandkasten* kasten = &sandkasten;
    const Aufgabe* a = &aufgabe;
    const Uebersetzer* u = &uebersetzer;
    schlange.Hinzu(
        [=] {
          // The runs are added while this task still counts as running, so no worker can leave
          // before they are in the queue. Put in front one by one, the last scenario starts first,
          // which does no harm as each has its own slot.
          uebersetzen(*programm, *u, *kasten, a->Grenzwerte);
          if (!programm->Uebersetzt) return;
          for (std::size_t k = 0; k < a->Szenarien.size(); ++k)
            s->Hinzu([=] { laufen(*programm, k, a->Szenarien[k], *kasten, a->Grenzwerte); }, true);
        },
        false);
  }
  schlange.Abarbeiten(std::max(1u, jobs));

  // The model's pictures, which every submission's are compared with; the
  // work folder can go once they are read.
  std::vector<std::vector<zeichenpult::Gelesen>> erwartet;
  const Programm& muster = programme[0];
  // The reason already starts with "übersetzt nicht: ", which completes the sentence.
  if (!muster.Uebersetzt) fehler = "die Musterlösung " + muster.Uebersetzungsgrund;
  for (std::size_t k = 0; fehler.empty() && k < aufgabe.Szenarien.size(); ++k) {
    const Szenario& szenario = aufgabe.Szenarien[k];
    const std::string ort = "die Musterlösung, Szenario " + szenario.Name + ": ";
    // A model that hits a limit or throws gives nothing to compare with, so the exercise is
    // refused.
    if (std::optional<Szenarioergebnis> e = abbruch(muster.Laeufe[k], aufgabe.Grenzwerte)) {
      fehler = ort + e->Grund;
      break;
    }
    erwartet.push_back(bilder(muster.Laeufe[k], szenario));
    for (std::size_t i = 0; i < erwartet.back().size(); ++i)
      if (!erwartet.back()[i].Bild) {
        fehler = ort + keinBild(muster.Laeufe[k], i == 0 ? "" : szenario.Bilder[i - 1]);
        // Leaves only the inner loop; the outer one stops at its own test of fehler.
        break;
      }
  }

  Klassenergebnis klasse;
  if (fehler.empty()) {
    for (const Szenario& s : aufgabe.Szenarien) klasse.Szenarien.push_back(s.Name);
    for (std::size_t i = 1; i < programme.size(); ++i) {
      const Programm& p = programme[i];
      Abgabeergebnis a;
      a.Name = p.Name;
      for (std::size_t k = 0; k < aufgabe.Szenarien.size(); ++k) {
        Szenarioergebnis s;
        // A submission that was not built has empty run slots, so each scenario gets the compile's
        // reason instead of a comparison.
        if (!p.Uebersetzt) {
          s.Art = Ergebnisart::UebersetztNicht;
          s.Grund = p.Uebersetzungsgrund;
        } else {
          s = vergleichen(muster.Laeufe[k], p.Laeufe[k], aufgabe, aufgabe.Szenarien[k], erwartet[k]);
        }
        s.Name = aufgabe.Szenarien[k].Name;
        // a.Bestanden() holds until the first failed scenario, so that one gives the submission's
        // verdict and later ones do not replace it.
        if (a.Bestanden() && s.Art != Ergebnisart::Bestanden) {
          a.Art = s.Art;
          // The scenario is named only when there are several; a failed compile belongs to none of
          // them.
          a.Grund = aufgabe.Szenarien.size() > 1 && p.Uebersetzt ? "Szenario " + s.Name + ": " + s.Grund : s.Grund;
        }
        a.Szenarien.push_back(std::move(s));
      }
      klasse.Abgaben.push_back(std::move(a));
    }
  }
  std::error_code f;
  // Only here, as vergleichen still reads the submissions' pictures from the folder. The model's
  // faults do not return early above, so the folder is removed in that case too.
  fs::remove_all(arbeit, f);
  if (!fehler.empty()) return std::nullopt;
  return klasse;
}

}  // namespace pruefen
