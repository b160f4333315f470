#pragma once

#include "pruefen/Pfadtext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace pruefen {

// A test's own empty folder under the system's temporary one, removed again;
// a random part in the name keeps builds that run the same test apart.
class Testordner {
public:
  Testordner() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    Pfad = std::filesystem::temp_directory_path() / ("pruefen-" + name + "-" + std::to_string(std::random_device{}()));
    std::filesystem::remove_all(Pfad);
    std::filesystem::create_directories(Pfad);
  }
  ~Testordner() {
    std::error_code fehler;
    std::filesystem::remove_all(Pfad, fehler);
  }
  Testordner(const Testordner&) = delete;
  Testordner& operator=(const Testordner&) = delete;

  // Writes a file below the folder, making its folders; the name in UTF-8.
  void Datei(const std::string& name, std::string_view inhalt) const {
    const std::filesystem::path pfad = Pfad / AusUtf8(name);
    std::filesystem::create_directories(pfad.parent_path());
    std::ofstream(pfad, std::ios::binary) << inhalt;
  }

  std::filesystem::path Pfad;
};

}  // namespace pruefen
