/*
 * Checks the three-panel difference picture in memory and as a written file. Small drawn pairs go
 * through Aus, whose pixels are read with An; the file test decodes the PNG again and compares the
 * raw bytes.
 */
#include "vergleich/Diffbild.h"

#include "vergleich/Pngdatei.testhilfe.h"
#include "vergleich/Schwarzweissbild.testhilfe.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vergleich {
namespace {

using Farbe = Diffbild::Farbe;
constexpr int T = Diffbild::Trennbreite;

// Expected, actual and difference of a 3 x 2 pair, and the grey columns between.
TEST(Diffbild, ShowsBothPicturesAndColoursTheDifference) {
  // The pair covers all four cases: (0, 0) is black in both, (1, 0) only in the expected picture,
  // (2, 1) only in the actual one, and the rest is white.
  const Diffbild d = Diffbild::Aus(Gezeichnet({"##.", "..."}), Gezeichnet({"#..", "..#"}));
  ASSERT_EQ(d.Breite, 3 * 3 + 2 * T);
  ASSERT_EQ(d.Hoehe, 2);
  ASSERT_EQ(d.Rgb.size(), static_cast<std::size_t>(d.Breite * d.Hoehe * 3));
  // With four grey columns the second panel starts at 7 and the third at 14.
  const int ist = 3 + T, unterschied = 2 * (3 + T);
  const Farbe W = Diffbild::Weiss, S = Diffbild::Schwarz;
  for (int y = 0; y < 2; ++y)
    for (int t = 0; t < T; ++t) {
      EXPECT_EQ(d.An(3 + t, y), Diffbild::Trenner);
      EXPECT_EQ(d.An(ist + 3 + t, y), Diffbild::Trenner);
    }
  const Farbe erwartetesFeld[2][3] = {{S, S, W}, {W, W, W}};
  const Farbe istFeld[2][3] = {{S, W, W}, {W, W, S}};
  const Farbe unterschiedsfeld[2][3] = {{Diffbild::Beide, Diffbild::Fehlt, W}, {W, W, Diffbild::Zuviel}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(d.An(x, y), erwartetesFeld[y][x]) << x << "," << y;
      EXPECT_EQ(d.An(ist + x, y), istFeld[y][x]) << x << "," << y;
      EXPECT_EQ(d.An(unterschied + x, y), unterschiedsfeld[y][x]) << x << "," << y;
    }
}

TEST(Diffbild, TheColoursAreDistinct) {
  const Farbe alle[] = {Diffbild::Weiss, Diffbild::Schwarz, Diffbild::Trenner,
                        Diffbild::Beide, Diffbild::Fehlt,   Diffbild::Zuviel};
  // Starting j at i + 1 compares each pair once and no colour with itself.
  for (std::size_t i = 0; i < std::size(alle); ++i)
    for (std::size_t j = i + 1; j < std::size(alle); ++j) EXPECT_FALSE(alle[i] == alle[j]) << i << " " << j;
}

TEST(Diffbild, DifferentSizesMakeNoPicture) {
  // The widths agree here, so it is the height that causes the throw.
  EXPECT_THROW(Diffbild::Aus(Gezeichnet({".."}), Gezeichnet({"..", ".."})), std::invalid_argument);
}

TEST(Diffbild, WritesAnRgbPngThatReadsBackTheSame) {
  const Testordner ordner;
  const Diffbild d = Diffbild::Aus(Gezeichnet({"#.#.", "....", ".##."}), Gezeichnet({"#...", "..#.", ".##."}));
  const std::string pfad = (ordner.Pfad / "diff.png").string();
  EXPECT_EQ(d.Schreiben(pfad), "");

  std::ifstream datei(pfad, std::ios::binary);
  // The size and the bytes must survive the round trip unchanged, which also shows that red and
  // blue are not swapped.
  const std::optional<RgbPng> gelesen = RgbPngLesen({std::istreambuf_iterator<char>(datei), {}});
  ASSERT_TRUE(gelesen) << "no 8-bit RGB PNG without alpha";
  EXPECT_EQ(gelesen->Breite, d.Breite);
  EXPECT_EQ(gelesen->Hoehe, d.Hoehe);
  EXPECT_EQ(gelesen->Rgb, d.Rgb);
}

TEST(Diffbild, SaysWhenItCannotWrite) {
  const Testordner ordner;
  const std::string fehler =
      Diffbild::Aus(Gezeichnet({"#"}), Gezeichnet({"."})).Schreiben((ordner.Pfad / "fehlt" / "diff.png").string());
  EXPECT_NE(fehler.find("lässt sich nicht schreiben"), std::string::npos) << fehler;
}

}  // namespace
}  // namespace vergleich
