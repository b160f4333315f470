#include "zeichenpult/plattform/Bildschirmskala.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace zeichenpult::plattform {
namespace {

// A display of `screenY` physical rows, which a program unaware of display
// scaling sees as `realY` rows; what the board writes into the toolkit's
// setting, and the scale that the toolkit then ends at on that display.
struct Anzeige {
  const char* name;
  long screenY;
  long realY;
  double systemskala;       // the system's display scale
  const char* einstellung;  // nullptr: the setting is left alone
};

class Skalenverhaeltnis : public testing::TestWithParam<Anzeige> {};

TEST_P(Skalenverhaeltnis, WritesTheSettingThatMakesOneUnitOnePhysicalPixel) {
  const Anzeige& a = GetParam();
#ifdef _WIN32
  _putenv_s("QT_SCALE_FACTOR", "unberuehrt");
#else
  setenv("QT_SCALE_FACTOR", "unberuehrt", 1);
#endif
  const std::optional<float> ry = skalenverhaeltnis(a.realY, a.screenY);
  setzeBenutzerskala(ry);

  const char* gesetzt = std::getenv("QT_SCALE_FACTOR");
  ASSERT_NE(gesetzt, nullptr);
  if (!a.einstellung) {
    EXPECT_FALSE(ry);
    EXPECT_STREQ(gesetzt, "unberuehrt");
    return;
  }
  ASSERT_TRUE(ry);
  EXPECT_STREQ(gesetzt, a.einstellung);
  // The toolkit multiplies the setting by the display's scale and rounds the
  // product to one digit: one toolkit unit is then one physical pixel.
  EXPECT_EQ(std::round(std::strtod(gesetzt, nullptr) * a.systemskala * 10) / 10, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Bildschirmskala, Skalenverhaeltnis,
    testing::Values(Anzeige{"Skala100", 1080, 1080, 1.0, "1.000000"}, Anzeige{"Skala125", 1080, 864, 1.25, "0.800000"},
                    Anzeige{"Skala150", 1080, 720, 1.5, "0.666667"}, Anzeige{"Skala175", 1080, 617, 1.75, "0.571296"},
                    Anzeige{"Skala200", 2160, 1080, 2.0, "0.500000"},
                    Anzeige{"Skala150Hoch", 2160, 1440, 1.5, "0.666667"},
                    Anzeige{"KeineAnzeige", 0, 1080, 1.0, nullptr}, Anzeige{"KeineHoehe", 1080, 0, 1.0, nullptr}),
    [](const testing::TestParamInfo<Anzeige>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zeichenpult::plattform
