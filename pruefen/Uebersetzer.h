#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pruefen {

// How a submission is built: as a student builds it, the C++ compiler ($CXX,
// else c++ from PATH) with -std=c++20 and the library's flags from
// `pkg-config --cflags --libs zeichenpult` (PKG_CONFIG_PATH chooses the
// library: an installed one, or a build tree's). A plain value.
struct Uebersetzer {
  // The compiler and the flags, or nothing and why not (German).
  static std::optional<Uebersetzer> Finden(std::string& fehler);

  // Where a compile in ordner puts its program: "programm", on Windows "programm.exe".
  static std::filesystem::path Programmdatei(const std::filesystem::path& ordner);

  // The command for these sources (relative to the working folder) into programm.
  std::vector<std::string> Befehl(const std::vector<std::filesystem::path>& quellen,
                                  const std::filesystem::path& programm) const;

  std::filesystem::path Programm;             // the compiler, an absolute path
  std::vector<std::string> Flags;             // paths in them made absolute and plain
  std::vector<std::filesystem::path> Lesbar;  // what a compile reads beyond /usr: the flags' folders and files
};

}  // namespace pruefen
