/*
 * Checks the 128-bit arithmetic against fixed results, chiefly where a carry, a borrow or the
 * 64-bit limits come into play. Each table row forms a product and then divides that same product,
 * so a wrong product also spoils the division's result. The plain tests cover sums, differences,
 * order, the conversion to double and the coordinate helpers.
 */
#include "zeichenpult/figuren/Ganzzahl128.h"

#include <gtest/gtest.h>

#include <limits>

namespace zeichenpult {
namespace {

constexpr std::uint64_t voll = std::numeric_limits<std::uint64_t>::max();

struct Rechnung {
  std::uint64_t a, b;
  Ganzzahl128 produkt;
  // The divisor must exceed the product's upper half, or the quotient would not fit in 64 bits:
  // {1, 0} by 3 is allowed since 1 < 3.
  std::uint64_t teiler, quotient, rest;  // produkt / teiler
};

class Ganzzahl128Test : public testing::TestWithParam<Rechnung> {};

TEST_P(Ganzzahl128Test, MultipliesAndDividesExactly) {
  const auto& f = GetParam();
  const Ganzzahl128 p = Ganzzahl128::produkt(f.a, f.b);
  EXPECT_EQ(p, f.produkt);
  const auto [q, r] = p.geteilt(f.teiler);
  EXPECT_EQ(q, f.quotient);
  EXPECT_EQ(r, f.rest);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Ganzzahl128Test,
                         testing::Values(Rechnung{0, 0, {0, 0}, 1, 0, 0}, Rechnung{6, 7, {0, 42}, 5, 8, 2},
                                         // (2^64 - 1)^2 = 2^128 - 2^65 + 1
                                         Rechnung{voll, voll, {voll - 1, 1}, voll, voll, 0},
                                         Rechnung{voll, voll - 1, {voll - 2, 2}, voll, voll - 1, 0},
                                         Rechnung{1ull << 32, 1ull << 32, {1, 0}, 3, 0x5555'5555'5555'5555, 1},
                                         Rechnung{0xFFFF'FFFFull, 0x1'0000'0001ull, {0, voll}, voll, 1, 0},
                                         Rechnung{0xFFFF'FFFF'0000'0001ull,
                                                  0xFFFF'FFFFull,
                                                  {0xFFFF'FFFEull, 0x1'FFFF'FFFFull},
                                                  voll,
                                                  0xFFFF'FFFE,
                                                  0x2'FFFF'FFFD}));

TEST(Ganzzahl128, AddsSubtractsWithCarryAndComparesNumerically) {
  EXPECT_EQ((Ganzzahl128{0, voll} + Ganzzahl128{0, 1}), (Ganzzahl128{1, 0}));
  EXPECT_LT((Ganzzahl128{0, voll}), (Ganzzahl128{1, 0}));
  EXPECT_GT((Ganzzahl128{2, 0}), (Ganzzahl128{1, voll}));
  EXPECT_EQ((Ganzzahl128{1, 0} - Ganzzahl128{0, 1}), (Ganzzahl128{0, voll}));
  // The low halves borrow: 7 - 9 wraps to 2^64 - 2, which is voll - 1, and the upper half becomes
  // 5 - 2 - 1 = 2.
  EXPECT_EQ((Ganzzahl128{5, 7} - Ganzzahl128{2, 9}), (Ganzzahl128{2, voll - 1}));
  EXPECT_EQ((Ganzzahl128{1, 0}.naeherung()), 0x1p64);
  // voll has no exact double and rounds up to 2^64, so the result is 2^128 itself.
  EXPECT_EQ((Ganzzahl128{voll, 0}.naeherung()), 0x1p128);
}

TEST(Ganzzahl128, DistancesOfAnyTwoCoordinates) {
  constexpr auto kleinste = std::numeric_limits<std::int64_t>::min();
  constexpr auto groesste = std::numeric_limits<std::int64_t>::max();
  // The limits lie 2^64 - 1 apart, more than a signed 64-bit value holds.
  EXPECT_EQ(abstand(kleinste, groesste), voll);
  EXPECT_EQ(abstand(groesste, kleinste), voll);
  EXPECT_EQ(abstand(-3, 4), 7u);
  EXPECT_EQ(versetzt(kleinste, voll, false), groesste);
  EXPECT_EQ(versetzt(groesste, voll, true), kleinste);
}

}  // namespace
}  // namespace zeichenpult
