#include "zeichenpult/intern/fenster/Zoomtext.h"

#include "zeichenpult/intern/fenster/Gebietsschema.testhilfe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zeichenpult {
namespace {

void liestNurGanzeZahlen() {
  const std::pair<const char*, double> gueltig[] = {{"2", 2.0},   {"1.35", 1.35}, {"0.1", 0.1}, {"+3", 3.0},
                                                    {"-1", -1.0}, {"1e1", 10.0},  {".5", 0.5},  {"29.96", 29.96}};
  for (auto [text, wert] : gueltig) EXPECT_EQ(zoomLesen(text), wert) << text;
  for (const char* text : {"", "abc", "1,5", " 2", "2 ", "2x", "+", "+-2", "++2", "1.5.", "0x10", "plus"})
    EXPECT_FALSE(zoomLesen(text).has_value()) << text;
  // Numbers that are no zoom still read; the range check is the caller's.
  EXPECT_TRUE(std::isinf(*zoomLesen("inf")));
  EXPECT_TRUE(std::isnan(*zoomLesen("nan")));
}

void schreibtEineStelleWiePrintf() {
  const std::pair<float, const char*> faelle[] = {{1.0f, "1.0"},    {1.25f, "1.2"}, {2.25f, "2.2"}, {0.35f, "0.3"},
                                                  {1.35f, "1.4"},   {0.14f, "0.1"}, {0.15f, "0.2"}, {29.96f, "30.0"},
                                                  {29.86f, "29.9"}, {0.1f, "0.1"},  {0.05f, "0.1"}};
  for (auto [zoom, text] : faelle) EXPECT_EQ(zoomSchreiben(zoom), text) << zoom;
}

TEST(Zoomtext, ReadsWholeNumbersOnly) { liestNurGanzeZahlen(); }

TEST(Zoomtext, WritesOneDigitLikePrintf) { schreibtEineStelleWiePrintf(); }

// A German locale writes printf's numbers with a comma; the zoom's text keeps
// its point, read and written, so the field takes back what it shows.
class ZoomtextDeutsch : public test::DeutschesGebietsschema {};

TEST_F(ZoomtextDeutsch, KeepsThePointUnderAGermanLocale) {
  liestNurGanzeZahlen();
  schreibtEineStelleWiePrintf();
}

}  // namespace
}  // namespace zeichenpult
