#include "stabgrafik/Stabgrafik.h"

#include "stabgrafik/Aufzeichnungsbrett.testhilfe.h"
#include "stabgrafik/Stabgrafik.testhilfe.h"
#include "zeichenpult/intern/fenster/Gebietsschema.testhilfe.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/Matrix.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Text.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace stabgrafik {
namespace {

using test::Aufzeichnungsbrett;
using test::Balken;
using test::balken;
using test::rechteck;
using test::text;

// Used both to fill the chart and to build the expected calls, so the two agree on the titles.
std::string titelNr(std::size_t i) {
  std::string titel = "S";
  return titel += std::to_string(i);
}

// A chart of the given values, titled S0, S1, ... in order.
Stabgrafik grafikAus(const std::vector<std::int64_t>& werte) {
  Stabgrafik sd = NewStabgrafik();
  for (std::size_t i = 0; i < werte.size(); ++i) sd.hinzufuegen(titelNr(i), werte[i]);
  return sd;
}

// The chart has to return before it asks for its limits, which throw without bars.
TEST(StabgrafikZeichnen, EmptyChartOnlyWipesTheBoard) {
  Aufzeichnungsbrett ib;
  NewStabgrafik().zeichnen(ib);
  EXPECT_EQ(ib.protokoll, std::vector<std::string>{test::abwischen});
}

// With a single bar the smallest value is also the largest, so both limit labels read 5 and the
// bar gets the full height: top edge 390 - 300 = 90, its value 5 rows higher at 85.
TEST(StabgrafikZeichnen, OneBarFillsTheWholeAreaInCallOrder) {
  Stabgrafik sd = NewStabgrafik();
  sd.hinzufuegen("T", 5);
  Aufzeichnungsbrett ib;
  sd.zeichnen(ib);
  EXPECT_EQ(ib.protokoll, (std::vector<std::string>{
                              test::abwischen,
                              text(3, 396, "5"),
                              text(3, 96, "5"),
                              rechteck(30, 90, 360, 300),
                              text(32, 85, "5"),
                              text(32, 405, "T"),
                          }));
}

// One table row. werte, hoehen and spalten need the same length, because the test indexes all
// three with the position in werte.
struct Masse {
  const char* name;
  std::vector<std::int64_t> werte;
  std::string unten;  // lower limit label
  std::string oben;   // upper limit label
  std::int64_t breite;
  std::vector<std::int64_t> hoehen;
  std::vector<std::int64_t> spalten;  // left edge per bar
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name in its messages
// instead of the struct's bytes.
void PrintTo(const Masse& m, std::ostream* os) { *os << m.name; }

class StabgrafikMasse : public testing::TestWithParam<Masse> {};

// Limit labels first, then per bar its outline standing on the base line, its
// value just above the top edge and its title below the base line.
TEST_P(StabgrafikMasse, DrawsLimitsThenEachBarWithItsLabels) {
  const Masse& m = GetParam();
  std::vector<std::string> erwartet{test::abwischen, text(3, 396, m.unten), text(3, 96, m.oben)};
  for (std::size_t i = 0; i < m.werte.size(); ++i) {
    const std::int64_t x = m.spalten[i];
    const std::int64_t h = m.hoehen[i];
    // For 20 in a chart of 10, 20, 30: h = 150, so the outline starts at row 240 and the value
    // stands at 385 - 150 = 235.
    erwartet.push_back(rechteck(x, 390 - h, m.breite, h));
    erwartet.push_back(text(x + 2, 385 - h, std::to_string(m.werte[i])));
    erwartet.push_back(text(x + 2, 405, titelNr(i)));
  }

  Aufzeichnungsbrett ib;
  grafikAus(m.werte).zeichnen(ib);
  EXPECT_EQ(ib.protokoll, erwartet);
}

// The int32 span 4294967295 rounds to 2^32 as a float, and 300 / 2^32 is exact; so 0, which lies
// 2^31 above the minimum, gets exactly 150. The int64 span would overflow a signed subtraction.
constexpr std::int64_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();

// Heights are cut, not rounded: in ZeroToSeven the value 2 gives 2 * 300 / 7 = 85.7 and so 85.
// Widths are whole columns: seven bars get 360 / 7 = 51 each, which leaves 3 columns unused at the
// right. AllEqualAreFullHeight covers a span of 0, which must not be divided by. The row names
// become test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, StabgrafikMasse,
    testing::Values(
        Masse{"ThreeSteps", {10, 20, 30}, "10", "30", 120, {0, 150, 300}, {30, 150, 270}},
        Masse{"OneToFour", {1, 2, 3, 4}, "1", "4", 90, {0, 100, 200, 300}, {30, 120, 210, 300}},
        Masse{"ZeroToSeven",
              {0, 1, 2, 3, 4, 5, 6, 7},
              "0",
              "7",
              45,
              {0, 42, 85, 128, 171, 214, 257, 300},
              {30, 75, 120, 165, 210, 255, 300, 345}},
        // 291 * (300 / 291) comes out just below 300.
        Masse{"SinglePrecisionTop", {0, 291}, "0", "291", 180, {0, 299}, {30, 210}},
        Masse{"SinglePrecisionSteps", {0, 97, 194, 291}, "0", "291", 90, {0, 99, 199, 299}, {30, 120, 210, 300}},
        // Where single and double precision part: 15 of 18 and 11 of 55.
        Masse{"SinglePrecisionBelow", {0, 15, 18}, "0", "18", 120, {0, 249, 300}, {30, 150, 270}},
        Masse{"SinglePrecisionAbove", {0, 11, 55}, "0", "55", 120, {0, 60, 300}, {30, 150, 270}},
        Masse{"AllEqualAreFullHeight", {4, 4, 4}, "4", "4", 120, {300, 300, 300}, {30, 150, 270}},
        Masse{"Negative", {-5, 5}, "-5", "5", 180, {0, 300}, {30, 210}},
        Masse{"Int32Extremes", {int32Min, int32Max}, "-2147483648", "2147483647", 180, {0, 300}, {30, 210}},
        Masse{"Int32ExtremesAndZero",
              {int32Min, int32Max, 0},
              "-2147483648",
              "2147483647",
              120,
              {0, 300, 150},
              {30, 150, 270}},
        Masse{"Int64Extremes",
              {int64Max, int64Min},
              std::to_string(int64Min),
              std::to_string(int64Max),
              180,
              {300, 0},
              {30, 210}},
        Masse{"SevenBarsLeaveARest",
              {1, 2, 3, 4, 5, 6, 7},
              "1",
              "7",
              51,
              {0, 50, 100, 150, 200, 250, 300},
              {30, 81, 132, 183, 234, 285, 336}}),
    [](const testing::TestParamInfo<Masse>& info) { return info.param.name; });

// Under a German locale the labels stay plain digits: no grouping, the sign
// as a hyphen-minus.
class StabgrafikDeutsch : public zeichenpult::test::DeutschesGebietsschema {};

TEST_F(StabgrafikDeutsch, LabelsStayPlainDigits) {
  Aufzeichnungsbrett ib;
  grafikAus({-1234567, int64Max, 0}).zeichnen(ib);
  EXPECT_EQ(ib.protokoll, (std::vector<std::string>{
                              test::abwischen,
                              text(3, 396, "-1234567"),
                              text(3, 96, "9223372036854775807"),
                              rechteck(30, 390, 120, 0),
                              text(32, 385, "-1234567"),
                              text(32, 405, "S0"),
                              rechteck(150, 90, 120, 300),
                              text(152, 85, "9223372036854775807"),
                              text(152, 405, "S1"),
                              rechteck(270, 390, 120, 0),
                              text(272, 385, "0"),
                              text(272, 405, "S2"),
                          }));
}

// 360 / 361 is 0 in integer division, so each bar is 0 wide and the left edge stays at 30 + i * 0.
// The equal values give every bar the full height.
TEST(StabgrafikZeichnen, MoreBarsThanColumnsCollapseOntoTheFirstColumn) {
  const Stabgrafik sd = grafikAus(std::vector<std::int64_t>(361, 1));
  Aufzeichnungsbrett ib;
  sd.zeichnen(ib);

  // Three calls come first, the wipe and the two limit labels, then three per bar. ASSERT stops
  // the test here on a wrong count, as the loop below would otherwise index past the end.
  ASSERT_EQ(ib.protokoll.size(), 3u + 3u * 361u);
  for (std::size_t i = 0; i < 361; ++i) EXPECT_EQ(ib.protokoll[3 + 3 * i], rechteck(30, 90, 0, 300)) << i;
}

// Both limits start from saeulen.at(0), whose range check throws on the empty list.
TEST(StabgrafikGrenzen, WithoutBarsThereAreNoLimits) {
  const Stabgrafik sd = NewStabgrafik();
  EXPECT_THROW((void)sd.min(), std::out_of_range);
  EXPECT_THROW((void)sd.max(), std::out_of_range);
}

// Both extremes occur twice, and neither stands first or last, so the starting value alone or a
// look at the two ends would give a wrong answer.
TEST(StabgrafikGrenzen, LimitsAreTheExtremesWhereverTheyStand) {
  const Stabgrafik sd = grafikAus({3, -1, 7, -1, 7, 0});
  EXPECT_EQ(sd.min(), -1);
  EXPECT_EQ(sd.max(), 7);
}

// titel is what gets deleted; bleiben lists the bars that must remain, in their order.
struct Loeschfall {
  const char* name;
  std::string titel;
  std::vector<Balken> bleiben;
};

void PrintTo(const Loeschfall& f, std::ostream* os) { *os << f.name; }

class StabgrafikLoeschen : public testing::TestWithParam<Loeschfall> {};

// Titles compare byte for byte: no case folding, no trimming.
TEST_P(StabgrafikLoeschen, RemovesOnlyTheOldestExactMatch) {
  // The titles "x" and "" occur twice with different values, so the values show which of two
  // namesakes was removed.
  Stabgrafik sd = NewStabgrafik();
  for (const auto& [titel, wert] : std::vector<Balken>{{"x", 1}, {"y", 2}, {"x", 3}, {"", 4}, {"", 5}})
    sd.hinzufuegen(titel, wert);

  sd.loeschen(GetParam().titel);
  EXPECT_EQ(balken(sd), GetParam().bleiben);
}

// Deleting "x" drops the bar with value 1 and keeps the one with 3. The last three rows match
// nothing and must leave all five bars in place.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, StabgrafikLoeschen,
    testing::Values(Loeschfall{"FirstOfTwo", "x", {{"y", 2}, {"x", 3}, {"", 4}, {"", 5}}},
                    Loeschfall{"Middle", "y", {{"x", 1}, {"x", 3}, {"", 4}, {"", 5}}},
                    Loeschfall{"EmptyTitle", "", {{"x", 1}, {"y", 2}, {"x", 3}, {"", 5}}},
                    Loeschfall{"OtherCase", "X", {{"x", 1}, {"y", 2}, {"x", 3}, {"", 4}, {"", 5}}},
                    Loeschfall{"TrailingBlank", "x ", {{"x", 1}, {"y", 2}, {"x", 3}, {"", 4}, {"", 5}}},
                    Loeschfall{"Absent", "nix", {{"x", 1}, {"y", 2}, {"x", 3}, {"", 4}, {"", 5}}}),
    [](const testing::TestParamInfo<Loeschfall>& info) { return info.param.name; });

// The search ends at end(), which must not be passed to erase. The empty title is an ordinary
// title here, not a wildcard.
TEST(StabgrafikLoeschen, EmptyChartStaysEmpty) {
  Stabgrafik sd = NewStabgrafik();
  sd.loeschen("");
  EXPECT_TRUE(sd.GetSaeulen().empty());
}

TEST(StabgrafikHinzufuegen, KeepsOrderAndTitleBytes) {
  // The length is given because the literal contains a zero byte; without it the string would end
  // after the a. The seven bytes also include one that is not valid UTF-8, blanks and a carriage
  // return.
  const std::string roh("\xff a\0b \r", 7);
  Stabgrafik sd = NewStabgrafik();
  sd.hinzufuegen(" B ", 2);
  sd.hinzufuegen(roh, -1);
  sd.hinzufuegen("", 0);
  EXPECT_EQ(balken(sd), (std::vector<Balken>{{" B ", 2}, {roh, -1}, {"", 0}}));
}

// The real surface: the chart's picture is exactly that of its figures.
class StabgrafikAufMalflaeche : public testing::Test {
protected:
  StabgrafikAufMalflaeche() { mal->Hinzu(zeichenpult::NewRechteck(5, 5, 50, 50)); }  // left over from before
  std::shared_ptr<zeichenpult::Malflaeche> mal = zeichenpult::NewMalflaeche();
  test::Flaechenbrett brett{*mal};
};

TEST_F(StabgrafikAufMalflaeche, PictureMatchesItsFigures) {
  Stabgrafik sd = NewStabgrafik();
  sd.hinzufuegen("A", 10);
  sd.hinzufuegen("B", 20);
  sd.hinzufuegen("C", 30);
  sd.zeichnen(brett);

  const std::vector<std::shared_ptr<zeichenpult::Geo>> figuren{
      zeichenpult::NewText(3, 396, "10"),          zeichenpult::NewText(3, 96, "30"),
      zeichenpult::NewRechteck(30, 390, 120, 0),   zeichenpult::NewText(32, 385, "10"),
      zeichenpult::NewText(32, 405, "A"),          zeichenpult::NewRechteck(150, 240, 120, 150),
      zeichenpult::NewText(152, 235, "20"),        zeichenpult::NewText(152, 405, "B"),
      zeichenpult::NewRechteck(270, 90, 120, 300), zeichenpult::NewText(272, 85, "30"),
      zeichenpult::NewText(272, 405, "C"),
  };
  const std::unique_ptr<zeichenpult::Matrix> erwartet = zeichenpult::NewMatrix();
  for (const auto& f : figuren) f->Zeichnen(*erwartet);

  EXPECT_EQ(mal->GetObjekte().size(), figuren.size());
  EXPECT_TRUE(mal->GetMatrix().Punkte == erwartet->Punkte);
}

// The title's first cell shows the Ä, and the p follows one cell on.
TEST_F(StabgrafikAufMalflaeche, UmlautTitleShowsItsGlyph) {
  Stabgrafik sd = NewStabgrafik();
  sd.hinzufuegen("\xC3\x84pfel", 10);
  sd.zeichnen(brett);
  const zeichenpult::Matrix bild = mal->GetMatrix();
  const auto& ae = zeichenpult::umlautfont[0];
  ASSERT_EQ(ae.Zeichen, U'\u00C4');
  const auto& p = zeichenpult::font['p' - zeichenpult::ersterCode];
  for (std::size_t c = 0; c < 7; ++c)
    for (std::size_t r = 0; r < 8; ++r) {
      EXPECT_EQ(bild.Punkte[32 + c][397 + r], c < 6 && (ae.Bild[c] >> r & 1)) << c << "," << r;
      EXPECT_EQ(bild.Punkte[39 + c][397 + r], c < 6 && (p[c] >> r & 1)) << c << "," << r;
    }
}

TEST_F(StabgrafikAufMalflaeche, EmptyChartLeavesTheBoardBlank) {
  NewStabgrafik().zeichnen(brett);
  EXPECT_TRUE(mal->GetObjekte().empty());
  EXPECT_TRUE(mal->GetMatrix().Punkte == zeichenpult::basis.Punkte);
}

}  // namespace
}  // namespace stabgrafik
