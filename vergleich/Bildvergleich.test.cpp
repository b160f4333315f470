/*
 * Runs Bildvergleich::Vergleichen on small pictures drawn as text and checks its counts, its first
 * differing pixel and its bounding box against a table. One parameterised test walks through that
 * table; plain tests after it cover the refusal of unequal sizes and the exact wording of Bericht
 * and Json.
 */
#include "vergleich/Bildvergleich.h"

#include "vergleich/Schwarzweissbild.testhilfe.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace vergleich {
namespace {

// One row of the table. Coordinates count from 0 at the top left and both box corners are
// inclusive: in bereichAusDerMitte the differences lie at (1, 0), (4, 1) and (2, 2), so the first
// is (1, 0) and the box runs to (4, 2).
struct Fall {
  const char* Name;
  zeichenpult::Schwarzweissbild Erwartet, Ist;
  // The last two add up to the first, as a differing pixel is black in exactly one picture.
  std::int64_t Verschieden, NurErwartet, NurIst;
  int ErstesX, ErstesY, X0, Y0, X1, Y1;  // ignored when Verschieden is 0
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Fall's namespace.
void PrintTo(const Fall& fall, std::ostream* aus) { *aus << fall.Name; }

class BildvergleichTest : public ::testing::TestWithParam<Fall> {};

TEST_P(BildvergleichTest, CountsFindsTheFirstAndBoundsAllDifferences) {
  const Fall& f = GetParam();
  const Bildvergleich v = Bildvergleich::Vergleichen(f.Erwartet, f.Ist);
  EXPECT_EQ(v.Verschieden, f.Verschieden);
  EXPECT_EQ(v.NurErwartet, f.NurErwartet);
  EXPECT_EQ(v.NurIst, f.NurIst);
  EXPECT_EQ(v.Gleich(), f.Verschieden == 0);
  EXPECT_EQ(v.Breite, f.Erwartet.Breite);
  EXPECT_EQ(v.Hoehe, f.Erwartet.Hoehe);
  // Equal pictures have no first pixel and no box; the zeros in those rows are fillers.
  if (f.Verschieden == 0) return;
  EXPECT_EQ(v.ErstesX, f.ErstesX);
  EXPECT_EQ(v.ErstesY, f.ErstesY);
  EXPECT_EQ(v.BereichX0, f.X0);
  EXPECT_EQ(v.BereichY0, f.Y0);
  EXPECT_EQ(v.BereichX1, f.X1);
  EXPECT_EQ(v.BereichY1, f.Y1);
}

// A new row needs a unique name of ASCII letters, digits or underscores, since it becomes part of
// the test's name.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BildvergleichTest,
    ::testing::Values(
        Fall{"gleich", Gezeichnet({"#..#", ".##."}), Gezeichnet({"#..#", ".##."}), 0, 0, 0, 0, 0, 0, 0, 0, 0},
        Fall{"leer", Gezeichnet({"....", "...."}), Gezeichnet({"....", "...."}), 0, 0, 0, 0, 0, 0, 0, 0, 0},
        Fall{"einZusaetzlicher", Gezeichnet({"....", "...."}), Gezeichnet({"....", "..#."}), 1, 0, 1, 2, 1, 2, 1, 2, 1},
        Fall{"einFehlender", Gezeichnet({"...#", "...."}), Gezeichnet({"....", "...."}), 1, 1, 0, 3, 0, 3, 0, 3, 0},
        // The first one is the top row's, though a lower row has one further left.
        Fall{"ersteZeileVorSpalte", Gezeichnet({".....", ".....", "#...."}), Gezeichnet({"...#.", ".....", "....."}), 2,
             1, 1, 3, 0, 0, 0, 3, 2},
        // The box takes its right edge from a middle row.
        Fall{"bereichAusDerMitte", Gezeichnet({".#...", "....#", "..#.."}), Gezeichnet({".....", ".....", "....."}), 3,
             3, 0, 1, 0, 1, 0, 4, 2},
        Fall{"umgekehrt", Gezeichnet({"##", "##"}), Gezeichnet({"..", ".."}), 4, 4, 0, 0, 0, 0, 0, 1, 1},
        Fall{"beideRichtungen", Gezeichnet({"#.#.", "....", ".#.."}), Gezeichnet({"#...", "...#", ".#.."}), 2, 1, 1, 2,
             0, 2, 0, 3, 1},
        Fall{"letztesPixel", Gezeichnet({"...", "..."}), Gezeichnet({"...", "..#"}), 1, 0, 1, 2, 1, 2, 1, 2, 1}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.Name); });

TEST(Bildvergleich, DifferentSizesAreNoComparison) {
  EXPECT_THROW(Bildvergleich::Vergleichen(Gezeichnet({"..", ".."}), Gezeichnet({"...", "..."})), std::invalid_argument);
  // Equal widths do not help when the heights differ.
  EXPECT_THROW(Bildvergleich::Vergleichen(Gezeichnet({"..", ".."}), Gezeichnet({".."})), std::invalid_argument);
}

TEST(Bildvergleich, ReportsOneLine) {
  EXPECT_EQ(Bildvergleich::Vergleichen(Gezeichnet({"#.."}), Gezeichnet({"#.."})).Bericht(),
            "gleich: 3 x 1 Pixel, kein Unterschied\n");
  // (0, 0) is black only in the first picture, (4, 1) and (5, 1) only in the second. (3, 2) is
  // black in both, so the box ends at row 1.
  EXPECT_EQ(Bildvergleich::Vergleichen(Gezeichnet({"#.....", "......", "...#.."}),
                                       Gezeichnet({"......", "....##", "...#.."}))
                .Bericht(),
            "verschieden: 3 Pixel, das erste bei (0, 0), alle in (0, 0) bis (5, 1); 1 nur in ERWARTET, 2 nur in IST\n");
}

TEST(Bildvergleich, JsonNamesEveryField) {
  EXPECT_EQ(Bildvergleich::Vergleichen(Gezeichnet({"#.."}), Gezeichnet({"#.."})).Json(),
            "{\"gleich\": true, \"verschieden\": 0, \"erstes\": null, \"bereich\": null, \"nur_erwartet\": 0, "
            "\"nur_ist\": 0}\n");
  // Positions are written as [x, y] and the box as [x0, y0, x1, y1], both corners included.
  EXPECT_EQ(Bildvergleich::Vergleichen(Gezeichnet({"......", "#.....", "...#.."}),
                                       Gezeichnet({"......", "....##", "...#.."}))
                .Json(),
            "{\"gleich\": false, \"verschieden\": 3, \"erstes\": [0, 1], \"bereich\": [0, 1, 5, 1], "
            "\"nur_erwartet\": 1, \"nur_ist\": 2}\n");
}

}  // namespace
}  // namespace vergleich
