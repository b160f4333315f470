/*
 * Checks the commit rule over its full truth table, both events with the flag set and clear; only
 * focus loss without an edit is refused.
 */
#include "zeichenpult/intern/fenster/Feldbestaetigung.h"

#include <gtest/gtest.h>

namespace zeichenpult {
namespace {

TEST(Feldbestaetigung, ReturnAlwaysTheFocusLossAfterAnEdit) {
  EXPECT_TRUE(uebernimmt(Feldereignis::Eingabetaste, true));
  EXPECT_TRUE(uebernimmt(Feldereignis::Eingabetaste, false));
  EXPECT_TRUE(uebernimmt(Feldereignis::FokusVerloren, true));
  EXPECT_FALSE(uebernimmt(Feldereignis::FokusVerloren, false));
}

}  // namespace
}  // namespace zeichenpult
