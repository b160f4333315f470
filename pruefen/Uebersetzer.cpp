/*
 * Finds the compiler and the library's flags, and builds the command line for a compile from them.
 * Finden looks up the compiler first, then runs pkg-config and splits its output into words,
 * resolving the paths in them. Along the way it collects the places outside /usr that a compile
 * has to read. Befehl only joins what Finden stored, so it needs a filled value.
 */
#include "pruefen/Uebersetzer.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#ifdef _WIN32
#define popen _popen
#define pclose _pclose
constexpr char Pfadtrenner = ';';
constexpr const char* Standarduebersetzer = "c++.exe";
constexpr const char* Programmname = "programm.exe";
#else
constexpr char Pfadtrenner = ':';
constexpr const char* Standarduebersetzer = "c++";
constexpr const char* Programmname = "programm";
#endif

namespace pruefen {
namespace {

namespace fs = std::filesystem;

bool unterUsr(const fs::path& pfad) {
  const std::string text = pfad.string();
  // The slash keeps a sibling such as /usrlocal from matching.
  return text.starts_with("/usr/") || text == "/usr";
}

fs::path imPfad(const std::string& name) {
  // A name with a folder in it is not searched for in PATH, and its existence is not checked here.
  if (fs::path(name).has_parent_path()) return fs::absolute(name);
  const char* pfad = std::getenv("PATH");
  std::istringstream teile(pfad ? pfad : "/usr/bin:/bin");
  std::string ordner;
  while (std::getline(teile, ordner, Pfadtrenner)) {
    std::error_code fehler;
    // An empty entry in PATH means the current folder.
    const fs::path kandidat = fs::path(ordner.empty() ? "." : ordner) / name;
    // With the error code, a folder that cannot be read is passed over instead of throwing.
    if (fs::is_regular_file(kandidat, fehler)) return fs::absolute(kandidat);
  }
  return {};
}

}  // namespace

std::optional<Uebersetzer> Uebersetzer::Finden(std::string& fehler) {
  Uebersetzer u;
  const char* cxx = std::getenv("CXX");
  const std::string name = cxx && *cxx ? cxx : Standarduebersetzer;
  u.Programm = imPfad(name);
  if (u.Programm.empty()) {
    fehler = "kein C++-Übersetzer: " + name + " ist nicht im PATH";
    return std::nullopt;
  }
  // Error output is merged in so that a failure can be quoted in the message.
  std::FILE* pkgconfig = popen("pkg-config --cflags --libs zeichenpult 2>&1", "r");
  if (!pkgconfig) {
    fehler = "pkg-config lässt sich nicht starten";
    return std::nullopt;
  }
  std::string ausgabe;
  char stueck[4096];
  // Reads to the end before pclose, so pkg-config is never cut off while writing.
  for (std::size_t n; (n = std::fread(stueck, 1, sizeof stueck, pkgconfig)) > 0;) ausgabe.append(stueck, n);
  if (pclose(pkgconfig) != 0) {
    ausgabe = ausgabe.substr(0, ausgabe.find('\n'));
    fehler = "pkg-config findet die Bibliothek zeichenpult nicht (PKG_CONFIG_PATH?): " + ausgabe;
    return std::nullopt;
  }
  std::istringstream woerter(ausgabe);
  std::string wort;
  while (woerter >> wort) {
    // -I/x/lib/pkgconfig/../../include as -I/x/include, and a relative one
    // from here: inside the sandbox only the folder itself is there.
    std::string vorsilbe;
    if (wort.starts_with("-I") || wort.starts_with("-L")) vorsilbe = wort.substr(0, 2);
    const std::string pfad = wort.substr(vorsilbe.size());
    // A word like -lzeichenpult has no such prefix and is no absolute path, so it passes
    // unchanged; a library given as /x/lib/a.a is resolved.
    if (!vorsilbe.empty() || fs::path(pfad).is_absolute()) {
      std::error_code f;
      const fs::path eben = fs::weakly_canonical(fs::absolute(pfad), f);
      if (!f) {
        wort = vorsilbe + eben.string();
        if (!unterUsr(eben) && fs::exists(eben, f)) u.Lesbar.push_back(eben);
      }
    }
    u.Flags.push_back(wort);
  }
  if (!unterUsr(u.Programm)) u.Lesbar.push_back(u.Programm.parent_path());
  return u;
}

fs::path Uebersetzer::Programmdatei(const fs::path& ordner) { return ordner / Programmname; }

std::vector<std::string> Uebersetzer::Befehl(const std::vector<fs::path>& quellen, const fs::path& programm) const {
  std::vector<std::string> befehl = {Programm.string(), "-std=c++20", "-fdiagnostics-color=never", "-o",
                                     programm.string()};
  // A name like "-o.cpp" is a source, not an option.
  for (const fs::path& q : quellen) befehl.push_back((q.native().starts_with('-') ? "./" : "") + q.generic_string());
  // The flags follow the sources because many linkers take libraries only for symbols already
  // needed by what stands before them.
  befehl.insert(befehl.end(), Flags.begin(), Flags.end());
  return befehl;
}

}  // namespace pruefen
