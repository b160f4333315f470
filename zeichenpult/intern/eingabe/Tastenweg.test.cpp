/*
 * Checks the key rules against a table of cases and the pointer rules in one plain test. Each case
 * holds a focus, one key press and both expected results, and the parameterized test compares them
 * with the answer of tastenweg. The focus goes in as an argument, so no case depends on where an
 * earlier one would have left it.
 */
#include "zeichenpult/intern/eingabe/Tastenweg.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zeichenpult {
namespace {

struct Fall {
  const char* name;
  Fokus fokus;
  Tastendruck druck;
  bool zurFlaeche;
  // Where the focus must move. Empty means that it stays, which is not the same as Fokus::Nichts.
  std::optional<Fokus> danach;
};

// gtest prints parameters through this operator, so a failing case shows its name instead of the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& aus, const Fall& f) { return aus << f.name; }

class Tasten : public testing::TestWithParam<Fall> {};

TEST_P(Tasten, GoWhereTheFocusSays) {
  const Tastenweg weg = tastenweg(GetParam().fokus, GetParam().druck);
  EXPECT_EQ(weg.zurFlaeche, GetParam().zurFlaeche);
  EXPECT_EQ(weg.fokus, GetParam().danach);
}

constexpr Fokus bild = Fokus::Bild, nichts = Fokus::Nichts, feld = Fokus::Zoomfeld;
// Plain unsigned, so that kinds combine with |: shift | strg is 1 | 2 = 3.
constexpr unsigned strg = Steuerung, alt = Alttaste, shift = Umschalt, super = Systemtaste;
const std::optional<Fokus> bleibt;

// A press written {"A"} holds no modifier and is no repeat; {{}} is one without a key name. The
// route and the focus move are independent: imageTabRepeat expects false and feld, so a held Tab
// leaves the image without another KeyDown. Shift changes Tab's target only with nothing focused,
// where Tab gives feld and Shift+Tab gives bild.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Tasten,
    testing::Values(
        // On the image: every press once, whatever is held; no repeats.
        Fall{"imageKey", bild, {"A"}, true, bleibt}, Fall{"imageControlA", bild, {"A", strg}, true, bleibt},
        Fall{"imageShiftInsert", bild, {"Insert", shift}, true, bleibt},
        Fall{"imageRepeat", bild, {"A", 0, true}, false, bleibt}, Fall{"imageNoName", bild, {{}}, false, bleibt},
        // Nothing focused: presses and repeats, but not the shortcuts.
        Fall{"nothingKey", nichts, {"A"}, true, bleibt}, Fall{"nothingRepeat", nichts, {"A", 0, true}, true, bleibt},
        Fall{"nothingControlA", nichts, {"A", strg}, false, bleibt},
        Fall{"nothingAltA", nichts, {"A", alt}, false, bleibt},
        Fall{"nothingSuperA", nichts, {"A", super}, false, bleibt},
        Fall{"nothingShiftA", nichts, {"A", shift}, true, bleibt},
        Fall{"nothingShiftInsert", nichts, {"Insert", shift}, false, bleibt},
        Fall{"nothingShiftDelete", nichts, {"Delete", shift}, false, bleibt},
        Fall{"nothingInsert", nichts, {"Insert"}, true, bleibt}, Fall{"nothingNoName", nichts, {{}}, false, bleibt},
        // A modifier's own press is not pressed while it is held; another
        // kind held makes it a shortcut's.
        Fall{"nothingLeftControl", nichts, {"LeftControl", strg}, true, bleibt},
        Fall{"nothingRightAlt", nichts, {"RightAlt", alt}, true, bleibt},
        Fall{"nothingLeftSuper", nichts, {"LeftSuper", super}, true, bleibt},
        Fall{"nothingShiftWhileControl", nichts, {"LeftShift", shift | strg}, false, bleibt},
        Fall{"nothingControlRepeat", nichts, {"RightControl", strg, true}, true, bleibt},
        // Tab: a key on the image, then the focus moves; elsewhere only the focus.
        Fall{"imageTab", bild, {"Tab"}, true, feld}, Fall{"imageShiftTab", bild, {"Tab", shift}, true, feld},
        Fall{"imageTabRepeat", bild, {"Tab", 0, true}, false, feld},
        Fall{"imageControlTab", bild, {"Tab", strg}, true, bleibt}, Fall{"nothingTab", nichts, {"Tab"}, false, feld},
        Fall{"nothingShiftTab", nichts, {"Tab", shift}, false, bild},
        Fall{"nothingAltTab", nichts, {"Tab", alt}, false, bleibt}, Fall{"fieldTab", feld, {"Tab"}, false, bild},
        Fall{"fieldShiftTab", feld, {"Tab", shift}, false, bild},
        // The field's own keys.
        Fall{"fieldKey", feld, {"A"}, false, bleibt}, Fall{"fieldReturn", feld, {"Return"}, false, bleibt}));

// Passes each of the three Fokus values to both functions, so a new value needs its own lines
// here.
TEST(Zeiger, FocusesWhatLiesUnderItAndZoomsOverTheImage) {
  EXPECT_EQ(fokusNachZeiger(Fokus::Bild), Fokus::Bild);
  EXPECT_EQ(fokusNachZeiger(Fokus::Zoomfeld), Fokus::Zoomfeld);
  EXPECT_EQ(fokusNachZeiger(Fokus::Nichts), Fokus::Nichts);
  EXPECT_TRUE(radZoomt(Fokus::Bild));
  EXPECT_FALSE(radZoomt(Fokus::Zoomfeld));
  EXPECT_FALSE(radZoomt(Fokus::Nichts));
}

}  // namespace
}  // namespace zeichenpult
