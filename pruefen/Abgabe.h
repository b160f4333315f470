#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pruefen {

// One student's submission: a file NAME.cpp or a folder NAME/ of sources in
// the submissions' folder. A plain value.
struct Abgabe {
  // Every submission in the folder, by name (byte order); files of other
  // kinds and names beginning with a dot are left out. Nothing and why not
  // (German) when the folder cannot be read or a name is taken twice.
  static std::optional<std::vector<Abgabe>> AlleIn(const std::filesystem::path& ordner, std::string& fehler);
  // The sources a compile takes, relative to the submission's folder (for a
  // file, its own name), every .cpp below it, sorted.
  static std::vector<std::filesystem::path> Quellen(const std::filesystem::path& ordner);

  std::string Name;
  std::filesystem::path Pfad;
  bool Ordner = false;
};

}  // namespace pruefen
