/*
 * Turns a folder of submissions into a list with one entry per name, and collects the .cpp files
 * below a given folder. The listing gathers entries in a map, which both finds duplicate names and
 * puts them in order. It reports refusals through its string, while the source walk has no such
 * channel.
 */
#include "pruefen/Abgabe.h"

#include "pruefen/Pfadtext.h"

#include <algorithm>
#include <map>

namespace pruefen {

namespace fs = std::filesystem;

std::optional<std::vector<Abgabe>> Abgabe::AlleIn(const fs::path& ordner, std::string& fehler) {
  std::error_code fehlercode;
  if (!fs::is_directory(ordner, fehlercode)) {
    fehler = Utf8(ordner) + ": kein Ordner";
    return std::nullopt;
  }
  std::map<std::string, Abgabe> abgaben;
  for (const fs::directory_entry& eintrag : fs::directory_iterator(ordner, fehlercode)) {
    const fs::path& pfad = eintrag.path();
    const std::string datei = Utf8(pfad.filename());
    if (datei.empty() || datei.front() == '.') continue;
    // is_directory follows links, so a linked folder needs the second test to be left out; a link
    // to a regular .cpp file still counts.
    const bool istOrdner = eintrag.is_directory() && !eintrag.is_symlink();
    if (!istOrdner && !(eintrag.is_regular_file() && pfad.extension() == ".cpp")) continue;
    const std::string name = istOrdner ? datei : Utf8(pfad.stem());
    if (abgaben.contains(name)) {
      fehler = name + ".cpp und " + name + "/ sind beide da: eine Abgabe je Name, bitte";
      return std::nullopt;
    }
    abgaben[name] = Abgabe{name, pfad, istOrdner};
  }
  if (fehlercode) {
    fehler = Utf8(ordner) + ": " + fehlercode.message();
    return std::nullopt;
  }
  std::vector<Abgabe> liste;
  for (auto& [name, abgabe] : abgaben) liste.push_back(std::move(abgabe));
  return liste;
}

std::vector<fs::path> Abgabe::Quellen(const fs::path& ordner) {
  std::vector<fs::path> quellen;
  std::error_code fehlercode;
  // An error ends the walk, and the paths gathered until then are returned; a folder that cannot
  // be opened gives an empty list.
  for (auto it = fs::recursive_directory_iterator(ordner, fehlercode); !fehlercode && it != fs::end(it);
       it.increment(fehlercode)) {
    if (it->is_regular_file() && !it->is_symlink() && it->path().extension() == ".cpp")
      quellen.push_back(it->path().lexically_relative(ordner));
  }
  std::sort(quellen.begin(), quellen.end());
  return quellen;
}

}  // namespace pruefen
