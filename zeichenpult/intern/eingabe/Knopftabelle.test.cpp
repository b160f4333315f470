#include "zeichenpult/intern/eingabe/Knopftabelle.h"

#include <gtest/gtest.h>

namespace zeichenpult {
namespace {

// A toolkit whose codes lie apart and out of the board's order, with bits
// beyond its table (side buttons).
constexpr Knopfcode codes[] = {{0x10, KnopfLinks}, {0x01, KnopfRechts}, {0x40, KnopfMitte}};
constexpr Knopftabelle tabelle{codes};

TEST(Knopftabelle, OneCodeIsItsButtonAndAnyOtherAFurtherOne) {
  const struct {
    std::uint32_t code;
    Knopf knopf;
  } faelle[] = {
      {0, KeinKnopf},     {0x10, KnopfLinks},  {0x01, KnopfRechts},
      {0x40, KnopfMitte}, {0x02, KnopfAndere}, {0x80000000u, KnopfAndere},
  };
  for (const auto& fall : faelle) EXPECT_EQ(tabelle.knopf(fall.code), fall.knopf) << fall.code;
}

TEST(Knopftabelle, HeldCodesAreTheSetOfTheirButtons) {
  const struct {
    std::uint32_t codes;
    unsigned knoepfe;
  } faelle[] = {
      {0, KeinKnopf},
      {0x10, KnopfLinks},
      {0x10 | 0x40, KnopfLinks | KnopfMitte},
      {0x01 | 0x10 | 0x40, KnopfLinks | KnopfRechts | KnopfMitte},
      {0x02 | 0x20, KnopfAndere},  // two side buttons: one further button
      {0x01 | 0x08, KnopfRechts | KnopfAndere},
  };
  for (const auto& fall : faelle) EXPECT_EQ(tabelle.gehalten(fall.codes), fall.knoepfe) << fall.codes;
}

}  // namespace
}  // namespace zeichenpult
