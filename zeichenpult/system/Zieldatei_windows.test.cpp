#include "zeichenpult/system/Zieldatei.h"

#include "zeichenpult/system/Zwischendatei.h"

#include "zeichenpult/system/Utf16_windows.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace zeichenpult::plattform {
namespace {

namespace fs = std::filesystem;

const std::vector<std::uint8_t> bild{'P', '4', '\n', '1', ' ', '1', '\n', 0x80};

std::string lesen(const fs::path& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(datei), {}};
}

std::vector<std::string> namen(const fs::path& ordner) {
  std::vector<std::string> n;
  for (const auto& e : fs::directory_iterator(ordner)) n.push_back(e.path().filename().string());
  return n;
}

class ZieldateiWindowsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ordner = fs::temp_directory_path() /
             ("zieldatei-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
              std::to_string(std::random_device{}()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
  }
  void TearDown() override {
    for (const auto& e : fs::directory_iterator(ordner))
      fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add);
    fs::remove_all(ordner);
  }
  fs::path ordner;
};

// A read-only file is refused and keeps its content; a writable one is
// replaced, with nothing left beside it.
TEST_F(ZieldateiWindowsTest, AReadOnlyFileIsRefusedAWritableOneReplaced) {
  const fs::path gesperrt = ordner / "gesperrt.png", frei = ordner / "frei.png";
  std::ofstream(gesperrt) << "alt";
  std::ofstream(frei) << "alt";
  fs::permissions(gesperrt, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_EQ(dateiErsetzen(gesperrt.string(), bild), "die Datei ist schreibgeschuetzt");
  EXPECT_EQ(lesen(gesperrt), "alt");
  EXPECT_EQ(dateiErsetzen(frei.string(), bild), "");
  EXPECT_EQ(lesen(frei), std::string(bild.begin(), bild.end()));
  std::vector<std::string> n = namen(ordner);
  std::sort(n.begin(), n.end());
  EXPECT_EQ(n, (std::vector<std::string>{"frei.png", "gesperrt.png"}));
}

// A save removes the old temp files that saves killed before their rename
// left, and neither a fresh one nor a look-alike of another program.
TEST_F(ZieldateiWindowsTest, ASaveRemovesOnlyOldTempFilesOfItsOwn) {
  const std::string alt = zwischenname(), frisch = zwischenname();
  for (const std::string& name : {alt, frisch, std::string(".zpabcdefgh"), std::string(".zeichenpult-abc.tmp")})
    std::ofstream(ordner / name) << "x";
  const auto vorhin = fs::file_time_type::clock::now() - zwischendateiAlter - std::chrono::minutes(1);
  for (const std::string& name : {alt, std::string(".zpabcdefgh"), std::string(".zeichenpult-abc.tmp")})
    fs::last_write_time(ordner / name, vorhin);
  EXPECT_EQ(dateiErsetzen((ordner / "bild.png").string(), bild), "");
  std::vector<std::string> n = namen(ordner);
  std::sort(n.begin(), n.end());
  std::vector<std::string> bleibt{frisch, ".zpabcdefgh", ".zeichenpult-abc.tmp", "bild.png"};
  std::sort(bleibt.begin(), bleibt.end());
  EXPECT_EQ(n, bleibt);
}

// A picture that another program holds open (an image viewer opens it
// without sharing its deletion) is tried again for a moment: replaced once
// the other lets go, else refused with the reason and left as it was.
TEST_F(ZieldateiWindowsTest, AFileOpenInAnotherProgramIsTriedAgainThenNamed) {
  const fs::path ziel = ordner / "offen.png";
  std::ofstream(ziel) << "alt";
  const auto oeffnen = [&ziel] {
    return CreateFileW(ziel.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  };
  HANDLE betrachter = oeffnen();
  ASSERT_NE(betrachter, INVALID_HANDLE_VALUE);
  EXPECT_EQ(dateiErsetzen(ziel.string(), bild),
            "die Datei ist in einem anderen Programm ge\xC3\xB6"
            "ffnet");
  CloseHandle(betrachter);
  EXPECT_EQ(lesen(ziel), "alt");

  betrachter = oeffnen();
  ASSERT_NE(betrachter, INVALID_HANDLE_VALUE);
  std::thread schliessen([betrachter] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    CloseHandle(betrachter);
  });
  EXPECT_EQ(dateiErsetzen(ziel.string(), bild), "");
  schliessen.join();
  EXPECT_EQ(lesen(ziel), std::string(bild.begin(), bild.end()));
  EXPECT_EQ(namen(ordner), std::vector<std::string>{"offen.png"});
}

// The name is UTF-8, as every string of the library: the file has exactly
// that name, not its bytes read in the ANSI code page ("SÃ¤ule_Ã„.pbm"), and
// a name outside that code page (ł) works too.
TEST_F(ZieldateiWindowsTest, AUtf8NameNamesTheFile) {
  const std::string ordnerUtf8 = utf8(ordner.wstring());
  EXPECT_EQ(dateiErsetzen(ordnerUtf8 + "\\S\xC3\xA4ule_\xC3\x84.pbm", bild), "");
  EXPECT_EQ(dateiErsetzen(ordnerUtf8 + "\\Kreis_\xC5\x82.pbm", bild), "");
  EXPECT_EQ(lesen(ordner / L"S\u00e4ule_\u00c4.pbm"), std::string(bild.begin(), bild.end()));
  EXPECT_TRUE(fs::exists(ordner / L"Kreis_\u0142.pbm"));
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace zeichenpult::plattform
