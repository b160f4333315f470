#pragma once

#include "zeichenpult/system/Schwarzweissbild.h"
#include "zeichenpult/intern/bild/Bilddatei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vergleich {

// A picture drawn as text, one string a row: '#' black, anything else white.
inline zeichenpult::Schwarzweissbild Gezeichnet(std::initializer_list<std::string_view> zeilen) {
  zeichenpult::Schwarzweissbild bild;
  bild.Hoehe = static_cast<int>(zeilen.size());
  bild.Breite = zeilen.size() == 0 ? 0 : static_cast<int>(zeilen.begin()->size());
  for (std::string_view zeile : zeilen)
    for (char c : zeile) bild.Schwarz.push_back(c == '#' ? 1 : 0);
  return bild;
}

// The same picture as the board's file writer takes it (0 black, 255 white).
inline zeichenpult::Bilddatei AlsBilddatei(const zeichenpult::Schwarzweissbild& bild) {
  zeichenpult::Bilddatei datei{bild.Breite, bild.Hoehe, {}};
  for (std::uint8_t schwarz : bild.Schwarz) datei.Pixel.push_back(schwarz ? 0 : 255);
  return datei;
}

inline void Schreiben(const std::filesystem::path& pfad, const std::vector<std::uint8_t>& bytes) {
  std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
  datei.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void Schreiben(const std::filesystem::path& pfad, std::string_view bytes) {
  std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
  datei.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A test's own empty folder under the system's temporary one, removed again;
// a random part in the name keeps builds that run the same test apart.
class Testordner {
public:
  Testordner() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    Pfad = std::filesystem::temp_directory_path() /
           ("bildvergleich-" + name + "-" + std::to_string(std::random_device{}()));
    std::filesystem::remove_all(Pfad);
    std::filesystem::create_directories(Pfad);
  }
  ~Testordner() { std::filesystem::remove_all(Pfad); }
  Testordner(const Testordner&) = delete;
  Testordner& operator=(const Testordner&) = delete;

  std::filesystem::path Pfad;
};

}  // namespace vergleich
