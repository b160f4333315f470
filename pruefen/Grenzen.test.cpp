/*
 * Checks how the limits are worded, before and after a settings text, and that refused values
 * leave the defaults in place.
 */
#include "pruefen/Grenzen.h"

#include <gtest/gtest.h>

namespace pruefen {
namespace {

TEST(Grenzen, NamenWieEinGrundSieSagt) {
  Grenzen g;
  EXPECT_EQ(g.ZeitlimitText(), "Zeitlimit (10 s)");
  EXPECT_EQ(g.SpeicherText(), "Speichergrenze (1 GiB)");
  EXPECT_EQ(g.DateiText(), "Dateigrenze (64 MiB)");
  EXPECT_EQ(g.ProzessText(), "Prozessgrenze (64)");
  // 1536 MiB must stay in MiB, being one and a half GiB.
  EXPECT_EQ(g.Lesen("zeitlimit = 0.5\nspeicher = 1536\ndateigroesse = 2 GiB\n"), "");
  EXPECT_EQ(g.ZeitlimitText(), "Zeitlimit (0.5 s)");
  EXPECT_EQ(g.SpeicherText(), "Speichergrenze (1536 MiB)");
  EXPECT_EQ(g.DateiText(), "Dateigrenze (2 GiB)");
}

TEST(Grenzen, FalscheWerteBleibenBeimAlten) {
  for (const char* text : {"zeitlimit = 0", "zeitlimit = 1e9", "zeitlimit = zehn", "speicher = -5", "speicher = 5 KiB",
                           "prozesse = 0", "prozesse = 3.5", "zeitlimit", "dateigroesse = 2000000 GiB"}) {
    // A fresh object for each text, so no value carries over from the one before.
    Grenzen g;
    EXPECT_NE(g.Lesen(text), "") << text;
    EXPECT_EQ(g.Zeitlimit, Grenzen{}.Zeitlimit) << text;
    EXPECT_EQ(g.Speicher, Grenzen{}.Speicher) << text;
    EXPECT_EQ(g.Prozesse, Grenzen{}.Prozesse) << text;
  }
}

}  // namespace
}  // namespace pruefen
