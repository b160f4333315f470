/*
 * Holds discs, circles and filled rectangles to their pixel rules, in what they draw and in what
 * their hit tests accept. A table lists hand-made pixel sets, among them coordinates near the
 * 64-bit limits. A second suite compares small circles around several centres with the rule
 * written out plainly. The half chord, the number of pixels a disc reaches to each side of its
 * centre column in a given row, is tested on its own against exact 128-bit products. The last
 * tests change figures through their setters and Verschieben.
 */
#include "zeichenpult/figuren/Ganzzahl128.h"
#include "zeichenpult/Kreis.h"
#include "zeichenpult/Kreisflaeche.h"
#include "zeichenpult/Rechteckflaeche.h"
#include "zeichenpult/figuren/Scheibe.h"

#include "zeichenpult/figuren/Figuren.testhilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>

namespace zeichenpult {
namespace {

using test::getroffen;
using test::gezeichnet;
using test::Pixel;

constexpr std::int64_t kleinste = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t groesste = std::numeric_limits<std::int64_t>::max();
// Large enough to need wide arithmetic, yet p62 + 250 still fits: a circle centred in row -p62
// with that radius has its bottom in row 250 exactly.
constexpr std::int64_t p62 = std::int64_t{1} << 62;

// Both ends are included, so block(4, 6, 5, 7) holds nine pixels.
std::set<Pixel> block(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1) {
  std::set<Pixel> p;
  for (auto x = x0; x <= x1; ++x)
    for (auto y = y0; y <= y1; ++y) p.insert({x, y});
  return p;
}

// The expected pixels are worked out when the case runs, not when the table
// is registered, which every run of the test program does for every case.
struct Flaeche {
  const char* name;
  std::function<std::shared_ptr<Geo>()> figur;
  std::function<std::set<Pixel>()> pixel;
};
// gtest finds this by its name and signature and uses it to print a case; the functions inside
// have no readable form.
void PrintTo(const Flaeche& f, std::ostream* os) { *os << f.name; }

class FlaecheZeichnen : public testing::TestWithParam<Flaeche> {};

// Both sets cover the board only: one comes from a drawn matrix, the other from asking
// IstEnthalten for every board pixel.
TEST_P(FlaecheZeichnen, DrawsExactlyTheRuleAndIsHitExactlyThere) {
  const auto figur = GetParam().figur();
  const std::set<Pixel> pixel = GetParam().pixel();
  EXPECT_EQ(gezeichnet(*figur), pixel);
  EXPECT_EQ(getroffen(*figur), pixel);
}

// Extents are added to the corner, so a width of 2 from column 10 covers 10 to 12, and an extent
// of 0 still covers one pixel. With the corner at kleinste and a width of groesste the last column
// is -1, one short of the board.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FlaecheZeichnen,
    testing::Values(
        Flaeche{"DiscRadius0", [] { return NewKreisflaeche(5, 6, 0); },
                [] {
                  return std::set<Pixel>{{5, 6}};
                }},
        Flaeche{"CircleRadius0", [] { return NewKreis(5, 6, 0); },
                [] {
                  return std::set<Pixel>{{5, 6}};
                }},
        Flaeche{"DiscRadius1", [] { return NewKreisflaeche(5, 6, 1); }, [] { return block(4, 6, 5, 7); }},
        Flaeche{"CircleRadius1", [] { return NewKreis(5, 6, 1); },
                [] {
                  // The limit is 1 + 1 = 2, so the diagonal neighbours with 1 + 1 belong to the
                  // disc; only the centre has all four neighbours inside and is left out.
                  return std::set<Pixel>{{4, 5}, {5, 5}, {6, 5}, {4, 6}, {6, 6}, {4, 7}, {5, 7}, {6, 7}};
                }},
        // x^2 + y^2 <= 6: rows of half-widths 1, 2, 2, 2, 1.
        Flaeche{"DiscRadius2", [] { return NewKreisflaeche(10, 10, 2); },
                [] {
                  auto p = block(8, 12, 9, 11);
                  p.merge(block(9, 11, 8, 8));
                  p.merge(block(9, 11, 12, 12));
                  return p;
                }},
        Flaeche{"CircleRadius2", [] { return NewKreis(10, 10, 2); },
                [] {
                  auto p = block(9, 11, 8, 8);
                  p.merge(block(9, 11, 12, 12));
                  // In these rows the pixels between the two ends have all four neighbours in the
                  // disc, so just the ends are ring.
                  for (std::int64_t y = 9; y <= 11; ++y) p.insert({{8, y}, {12, y}});
                  return p;
                }},
        Flaeche{"DiscNegativeRadius", [] { return NewKreisflaeche(5, 6, -1); }, [] { return std::set<Pixel>{}; }},
        Flaeche{"CircleNegativeRadius", [] { return NewKreis(5, 6, -1); }, [] { return std::set<Pixel>{}; }},
        Flaeche{"DiscClippedAtTheCorner", [] { return NewKreisflaeche(0, 0, 1); }, [] { return block(0, 1, 0, 1); }},
        Flaeche{"DiscCoversTheBoard", [] { return NewKreisflaeche(200, 250, groesste); },
                [] { return block(0, 399, 0, 499); }},
        Flaeche{"CircleAroundTheBoard", [] { return NewKreis(200, 250, groesste); }, [] { return std::set<Pixel>{}; }},
        // The bottom of a huge circle: row 250 has half-width 2^31, the row
        // above it one beyond the board on both sides.
        Flaeche{"CircleEdgeAcrossTheBoard", [] { return NewKreis(200, -p62, p62 + 250); },
                [] { return block(0, 399, 250, 250); }},
        Flaeche{"DiscEdgeAcrossTheBoard", [] { return NewKreisflaeche(200, -p62, p62 + 250); },
                [] { return block(0, 399, 0, 250); }},
        Flaeche{"DiscJustOffTheBoard", [] { return NewKreisflaeche(0, kleinste, groesste); },
                [] { return std::set<Pixel>{}; }},
        Flaeche{"FilledRectangle", [] { return NewRechteckflaeche(10, 20, 2, 1); },
                [] { return block(10, 12, 20, 21); }},
        Flaeche{"FilledRectangleOnePixel", [] { return NewRechteckflaeche(10, 20, 0, 0); },
                [] {
                  return std::set<Pixel>{{10, 20}};
                }},
        Flaeche{"FilledRectangleNegativeWidth", [] { return NewRechteckflaeche(10, 20, -1, 3); },
                [] { return std::set<Pixel>{}; }},
        Flaeche{"FilledRectangleNegativeHeight", [] { return NewRechteckflaeche(10, 20, 3, -1); },
                [] { return std::set<Pixel>{}; }},
        Flaeche{"FilledRectangleClipped", [] { return NewRechteckflaeche(-5, 495, 10, 10); },
                [] { return block(0, 5, 495, 499); }},
        Flaeche{"FilledRectangleWholeBoard", [] { return NewRechteckflaeche(0, 0, groesste, groesste); },
                [] { return block(0, 399, 0, 499); }},
        Flaeche{"FilledRectangleEndsLeftOfTheBoard", [] { return NewRechteckflaeche(kleinste, 0, groesste, 5); },
                [] { return std::set<Pixel>{}; }},
        Flaeche{"FilledRectangleFromFarLeft",
                [] { return NewRechteckflaeche(-4'000'000'000'000'000'000, 7, groesste, 0); },
                [] { return block(0, 399, 7, 7); }}),
    [](const testing::TestParamInfo<Flaeche>& info) { return std::string(info.param.name); });

// The rules, worked out directly for small coordinates.
bool inScheibe(std::int64_t x, std::int64_t y, std::int64_t mx, std::int64_t my, std::int64_t r) {
  // For whole numbers this is the same as a distance below r + 1/2, whose square is r^2 + r + 1/4.
  // The test r >= 0 is needed: for r = -1 the limit is 1 - 1 = 0, and the centre would pass.
  return r >= 0 && (x - mx) * (x - mx) + (y - my) * (y - my) <= r * r + r;
}
// A ring pixel lies in the disc and has at least one of its four direct neighbours outside. With r
// = 0 all four are outside, so the centre itself is the ring.
bool aufRing(std::int64_t x, std::int64_t y, std::int64_t mx, std::int64_t my, std::int64_t r) {
  return inScheibe(x, y, mx, my, r) && !(inScheibe(x - 1, y, mx, my, r) && inScheibe(x + 1, y, mx, my, r) &&
                                         inScheibe(x, y - 1, mx, my, r) && inScheibe(x, y + 1, mx, my, r));
}

struct Mitte {
  std::int64_t mx, my;
};

// Every radius up to 40 around centres on, at and off the board's edges:
// pixels drawn and hits, also off the board, follow the rule.
class KreisRegel : public testing::TestWithParam<std::tuple<Mitte, std::int64_t>> {};

TEST_P(KreisRegel, DiscAndCircleFollowTheRule) {
  const auto [mitte, r] = GetParam();
  const Kreisflaeche scheibe(mitte.mx, mitte.my, r);
  const Kreis kreis(mitte.mx, mitte.my, r);
  std::set<Pixel> scheibeRegel, kreisRegel, scheibeTreffer, kreisTreffer;
  // The margin of 2 also catches hits just outside the figure. It keeps the loop alive for r = -1
  // too: it then runs from mx - 1 to mx + 1 and checks that nothing is hit.
  for (std::int64_t x = mitte.mx - r - 2; x <= mitte.mx + r + 2; ++x)
    for (std::int64_t y = mitte.my - r - 2; y <= mitte.my + r + 2; ++y) {
      if (inScheibe(x, y, mitte.mx, mitte.my, r)) scheibeRegel.insert({x, y});
      if (aufRing(x, y, mitte.mx, mitte.my, r)) kreisRegel.insert({x, y});
      if (scheibe.IstEnthalten(x, y)) scheibeTreffer.insert({x, y});
      if (kreis.IstEnthalten(x, y)) kreisTreffer.insert({x, y});
    }
  EXPECT_EQ(scheibeTreffer, scheibeRegel);
  EXPECT_EQ(kreisTreffer, kreisRegel);
  // The rule's sets contain pixels off the board, which a matrix cannot hold, so they are dropped
  // before comparing with the drawing.
  const auto aufDemBrett = [](std::set<Pixel> p) {
    std::erase_if(p,
                  [](const Pixel& q) { return q.first < 0 || q.first >= Breite || q.second < 0 || q.second >= Hoehe; });
    return p;
  };
  EXPECT_EQ(gezeichnet(scheibe), aufDemBrett(scheibeRegel));
  EXPECT_EQ(gezeichnet(kreis), aufDemBrett(kreisRegel));
}

// The end of Range is excluded: the radii run from -1 to 40, each with all four centres.
INSTANTIATE_TEST_SUITE_P(Radien, KreisRegel,
                         testing::Combine(testing::Values(Mitte{200, 250}, Mitte{0, 499}, Mitte{-3, 10},
                                                          Mitte{405, -2}),
                                          testing::Range<std::int64_t>(-1, 41)));

TEST(Kreis, HitsAtTheLimits) {
  // Row distance 0 from the centre: the ring holds only distance r there.
  const Kreis kreis(groesste, groesste, groesste);
  // Column 0 is exactly r from the centre. Column -1 is 2^63 away, a distance that no longer fits
  // into int64_t.
  EXPECT_TRUE(kreis.IstEnthalten(0, groesste));
  EXPECT_FALSE(kreis.IstEnthalten(1, groesste));
  EXPECT_FALSE(kreis.IstEnthalten(-1, groesste));
  const Kreisflaeche scheibe(0, kleinste, groesste);
  // Row -1 is r rows from the centre: half-width floor(sqrt(r)).
  EXPECT_TRUE(scheibe.IstEnthalten(-3'037'000'499, -1));
  // In row -1, a equals r, so a^2 + s^2 <= r^2 + r leaves s^2 <= r. Row 0 is already r + 1 rows
  // away and holds no pixel.
  EXPECT_FALSE(scheibe.IstEnthalten(3'037'000'500, -1));
  EXPECT_FALSE(scheibe.IstEnthalten(0, 0));
  EXPECT_TRUE(scheibe.IstEnthalten(groesste, kleinste));
  EXPECT_FALSE(scheibe.IstEnthalten(kleinste, kleinste));
}

TEST(Kreis, HalfChordsOfTheDisc) {
  // The answer depends on the radius and the row's distance from the centre alone; -1 means that
  // the disc has no pixel in that row.
  const auto halbeSehne = [](std::int64_t r, std::uint64_t zeile) { return Scheibe{0, 0, r}.halbeSehne(zeile); };
  EXPECT_EQ(halbeSehne(0, 0), 0);
  EXPECT_EQ(halbeSehne(0, 1), -1);
  EXPECT_EQ(halbeSehne(-1, 0), -1);
  // 2^2 + 1^2 = 5 is within 2^2 + 2 = 6, while 2^2 + 2^2 = 8 is not.
  EXPECT_EQ(halbeSehne(2, 2), 1);
  EXPECT_EQ(halbeSehne(groesste, 0), groesste);
  const auto r = static_cast<std::uint64_t>(groesste);
  EXPECT_EQ(halbeSehne(groesste, r), 3'037'000'499);  // floor(sqrt(2^63 - 1))
  EXPECT_EQ(halbeSehne(groesste, r + 1), -1);
}

// Radii and distances of every size, up to the 64-bit limit: each half chord
// is the largest s with a^2 + s^2 <= r^2 + r, checked in exact arithmetic.
TEST(Kreis, HalfChordsAreExactAtEverySize) {
  // The fixed seed makes every run check the same numbers, so a failure can be repeated.
  std::mt19937_64 zufall(17);
  for (int i = 0; i < 20000; ++i) {
    // The bit count goes through 1 to 63, which gives small radii as much weight as huge ones and
    // keeps r within int64_t.
    const int bits = 1 + i % 63;
    const auto r = static_cast<std::int64_t>(zufall() >> (64 - bits));
    const auto ur = static_cast<std::uint64_t>(r);
    // Every fifth row lies at most 3 from the rim, where the half chord changes fastest. The
    // remainder keeps the subtraction from going below zero: for r = 1 it takes away 0 or 1.
    const std::uint64_t a = i % 5 == 0 ? ur - (zufall() & 3) % (ur + 1) : zufall() % (ur + 1);
    const std::int64_t s = Scheibe{0, 0, r}.halbeSehne(a);
    // As a is at most r, the row holds at least the centre column. This must stand before the
    // cast, which would turn -1 into a huge number.
    ASSERT_GE(s, 0);
    const auto us = static_cast<std::uint64_t>(s);
    const Ganzzahl128 grenze = Ganzzahl128::produkt(ur, ur + 1);
    const Ganzzahl128 aa = Ganzzahl128::produkt(a, a);
    // The two checks together pin s down: s itself fits, s + 1 does not.
    ASSERT_LE(Ganzzahl128::produkt(us, us) + aa, grenze) << r << " " << a;
    ASSERT_GT(Ganzzahl128::produkt(us + 1, us + 1) + aa, grenze) << r << " " << a;
  }
}

TEST(Kreis, CentreAndRadiusMoveAndChange) {
  Kreis k(10, 20, 5);
  k.Verschieben(3, -2);
  k.SetRadius(7);
  EXPECT_EQ(k.String(), "Kreis: 13 18 7");
  Kreisflaeche f(10, 20, 5);
  f.SetX(-1);
  f.SetY(kleinste);
  f.SetRadius(-3);
  EXPECT_EQ(f.String(), "Kreisflaeche: -1 -9223372036854775808 -3");
  EXPECT_EQ(f.GetRadius(), -3);
  // The row is already at the lower limit, so the move saturates there while the column goes from
  // -1 to -6.
  f.Verschieben(-5, -5);
  EXPECT_EQ(f.GetX(), -6);
  EXPECT_EQ(f.GetY(), kleinste);
}

TEST(Rechteckflaeche, CornerAndExtentsMoveAndChange) {
  Rechteckflaeche r(10, 20, 5, 3);
  r.Verschieben(3, -2);
  r.SetBreite(-1);
  r.SetHoehe(groesste);
  EXPECT_EQ(r.String(), "Rechteckflaeche: 13 18 -1 9223372036854775807");
  EXPECT_EQ(r.GetBreite(), -1);
  EXPECT_EQ(r.GetHoehe(), groesste);
  // A width of -1 covers nothing, however large the height is.
  EXPECT_FALSE(r.IstEnthalten(13, 18));
  r.SetBreite(0);
  // 18 + groesste would overflow; the last row saturates at groesste and still counts as covered.
  EXPECT_TRUE(r.IstEnthalten(13, groesste));
  // At the lower limit a negative extent still covers nothing.
  EXPECT_FALSE(Rechteckflaeche(kleinste, kleinste, -1, -1).IstEnthalten(kleinste, kleinste));
}

}  // namespace
}  // namespace zeichenpult
