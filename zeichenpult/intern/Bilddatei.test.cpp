#include "zeichenpult/intern/Bilddatei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace zeichenpult {
namespace {

namespace fs = std::filesystem;

std::string lesen(const fs::path& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(datei), {}};
}

// A picture whose pixel (x, y) is black where x + y is a multiple of three.
Bilddatei muster(int breite, int hoehe) {
  Bilddatei bild{breite, hoehe, std::vector<std::uint8_t>(static_cast<std::size_t>(breite) * hoehe, 255)};
  for (int y = 0; y < hoehe; ++y)
    for (int x = 0; x < breite; ++x)
      if ((x + y) % 3 == 0) bild.Pixel[static_cast<std::size_t>(y * breite + x)] = 0;
  return bild;
}

// A folder of its own per test, empty at the start.
class BilddateiTest : public ::testing::Test {
protected:
  void SetUp() override {
    ordner = fs::temp_directory_path() /
             ("bilddatei-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
  }
  void TearDown() override { fs::remove_all(ordner); }

  std::vector<std::string> dateien() const {
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(ordner)) namen.push_back(eintrag.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
  }

  fs::path ordner;
};

// PBM is simple enough to spell out: rows of whole bytes, 1 = black, first
// pixel in the top bit, the rest of the last byte zero.
TEST_F(BilddateiTest, PbmRowsArePackedBytesWithBlackAsOne) {
  const std::vector<std::uint8_t> pbm = muster(10, 2).pbm();
  EXPECT_EQ(std::string(pbm.begin(), pbm.end()), std::string("P4\n10 2\n") + "\x92\x40" + "\x24\x80");
}

TEST_F(BilddateiTest, TheNameChoosesTheFormat) {
  const Bilddatei bild = muster(400, 500);
  for (const char* name : {"a.pbm", "b.PBM", "c.png", "d.bild"}) {
    ASSERT_TRUE(bild.speichern((ordner / name).string())) << name;
    const std::string inhalt = lesen(ordner / name);
    const bool pbm = std::string(name).find(".pbm") != std::string::npos || std::string(name).find(".PBM") != std::string::npos;
    EXPECT_EQ(inhalt.substr(0, 2), pbm ? "P4" : "\x89P") << name;
  }
}

// The PNG is checked by a real decoder in the Qt layer's test; here its frame:
// signature, the header chunk's fields, and the closing chunk.
TEST_F(BilddateiTest, PngHasOneBitGreyHeaderAndEndsWithIend) {
  const std::vector<std::uint8_t> png = muster(400, 500).png();
  const std::vector<std::uint8_t> anfang{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                         0,    0,   1,   0x90, 0,    0,    1,    0xF4, 1, 0, 0, 0, 0};
  ASSERT_GT(png.size(), anfang.size() + 12);
  EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(anfang.size())), anfang);
  const std::vector<std::uint8_t> ende{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  EXPECT_EQ(std::vector<std::uint8_t>(png.end() - 12, png.end()), ende);
}

TEST_F(BilddateiTest, ReplacesAnExistingFileAndLeavesNothingBeside) {
  const fs::path ziel = ordner / "bild.pbm";
  std::ofstream(ziel) << "alt";
  ASSERT_TRUE(muster(16, 3).speichern(ziel.string()));
  const std::vector<std::uint8_t> erwartet = muster(16, 3).pbm();
  EXPECT_EQ(lesen(ziel), std::string(erwartet.begin(), erwartet.end()));
  EXPECT_EQ(dateien(), std::vector<std::string>{"bild.pbm"});
}

// A write that cannot finish leaves the old file, or none, and no part file.
TEST_F(BilddateiTest, AFailedWriteLeavesNoPartialFile) {
  const Bilddatei bild = muster(16, 3);
  EXPECT_FALSE(bild.speichern((ordner / "fehlt" / "bild.png").string()));  // no such folder

  fs::create_directory(ordner / "ordner.png");  // a folder in the file's place
  std::ofstream(ordner / "ordner.png" / "drin") << "x";
  std::string grund;
  EXPECT_FALSE(bild.speichern((ordner / "ordner.png").string(), &grund));
  EXPECT_EQ(grund, "dort steht ein Ordner");
  EXPECT_EQ(lesen(ordner / "ordner.png" / "drin"), "x");

  EXPECT_FALSE(bild.speichern("", &grund));
  EXPECT_EQ(grund, "kein Dateiname");
  EXPECT_FALSE((Bilddatei{4, 4, std::vector<std::uint8_t>(15)}.speichern((ordner / "kurz.png").string(), &grund)));
  EXPECT_EQ(grund, "das Bild hat keine gueltige Groesse");
  EXPECT_EQ(dateien(), std::vector<std::string>{"ordner.png"});
}

// Writers on several threads at once, to one name: the file is always one
// complete picture, never a mixture or a part.
TEST_F(BilddateiTest, ConcurrentWritersToOneNameLeaveOneCompletePicture) {
  const fs::path ziel = ordner / "bild.pbm";
  const Bilddatei hell{40, 40, std::vector<std::uint8_t>(1600, 255)};
  const Bilddatei dunkel{40, 40, std::vector<std::uint8_t>(1600, 0)};
  std::vector<std::thread> schreiber;
  for (int i = 0; i < 8; ++i)
    schreiber.emplace_back([&, i] {
      for (int n = 0; n < 20; ++n) EXPECT_TRUE((i % 2 ? hell : dunkel).speichern(ziel.string()));
    });
  for (auto& t : schreiber) t.join();
  const std::string inhalt = lesen(ziel);
  const std::vector<std::uint8_t> a = hell.pbm(), b = dunkel.pbm();
  EXPECT_TRUE(inhalt == std::string(a.begin(), a.end()) || inhalt == std::string(b.begin(), b.end()));
  EXPECT_EQ(dateien(), std::vector<std::string>{"bild.pbm"});
}

}  // namespace
}  // namespace zeichenpult
