#include "zeichenpult/intern/bild/Bilddatei.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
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

// A folder of its own per test and run, empty at the start: build folders
// that run the same test at once do not meet in it.
class BilddateiTest : public ::testing::Test {
protected:
  void SetUp() override {
    ordner = fs::temp_directory_path() /
             ("bilddatei-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
              std::to_string(std::random_device{}()));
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

// The ending chooses the format, in any case; any other name is refused
// with the reason, and nothing is written.
TEST_F(BilddateiTest, TheEndingChoosesTheFormatAndOtherNamesAreRefused) {
  struct Fall {
    const char* name;
    const char* anfang;  // of the file written, or nullptr when refused
  };
  const Bilddatei bild = muster(400, 500);
  for (const Fall fall :
       {Fall{"a.pbm", "P4"}, Fall{"b.PBM", "P4"}, Fall{"c.png", "\x89PNG"}, Fall{"d.PNG", "\x89PNG"},
        Fall{"e.Png", "\x89PNG"}, Fall{"f.jpg", nullptr}, Fall{"g", nullptr}, Fall{"h.png.txt", nullptr},
        Fall{"i.pngx", nullptr}, Fall{"jpng", nullptr}, Fall{"k.bild", nullptr}}) {
    EXPECT_EQ(Bilddatei::unterstuetzt(fall.name), fall.anfang != nullptr) << fall.name;
    std::string grund;
    EXPECT_EQ(bild.speichern((ordner / fall.name).string(), &grund), fall.anfang != nullptr) << fall.name;
    if (fall.anfang) {
      EXPECT_EQ(lesen(ordner / fall.name).substr(0, std::string(fall.anfang).size()), fall.anfang) << fall.name;
    } else {
      EXPECT_EQ(grund, "nur .png und .pbm werden geschrieben") << fall.name;
      EXPECT_FALSE(fs::exists(ordner / fall.name)) << fall.name;
    }
  }
  EXPECT_EQ(dateien(), (std::vector<std::string>{"a.pbm", "b.PBM", "c.png", "d.PNG", "e.Png"}));
}

std::uint32_t gross32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// The PNG read back as a decoder does: every chunk's CRC, the IDAT stream
// inflated, each row with filter 0 and its bits, the last byte's rest zero.
// A width that is no multiple of eight, and rows that differ, so that a
// shifted row or a lost one shows.
TEST_F(BilddateiTest, PngInflatesToThePixelsRowByRow) {
  Bilddatei bild = muster(403, 37);
  for (int x = 0; x < 403; ++x) bild.Pixel[static_cast<std::size_t>(5 * 403 + x)] = x % 7 ? 255 : 0;
  const std::vector<std::uint8_t> png = bild.png();

  std::vector<std::uint8_t> idat;
  std::vector<std::string> typen;
  for (std::size_t pos = 8; pos + 12 <= png.size();) {
    const std::uint32_t laenge = gross32(&png[pos]);
    ASSERT_LE(pos + 12 + laenge, png.size());
    const std::uint8_t* typ = &png[pos + 4];
    typen.emplace_back(typ, typ + 4);
    EXPECT_EQ(gross32(typ + 4 + laenge), ::crc32(0, typ, 4 + laenge)) << typen.back();
    if (typen.back() == "IDAT") idat.insert(idat.end(), typ + 4, typ + 4 + laenge);
    pos += 12 + laenge;
  }
  EXPECT_EQ(typen, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));

  constexpr std::size_t zeile = 1 + (403 + 7) / 8;
  std::vector<std::uint8_t> roh(37 * zeile + 1);  // one byte more than the rows: a longer stream shows
  uLongf laenge = static_cast<uLongf>(roh.size());
  ASSERT_EQ(::uncompress(roh.data(), &laenge, idat.data(), static_cast<uLong>(idat.size())), Z_OK);
  ASSERT_EQ(laenge, 37 * zeile);
  for (int y = 0; y < 37; ++y) {
    const std::uint8_t* r = &roh[static_cast<std::size_t>(y) * zeile];
    EXPECT_EQ(r[0], 0) << "row " << y;
    for (int x = 0; x < 403; ++x)
      ASSERT_EQ((r[1 + x / 8] >> (7 - x % 8)) & 1, bild.Pixel[static_cast<std::size_t>(y * 403 + x)] != 0 ? 1 : 0)
          << x << ", " << y;
    EXPECT_EQ(r[zeile - 1] & 0x1F, 0) << "row " << y;  // 403 = 50 * 8 + 3: five bits left over
  }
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
