#include "zeichenpult/Bild.h"

#include "zeichenpult/Geo.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/figuren/Figuren.testhilfe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace zeichenpult {
namespace {

using test::Pixel;
using test::schwarzePixel;

// A picture file of the test's own, gone with it.
class Bilddatei : public testing::Test {
protected:
  ~Bilddatei() override { std::filesystem::remove(pfad); }
  void schreiben(const std::string& inhalt) { std::ofstream(pfad, std::ios::binary) << inhalt; }
  const std::string pfad = testing::TempDir() + "zeichenpult_bild_" + std::to_string(std::random_device{}()) + ".pbm";
};

// The PBM's 1 is black; the picture's corner is its top-left pixel.
TEST_F(Bilddatei, AFilesBlackPixelsAtItsCorner) {
  schreiben("P1\n# ein Haken\n4 3\n1 0 0 1\n0 1 1 0\n0 0 0 0\n");
  const auto bild = NewBild(10, 20, pfad);
  EXPECT_EQ(bild->GetBreite(), 4);
  EXPECT_EQ(bild->GetHoehe(), 3);
  EXPECT_EQ(bild->String(), "Bild: 10 20 4 3");
  auto m = NewMatrix();
  bild->Zeichnen(*m);
  EXPECT_EQ(schwarzePixel(*m), (std::set<Pixel>{{10, 20}, {13, 20}, {11, 21}, {12, 21}}));
  // Hit anywhere on it, white pixels and its empty last row too.
  EXPECT_TRUE(bild->IstEnthalten(10, 22));
  EXPECT_TRUE(bild->IstEnthalten(13, 20));
  EXPECT_FALSE(bild->IstEnthalten(14, 20));
  EXPECT_FALSE(bild->IstEnthalten(10, 23));
  EXPECT_FALSE(bild->IstEnthalten(9, 21));
  // Moved, it draws only its part on the board; it touches what shares a black pixel.
  bild->SetX(-2);
  bild->SetY(-1);
  auto n = NewMatrix();
  bild->Zeichnen(*n);
  EXPECT_EQ(schwarzePixel(*n), (std::set<Pixel>{{0, 0}}));  // (1, -1) lies off the board
  EXPECT_TRUE(Beruehren(*bild, *NewRechteck(0, 0, 5, 5)));
  EXPECT_FALSE(Beruehren(*bild, *NewRechteck(2, 0, 5, 5)));
}

TEST_F(Bilddatei, AFileThatCannotBeReadThrowsWithItsNameAndTheReason) {
  const auto meldung = [](const std::string& pfad) {
    try {
      NewBild(0, 0, pfad);
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
    return std::string("kein Fehler");
  };
  EXPECT_EQ(meldung(pfad), "das Bild " + pfad + " liess sich nicht lesen: die Datei fehlt");
  schreiben("kein Bild");
  EXPECT_EQ(meldung(pfad).rfind("das Bild " + pfad + " liess sich nicht lesen: ", 0), 0u);
}

TEST(Bild, PixelsOfAWrongLengthMakeAnEmptyPicture) {
  const Bild falsch(0, 0, 3, 2, {1, 1, 1});
  EXPECT_EQ(falsch.GetBreite(), 0);
  EXPECT_FALSE(falsch.IstEnthalten(0, 0));
  const Bild gut(0, 0, 3, 1, {0, 1, 0});
  EXPECT_TRUE(gut.IstSchwarz(1, 0));
  EXPECT_FALSE(gut.IstSchwarz(3, 0));
}

}  // namespace
}  // namespace zeichenpult
