/*
 * Checks that lines are drawn and hit at exactly the pixels of the rounding rule, and that moving
 * them keeps their shape except where an end is held at a limit. The table gives fixed pixel sets,
 * some for ends at the 64-bit limits, while the grid test compares with nachRegel, a second and
 * plainer computation. The other tests cover hits off the board, the setters, a drag through a
 * Malflaeche and moves from two threads.
 */
#include "zeichenpult/Linie.h"

#include "zeichenpult/figuren/Figuren.testhilfe.h"
#include "zeichenpult/Funktionsempfaenger.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/Verschiebbar.h"

#include <gtest/gtest.h>

#include <limits>
#include <thread>

namespace zeichenpult {
namespace {

using test::getroffen;
using test::gezeichnet;
using test::Pixel;
using test::schwarzePixel;

constexpr std::int64_t kleinste = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t groesste = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t p62 = std::int64_t{1} << 62;
constexpr std::int64_t p61 = std::int64_t{1} << 61;

// One pixel per column, so it can only describe lines that are not steep.
std::set<Pixel> spalten(std::int64_t von, std::int64_t bis, std::int64_t (*zeile)(std::int64_t)) {
  std::set<Pixel> p;
  for (auto x = von; x <= bis; ++x) p.insert({x, zeile(x)});
  return p;
}

struct Strecke {
  const char* name;
  std::int64_t x1, y1, x2, y2;
  std::set<Pixel> pixel;
};
void PrintTo(const Strecke& s, std::ostream* os) { *os << s.name; }

class LinieZeichnen : public testing::TestWithParam<Strecke> {};

TEST_P(LinieZeichnen, DrawsExactlyTheRuleAndIsHitExactlyThere) {
  const auto& f = GetParam();
  const Linie hin(f.x1, f.y1, f.x2, f.y2);
  // Swapped ends must give the same pixels, so the rounding of halves may not depend on the
  // direction.
  const Linie zurueck(f.x2, f.y2, f.x1, f.y1);
  EXPECT_EQ(gezeichnet(hin), f.pixel);
  EXPECT_EQ(gezeichnet(zurueck), f.pixel);
  EXPECT_EQ(getroffen(hin), f.pixel);
  EXPECT_EQ(getroffen(zurueck), f.pixel);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LinieZeichnen,
    testing::Values(
        Strecke{"EqualEndsOnePixel", 3, 3, 3, 3, {{3, 3}}},
        Strecke{"Horizontal", 2, 5, 6, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
        Strecke{"Vertical", 7, 4, 7, 1, {{7, 1}, {7, 2}, {7, 3}, {7, 4}}},
        Strecke{"Diagonal", 0, 3, 3, 0, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
        // Halves round upward: rows 0.5 and 1.5 go to 1 and 2 ...
        Strecke{"HalvesUpwardRising", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        // ... and rows 9.5 and 8.5 to 10 and 9.
        Strecke{"HalvesUpwardFalling", 0, 10, 4, 8, {{0, 10}, {1, 10}, {2, 9}, {3, 9}, {4, 8}}},
        Strecke{"Steep", 5, 0, 7, 4, {{5, 0}, {6, 1}, {6, 2}, {7, 3}, {7, 4}}},
        Strecke{"SteepFalling", 7, 0, 5, 4, {{7, 0}, {7, 1}, {6, 2}, {6, 3}, {5, 4}}},
        Strecke{"ThirdsRoundToNearest", 0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        Strecke{"ClippedAtTheLeft", -10, 5, 10, 5, spalten(0, 10, [](std::int64_t) -> std::int64_t { return 5; })},
        Strecke{"ClippedAtTheRightAndBottom", 390, 490, 410, 510,
                spalten(390, 399, [](std::int64_t x) { return x + 100; })},
        Strecke{"WhollyOff", -10, -10, -1, -20, {}},
        // dx = 2^63 exceeds 64 signed bits; the rows are floor((x + 1) / 2).
        Strecke{"BeyondSixtyFourBitsHalvesUpward", -p62, -p61, p62, p61,
                spalten(0, 399, [](std::int64_t x) { return (x + 1) / 2; })},
        Strecke{"DiagonalAcrossTheWholeRange", kleinste, kleinste, groesste, groesste,
                spalten(0, 399, [](std::int64_t x) { return x; })},
        // The middle, at column -0.5, rounds to row 1 from column 0 on.
        Strecke{"RowChangesInTheMiddleOfTheRange", kleinste, 0, groesste, 1,
                spalten(0, 399, [](std::int64_t) -> std::int64_t { return 1; })},
        Strecke{"SteepAcrossTheWholeRange", 0, kleinste, 1, groesste,
                [] {
                  // The middle lies at row -0.5, so from row 0 on the line has already rounded to
                  // column 1.
                  std::set<Pixel> p;
                  for (std::int64_t y = 0; y < Hoehe; ++y) p.insert({1, y});
                  return p;
                }()},
        Strecke{"EndsAtTheLimits", groesste, groesste, groesste, kleinste, {}}),
    [](const testing::TestParamInfo<Strecke>& info) { return std::string(info.param.name); });

// The rule, worked out directly for small coordinates.
std::set<Pixel> nachRegel(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  // After the two swaps x is the main axis and runs upward, so dx is the longer distance and never
  // negative.
  const bool steil = std::abs(y2 - y1) > std::abs(x2 - x1);
  if (steil) {
    std::swap(x1, y1);
    std::swap(x2, y2);
  }
  if (x2 < x1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const std::int64_t dx = x2 - x1, dy = y2 - y1;
  std::set<Pixel> p;
  // With dx the longer distance, 0 means both ends are one point; the division below would fail.
  if (dx == 0) return {{steil ? y1 : x1, steil ? x1 : y1}};
  for (std::int64_t t = 0; t <= dx; ++t) {
    // The offset dy * t / dx plus one half, over the common denominator 2 dx. From (0, 10) to (4,
    // 8), t = 1 gives (-4 + 4) / 8 = 0, so row 9.5 goes up to 10.
    const std::int64_t zaehler = 2 * dy * t + dx, nenner = 2 * dx;
    // Division cuts toward zero, so a negative remainder means the quotient is one too high: -4 /
    // 8 gives 0 with remainder -4 and is corrected to -1.
    const std::int64_t q = zaehler / nenner - (zaehler % nenner < 0 ? 1 : 0);  // floor
    steil ? p.insert({y1 + q, x1 + t}) : p.insert({x1 + t, y1 + q});
  }
  return p;
}

// Every line between two points of a small grid across the board's corner,
// hit-tested also off the board.
TEST(Linie, EveryLineOfAGridFollowsTheRule) {
  for (std::int64_t a = 0; a < 81; ++a)
    for (std::int64_t b = 0; b < 81; ++b) {
      // a and b each number the points of a 9 by 9 grid, columns -3 to 5 and rows -2 to 6, so both
      // directions and equal ends occur.
      const std::int64_t x1 = a % 9 - 3, y1 = a / 9 - 2, x2 = b % 9 - 3, y2 = b / 9 - 2;
      const Linie l(x1, y1, x2, y2);
      const auto regel = nachRegel(x1, y1, x2, y2);
      std::set<Pixel> aufDemBrett, treffer;
      for (const auto& [x, y] : regel)
        if (x >= 0 && y >= 0) aufDemBrett.insert({x, y});
      // Probing goes two cells beyond the grid on each side, so a line running on past its ends
      // would show.
      for (std::int64_t x = -5; x <= 7; ++x)
        for (std::int64_t y = -4; y <= 8; ++y)
          if (l.IstEnthalten(x, y)) treffer.insert({x, y});
      ASSERT_EQ(gezeichnet(l), aufDemBrett) << x1 << "," << y1 << " - " << x2 << "," << y2;
      ASSERT_EQ(treffer, regel) << x1 << "," << y1 << " - " << x2 << "," << y2;
    }
}

TEST(Linie, HitFarOffTheBoard) {
  const Linie l(-p62, -p61, p62, p61);
  EXPECT_TRUE(l.IstEnthalten(-p62, -p61));
  EXPECT_TRUE(l.IstEnthalten(p62, p61));
  // A quarter of the way: x has gone 2^61 of 2^63, so y has risen 2^60 of 2^62, which is p61 / 2.
  EXPECT_TRUE(l.IstEnthalten(-p61, -p61 + p61 / 2));
  EXPECT_FALSE(l.IstEnthalten(-p61, -p61 + p61 / 2 + 1));
  EXPECT_FALSE(l.IstEnthalten(p62 + 1, p61));
  const Linie quer(kleinste, 0, groesste, 1);
  EXPECT_TRUE(quer.IstEnthalten(-1, 0));
  EXPECT_FALSE(quer.IstEnthalten(0, 0));
  EXPECT_TRUE(quer.IstEnthalten(kleinste, 0));
  EXPECT_TRUE(quer.IstEnthalten(groesste, 1));
}

std::vector<std::int64_t> enden(const Linie& l) { return {l.GetX(), l.GetY(), l.GetX2(), l.GetY2()}; }

TEST(Linie, PositionIsTheFirstEndAndMovesTheWholeLine) {
  Linie l(10, 20, 30, 5);
  l.Verschieben(3, -2);
  EXPECT_EQ(enden(l), (std::vector<std::int64_t>{13, 18, 33, 3}));
  // The second end follows by the same distance: x falls by 13, taking x2 from 33 to 20, and y
  // rises by 82, taking y2 from 3 to 85.
  l.SetX(0);
  l.SetY(100);
  EXPECT_EQ(enden(l), (std::vector<std::int64_t>{0, 100, 20, 85}));
  // These setters move the second end alone and so change the line's shape.
  l.SetX2(-7);
  l.SetY2(kleinste);
  EXPECT_EQ(enden(l), (std::vector<std::int64_t>{0, 100, -7, kleinste}));
  EXPECT_EQ(l.String(), "Linie: 0 100 -7 -9223372036854775808");
}

TEST(Linie, EachEndIsHeldAtTheLimits) {
  Linie l(0, 0, 10, -10);
  // x2 = 10 would pass the limit by 5 and stops at groesste; y2 does the same at the lower limit.
  l.SetX(groesste - 5);
  l.SetY(kleinste + 5);
  EXPECT_EQ(enden(l), (std::vector<std::int64_t>{groesste - 5, kleinste + 5, groesste, kleinste}));
  // groesste + kleinste is -1, so x1 becomes -1 - 5 = -6 and y1 becomes -1 + 5 = 4. The shape lost
  // at the limits does not come back.
  l.Verschieben(kleinste, groesste);
  EXPECT_EQ(enden(l), (std::vector<std::int64_t>{-6, 4, -1, -1}));
  l.Verschieben(groesste, groesste);
  EXPECT_EQ(enden(l), (std::vector<std::int64_t>{groesste - 6, groesste, groesste - 1, groesste - 1}));
  Linie weit(kleinste, 0, groesste, 0);
  weit.SetX(0);  // the second end would move by 2^63
  EXPECT_EQ(enden(weit), (std::vector<std::int64_t>{0, 0, groesste, 0}));
  weit.SetX(kleinste);
  EXPECT_EQ(enden(weit), (std::vector<std::int64_t>{kleinste, 0, -1, 0}));
}

// A drag moves the whole line, grabbed anywhere on it.
TEST(Linie, DraggedAsAWhole) {
  const auto mal = NewMalflaeche();
  const auto linie = NewLinie(100, 100, 120, 110);
  mal->VerschiebbarHinzu(NewVerschiebbar(linie, "linie", NewEmpfaenger()));
  // The first point grabs the line and the second lies (30, 50) further on, which is how far both
  // ends must move.
  mal->Dragged({110, 105});
  mal->Dragged({140, 155});
  mal->DragEnd();
  EXPECT_EQ(enden(*linie), (std::vector<std::int64_t>{130, 150, 150, 160}));
  EXPECT_EQ(schwarzePixel(mal->GetMatrix()), gezeichnet(Linie(130, 150, 150, 160)));
}

// A drag's SetX on the window's thread and the client's moves keep the
// line's shape: each change of the ends is one step.
TEST(Linie, ConcurrentMovesKeepTheShape) {
  Linie l(0, 0, 10, 4);
  std::thread ziehen([&] {
    // SetX reads the old x to carry x2 along; a Verschieben falling between those steps would
    // change the distance of 10.
    for (int i = 0; i < 20000; ++i) l.SetX(i % 50);
  });
  for (int i = 0; i < 20000; ++i) l.Verschieben(i % 2 ? 1 : -1, 0);
  ziehen.join();
  // The final position depends on how the threads interleave, so only the distances between the
  // ends are checked.
  EXPECT_EQ(l.GetX2() - l.GetX(), 10);
  EXPECT_EQ(l.GetY2() - l.GetY(), 4);
}

}  // namespace
}  // namespace zeichenpult
