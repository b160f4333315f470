/*
 * Checks rectangles, and points and texts beside them, for what they draw, where they are hit, how
 * they move and when their stamp changes. Drawing tests put a figure on a fresh matrix and compare
 * its black pixels with a set built by zeile, spalte and vereint, so a stray pixel fails as surely
 * as a lacking one. The stamp and limit tests are tables whose rows carry a function: the test
 * body runs it and compares the outcome with the values in the same row.
 */
#include "zeichenpult/Rechteck.h"

#include "zeichenpult/figuren/Figuren.testhilfe.h"

#include "zeichenpult/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace zeichenpult {
namespace {

using test::Pixel;
using test::schwarzePixel;

// Both ends belong to the run, so zeile(20, 10, 15) holds six pixels; von > bis gives an empty
// set.
std::set<Pixel> zeile(std::int64_t y, std::int64_t von, std::int64_t bis) {
  std::set<Pixel> p;
  for (auto x = von; x <= bis; ++x) p.insert({x, y});
  return p;
}
std::set<Pixel> spalte(std::int64_t x, std::int64_t von, std::int64_t bis) {
  std::set<Pixel> p;
  for (auto y = von; y <= bis; ++y) p.insert({x, y});
  return p;
}
std::set<Pixel> vereint(std::initializer_list<std::set<Pixel>> teile) {
  std::set<Pixel> p;
  for (const auto& t : teile) p.insert(t.begin(), t.end());
  return p;
}

struct Umriss {
  std::int64_t x, y, b, h;
  std::set<Pixel> pixel;
};

class RechteckUmriss : public testing::TestWithParam<Umriss> {};

TEST_P(RechteckUmriss, DrawsExactlyItsOnBoardOutline) {
  const auto& f = GetParam();
  auto m = NewMatrix();
  NewRechteck(f.x, f.y, f.b, f.h)->Zeichnen(*m);
  EXPECT_EQ(schwarzePixel(*m), f.pixel);
}

// Both edges count as part of the outline: x = 10 with b = 5 gives columns 10 and 15. A negative
// width leaves only the two upright edges, at 10 and 10 - 4 = 6, a negative height only the two
// level ones, at 20 and 20 - 3 = 17, and both negative leave nothing. Clipping drops an off-board
// edge rather than moving it to the border: from (-5, -5) with extents 10 only row 5 and column 5
// remain. In the first far case the right edge lies near 5.2 * 10^18, so row 7 is black from 0 to
// 399.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RechteckUmriss,
    testing::Values(
        Umriss{10, 20, 0, 0, {{10, 20}}},
        Umriss{10, 20, 5, 3, vereint({zeile(20, 10, 15), zeile(23, 10, 15), spalte(10, 20, 23), spalte(15, 20, 23)})},
        Umriss{10, 20, -4, 3, vereint({spalte(10, 20, 23), spalte(6, 20, 23)})},
        Umriss{10, 20, 5, -3, vereint({zeile(20, 10, 15), zeile(17, 10, 15)})}, Umriss{10, 20, -5, -3, {}},
        Umriss{-5, -5, 10, 10, vereint({zeile(5, 0, 5), spalte(5, 0, 5)})},
        Umriss{390, 495, 20, 20, vereint({zeile(495, 390, 399), spalte(390, 495, 499)})}, Umriss{500, 20, 5, 5, {}},
        // Far beyond the board: no overflow, and no walk along the off-board part.
        Umriss{-4'000'000'000'000'000'000, 7, INT64_MAX, 0, zeile(7, 0, 399)}, Umriss{INT64_MAX - 1, 0, 10, 10, {}}));

// The far edges are inside: 10 + 5 = 15 and 20 + 3 = 23 are hit, one step further is not. With
// both extents 0 the corner alone remains.
TEST(Rechteck, HitAreaIsTheWholeFilledRectangle) {
  const auto r = NewRechteck(10, 20, 5, 3);
  EXPECT_TRUE(r->IstEnthalten(15, 23));
  EXPECT_TRUE(r->IstEnthalten(12, 21));
  EXPECT_TRUE(r->IstEnthalten(10, 20));
  EXPECT_FALSE(r->IstEnthalten(16, 23));
  EXPECT_FALSE(r->IstEnthalten(12, 24));
  EXPECT_FALSE(r->IstEnthalten(9, 21));
  const auto punkt = NewRechteck(10, 20, 0, 0);
  EXPECT_TRUE(punkt->IstEnthalten(10, 20));
  EXPECT_FALSE(punkt->IstEnthalten(11, 20));
}

// The scanned field, columns 0 to 29 and rows 10 to 29, takes in the corner and the lines such
// rectangles still draw, so being visible does not make a spot hittable.
TEST(Rechteck, NegativeExtentsAreHitNowhere) {
  for (const auto& r : {NewRechteck(10, 20, -4, 3), NewRechteck(10, 20, 5, -3)})
    for (std::int64_t x = 0; x < 30; ++x)
      for (std::int64_t y = 10; y < 30; ++y) EXPECT_FALSE(r->IstEnthalten(x, y)) << x << "," << y;
}

TEST(Rechteck, MovesItsCornerOnly) {
  auto r = NewRechteck(10, 20, 7, 8);
  r->Verschieben(3, -2);
  EXPECT_EQ(r->GetX(), 13);
  EXPECT_EQ(r->GetY(), 18);
  r->SetX(0);
  EXPECT_EQ(r->GetX(), 0);
  EXPECT_EQ(r->GetY(), 18);
  EXPECT_EQ(r->GetBreite(), 7);
  EXPECT_EQ(r->GetHoehe(), 8);
}

TEST(Rechteck, ExtentsSetLater) {
  auto r = NewRechteck(10, 20, 5, 3);
  r->SetBreite(-4);
  r->SetHoehe(3);
  EXPECT_EQ(r->String(), "Rechteck: 10 20 -4 3");
  auto m = NewMatrix();
  r->Zeichnen(*m);
  EXPECT_EQ(schwarzePixel(*m), vereint({spalte(10, 20, 23), spalte(6, 20, 23)}));
  EXPECT_FALSE(r->IstEnthalten(10, 20));
}

// Every change of what a figure draws moves its stamp, a change to the same
// value does not; a copy starts with a stamp of its own.
struct Aenderung {
  const char* name;
  // Gets both figures, so that one row can show that changing one leaves the other's stamp alone.
  std::function<void(Rechteck&, Text&)> tat;
  bool rechteck, text;  // whose stamp moves
};
// googletest finds this by argument-dependent lookup and prints the name; without it a failing row
// would be shown as raw bytes.
void PrintTo(const Aenderung& a, std::ostream* os) { *os << a.name; }

class Stempelstand : public testing::TestWithParam<Aenderung> {};

TEST_P(Stempelstand, MovesWithEveryChangeOfWhatIsDrawn) {
  // Rows that set an unchanged value repeat these numbers, so altering one here turns them into
  // real changes.
  Rechteck r(1, 2, 3, 4);
  Text t(5, 6, "ab");
  const std::uint64_t vorherR = r.GetStempel()->Stand();
  const std::uint64_t vorherT = t.GetStempel()->Stand();
  GetParam().tat(r, t);
  // Only whether the stand differs is compared, so a change may advance it by more than one.
  EXPECT_EQ(r.GetStempel()->Stand() != vorherR, GetParam().rechteck);
  EXPECT_EQ(t.GetStempel()->Stand() != vorherT, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Stempelstand,
    testing::Values(Aenderung{"SetX", [](Rechteck& r, Text&) { r.SetX(9); }, true, false},
                    Aenderung{"SetYToTheSameValue",
                              [](Rechteck& r, Text& t) {
                                r.SetY(2);
                                t.SetY(6);
                              },
                              false, false},
                    Aenderung{"Verschieben", [](Rechteck&, Text& t) { t.Verschieben(1, 0); }, false, true},
                    Aenderung{"AssignToX", [](Rechteck& r, Text&) { r.X = 7; }, true, false},
                    Aenderung{"SetBreite", [](Rechteck& r, Text&) { r.SetBreite(8); }, true, false},
                    Aenderung{"SetHoehe", [](Rechteck& r, Text&) { r.SetHoehe(8); }, true, false},
                    Aenderung{"SetBreiteToTheSameValue", [](Rechteck& r, Text&) { r.SetBreite(3); }, false, false},
                    Aenderung{"SetInhalt", [](Rechteck&, Text& t) { t.SetInhalt("cd"); }, false, true},
                    Aenderung{"AssignAWholeRechteck", [](Rechteck& r, Text&) { r = Rechteck(1, 2, 30, 4); }, true,
                              false},
                    Aenderung{"AssignAWholeText", [](Rechteck&, Text& t) { t = Text(5, 6, "xy"); }, false, true},
                    Aenderung{"CopyAndChangeTheCopy",
                              [](Rechteck& r, Text& t) {
                                // Changing the copies must leave the originals' stamps, and the
                                // values read below, untouched; the row therefore expects false
                                // twice.
                                Rechteck kopieR = r;
                                Text kopieT = t;
                                kopieR.SetBreite(99);
                                kopieT.SetInhalt("z");
                                EXPECT_EQ(r.GetBreite(), 3);
                                EXPECT_EQ(t.GetInhalt(), "ab");
                              },
                              false, false}),
    [](const testing::TestParamInfo<Aenderung>& info) { return std::string(info.param.name); });

TEST(Rechteck, String) {
  EXPECT_EQ(NewRechteck(30, 250, 85, 140)->String(), "Rechteck: 30 250 85 140");
  EXPECT_EQ(NewRechteck(-1, 0, 2, 3)->String(), "Rechteck: -1 0 2 3");
}

TEST(Punkt, DrawsOnlyOnBoardButIsHitAnywhere) {
  auto m = NewMatrix();
  Punkt aussen(-3, 10);
  // Column -3 has no cell on the board, so nothing turns black, yet the hit test still answers for
  // it.
  aussen.Zeichnen(*m);
  EXPECT_TRUE(schwarzePixel(*m).empty());
  EXPECT_TRUE(aussen.IstEnthalten(-3, 10));
  EXPECT_FALSE(aussen.IstEnthalten(-3, 11));
  EXPECT_FALSE(aussen.IstEnthalten(-2, 10));
  Punkt innen(399, 0);
  innen.Zeichnen(*m);
  EXPECT_EQ(schwarzePixel(*m), (std::set<Pixel>{{399, 0}}));
}

// --- Coordinates at the 64-bit limits ---------------------------------------

constexpr std::int64_t kleinste = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t groesste = std::numeric_limits<std::int64_t>::max();

// Moves saturate, hit tests stay true to the extents, and the results in range
// are those of plain arithmetic. Each case answers a few numbers.
struct Grenzfall {
  const char* name;
  // Run inside the test body, not while the table is built, so a wrong result shows up under the
  // row's own test.
  std::function<std::vector<std::int64_t>()> rechnung;
  std::vector<std::int64_t> erwartet;
};
void PrintTo(const Grenzfall& g, std::ostream* os) { *os << g.name; }

// Taking Punkt by reference lets rectangles and texts be passed as well, without cutting them down
// to a Punkt.
std::vector<std::int64_t> lage(const Punkt& p) { return {p.GetX(), p.GetY()}; }
std::vector<std::int64_t> verschoben(Punkt&& p, std::int64_t dx, std::int64_t dy) {
  p.Verschieben(dx, dy);
  return lage(p);
}
// A list of one element, 1 for a hit and 0 for a miss, matching the true and false in the rows.
std::vector<std::int64_t> trifft(const Geo& g, std::int64_t x, std::int64_t y) { return {g.IstEnthalten(x, y)}; }
std::vector<std::int64_t> gezeichnet(const Geo& g) {
  auto m = NewMatrix();
  g.Zeichnen(*m);
  return {static_cast<std::int64_t>(schwarzePixel(*m).size())};
}

class Grenzen : public testing::TestWithParam<Grenzfall> {};

TEST_P(Grenzen, WellDefined) { EXPECT_EQ(GetParam().rechnung(), GetParam().erwartet); }

// Each axis is held on its own: moving (kleinste, 0) by -7 both ways keeps x at kleinste while y
// becomes -7. A sum may land exactly on a limit, as kleinste + 1 - 1 shows. Extents may reach past
// the upper limit, so groesste itself is still inside. The text at (groesste, 5) covers rows 5 - 8
// = -3 to 5, which is why row 0 hits.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Grenzen,
    testing::Values(
        Grenzfall{"PunktMovesPastTheLowerLimit", [] { return verschoben(Punkt(kleinste, 0), -1, 0); }, {kleinste, 0}},
        Grenzfall{"PunktMovesPastTheUpperLimit",
                  [] { return verschoben(Punkt(5, groesste), groesste, 1); },
                  {groesste, groesste}},
        Grenzfall{"PunktMovesInRange",
                  [] { return verschoben(Punkt(kleinste + 1, groesste - 1), -1, 1); },
                  {kleinste, groesste}},
        Grenzfall{"RechteckMovesItsCornerAlike",
                  [] { return verschoben(Rechteck(kleinste, 0, 3, 3), -7, -7); },
                  {kleinste, -7}},
        Grenzfall{"TextMovesAlike", [] { return verschoben(Text(groesste, 0, "A"), 1, 0); }, {groesste, 0}},
        Grenzfall{"NegativeExtentsAtTheLowerLimitContainNothing",
                  [] { return trifft(Rechteck(kleinste, kleinste, kleinste, kleinste), kleinste, kleinste); },
                  {false}},
        Grenzfall{"NegativeWidthAtTheLowerLimitContainsNothing",
                  [] { return trifft(Rechteck(kleinste, 0, -1, 5), kleinste, 0); },
                  {false}},
        Grenzfall{"EmptyExtentsAtTheLowerLimitContainTheCorner",
                  [] { return trifft(Rechteck(kleinste, kleinste, 0, 0), kleinste, kleinste); },
                  {true}},
        Grenzfall{"ExtentsPastTheUpperLimitReachIt",
                  [] { return trifft(Rechteck(groesste - 1, groesste, 10, groesste), groesste, groesste); },
                  {true}},
        Grenzfall{"TextAtTheLowerLimitIsHitOnItsBaseRow",
                  [] { return trifft(Text(kleinste, kleinste, "A"), kleinste, kleinste); },
                  {true}},
        Grenzfall{"TextAtTheUpperLimitIsHitAtItsColumn",
                  [] { return trifft(Text(groesste, 5, "AB"), groesste, 0); },
                  {true}},
        Grenzfall{"FiguresAtTheLimitsDrawNothing",
                  [] {
                    // kleinste + groesste is -1, so the first rectangle ends one column left of
                    // the board and one row above it.
                    return std::vector<std::int64_t>{gezeichnet(Rechteck(kleinste, kleinste, groesste, groesste))[0],
                                                     gezeichnet(Rechteck(groesste, groesste, groesste, groesste))[0],
                                                     gezeichnet(Text(groesste - 3, groesste, "AB"))[0],
                                                     gezeichnet(Text(kleinste, kleinste, "AB"))[0]};
                  },
                  {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<Grenzfall>& info) { return std::string(info.param.name); });

// Figures stay plain values: copies are independent of the original.
TEST(Punkt, CopiesAreValues) {
  Rechteck r(1, 2, 3, 4);
  Rechteck kopie = r;
  // The copy was taken before this move and must stay at (1, 2); only the assignment afterwards
  // brings it to (1 + 10, 2 + 10).
  r.Verschieben(10, 10);
  EXPECT_EQ(lage(kopie), (std::vector<std::int64_t>{1, 2}));
  kopie = r;
  EXPECT_EQ(lage(kopie), (std::vector<std::int64_t>{11, 12}));
  Text t(5, 6, "x");
  Text verschobenerText = std::move(t);
  EXPECT_EQ(verschobenerText.String(), "Text: 5 6 x");
}

}  // namespace
}  // namespace zeichenpult
