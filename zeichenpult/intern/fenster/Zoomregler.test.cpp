#include "zeichenpult/intern/fenster/Zoomregler.h"

#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/intern/fenster/Probefenster.testhilfe.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace zeichenpult {
namespace {

TEST(Zoomregeln, TakeTheRangeInBothWidths) {
  EXPECT_TRUE(zoomAnnehmbar(0.1));
  EXPECT_TRUE(zoomAnnehmbar(29.99));
  EXPECT_FALSE(zoomAnnehmbar(0.0999));
  EXPECT_FALSE(zoomAnnehmbar(30));
  EXPECT_FALSE(zoomAnnehmbar(29.9999999));  // below 30, but 30 in 32-bit float
  EXPECT_FALSE(zoomAnnehmbar(-1));
  EXPECT_FALSE(zoomAnnehmbar(std::nullopt));
}

TEST(Zoomregeln, StepInFloatAndReadTheRest) {
  EXPECT_EQ(zoomWunsch(1.0f, "plus"), static_cast<double>(1.1f));
  EXPECT_EQ(zoomWunsch(1.0f, "minus"), static_cast<double>(0.9f));
  EXPECT_EQ(zoomWunsch(0.1f, "minus"), 0.0);
  EXPECT_EQ(zoomWunsch(1.0f, "2.5"), 2.5);
  EXPECT_EQ(zoomWunsch(1.0f, "2,5"), std::nullopt);
  EXPECT_EQ(zoomWunsch(1.0f, "Plus"), std::nullopt);
}

// What the user commits in the field, from zoom 1, and where the zoom, the
// surface's copy and the field end.
struct Eingabe {
  const char* text;
  float zoom;
  const char* feld;
};

std::ostream& operator<<(std::ostream& aus, const Eingabe& e) { return aus << '"' << e.text << '"'; }

class Zoomfeld : public testing::TestWithParam<Eingabe> {
protected:
  Zoomfeld() { zoom.SetzeFenster(&fenster); }

  std::shared_ptr<Malflaeche> mal = NewMalflaeche();
  Zoomregler zoom{mal};
  test::Probefenster fenster;
};

TEST_P(Zoomfeld, EndsAsTheFieldShows) {
  fenster.starten(mal, zoom);
  fenster.tippen(GetParam().text);
  EXPECT_EQ(zoom.GetZoom(), GetParam().zoom);
  EXPECT_EQ(mal->GetZoom(), GetParam().zoom);
  EXPECT_EQ(fenster.Feld, GetParam().feld);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Zoomfeld,
    testing::Values(Eingabe{"2", 2.0f, "2.0"},
                    Eingabe{"2.25", 2.2f, "2.2"},  // shown as 2.2, which the nested notification takes
                    Eingabe{"1.35", 1.4f, "1.4"}, Eingabe{"0.1", 0.1f, "0.1"}, Eingabe{"29.9", 29.9f, "29.9"},
                    Eingabe{"29.96", 29.96f, "30.0"},  // 30.0 is refused: the zoom stays as typed
                    Eingabe{"0.09", 1.0f, "1.0"},      // refused: the field shows the zoom again
                    Eingabe{"30", 1.0f, "1.0"}, Eingabe{"2,5", 1.0f, "1.0"}, Eingabe{"", 1.0f, "1.0"},
                    Eingabe{"plus", 1.1f, "1.1"}, Eingabe{"minus", 0.9f, "0.9"}));

TEST_F(Zoomfeld, WheelStepsComeThroughTheSurface) {
  fenster.starten(mal, zoom);
  mal->Scrolled({0, -120});
  mal->Scrolled({0, -120});
  EXPECT_EQ(zoom.GetZoom(), 1.2f);
  EXPECT_EQ(fenster.Feld, "1.2");
  mal->Scrolled({0, 120});
  EXPECT_EQ(fenster.Feld, "1.1");
  EXPECT_EQ(mal->GetZoom(), zoom.GetZoom());
}

TEST_F(Zoomfeld, TakesNothingWithoutAnOpenWindow) {
  EXPECT_FALSE(zoom.nehmen(2.0f));  // not started
  fenster.starten(mal, zoom);
  EXPECT_TRUE(zoom.nehmen(2.0f));
  fenster.Offen = false;
  EXPECT_FALSE(zoom.nehmen(3.0f));
  EXPECT_EQ(zoom.GetZoom(), 2.0f);
}

// The board's SetZoom through the field and without a window end at the
// same value, for values that the field's text moves and values it leaves.
class MitUndOhneFeld : public testing::TestWithParam<float> {};

TEST_P(MitUndOhneFeld, EndAlike) {
  const float wert = GetParam();
  auto mitMal = NewMalflaeche();
  Zoomregler mit(mitMal);
  test::Probefenster fenster;
  mit.SetzeFenster(&fenster);
  fenster.starten(mitMal, mit);
  ASSERT_TRUE(mit.nehmen(wert));

  auto ohneMal = NewMalflaeche();
  Zoomregler ohne(ohneMal);
  ohne.ohneFeld(wert);

  EXPECT_EQ(ohne.GetZoom(), mit.GetZoom()) << wert;
  EXPECT_EQ(ohneMal->GetZoom(), mitMal->GetZoom()) << wert;
  EXPECT_EQ(mitMal->GetZoom(), mit.GetZoom()) << wert;
}

INSTANTIATE_TEST_SUITE_P(Werte, MitUndOhneFeld,
                         testing::Values(2.0f, 2.25f, 2.35f, 1.05f, 0.1f, 0.05f, 0.0999f, 29.9f, 29.96f, 29.99f, 30.0f,
                                         -2.0f, 100.0f));

}  // namespace
}  // namespace zeichenpult
