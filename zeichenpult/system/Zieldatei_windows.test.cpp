#include "zeichenpult/system/Zieldatei.h"

#include "zeichenpult/system/Zwischendatei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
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

}  // namespace
}  // namespace zeichenpult::plattform
