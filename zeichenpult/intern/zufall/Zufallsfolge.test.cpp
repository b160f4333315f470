#include "zeichenpult/intern/zufall/Zufallsfolge.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace zeichenpult {
namespace {

// The outputs of xoshiro256** seeded by SplitMix64, computed apart from this
// code: the same on every platform and compiler.
TEST(Zufallsfolge, GivesTheAlgorithmsOwnNumbers) {
  Zufallsfolge null(0), sieben(7);
  EXPECT_EQ((std::array{null.naechste(), null.naechste(), null.naechste(), null.naechste()}),
            (std::array<std::uint64_t, 4>{0x99ec5f36cb75f2b4, 0xbf6e1f784956452a, 0x1a5f849d4933e6e0,
                                          0x6aa594f1262d2d2c}));
  EXPECT_EQ((std::array{sieben.naechste(), sieben.naechste(), sieben.naechste(), sieben.naechste()}),
            (std::array<std::uint64_t, 4>{0xb358faf74ef9765a, 0x475c3d964f482cd2, 0xd6f1d349952c7996,
                                          0xfb2938731e807240}));
}

TEST(Zufallsfolge, RangesDiceSwappedEndsAndTheWholeRange) {
  const auto wuerfe = [](std::uint64_t start, std::int64_t a, std::int64_t b, int n) {
    Zufallsfolge z(start);
    std::vector<std::int64_t> w;
    for (int i = 0; i < n; ++i) w.push_back(z.zwischen(a, b));
    return w;
  };
  EXPECT_EQ(wuerfe(0, 1, 6, 10), (std::vector<std::int64_t>{3, 3, 5, 5, 4, 3, 3, 2, 2, 2}));
  EXPECT_EQ(wuerfe(7, 1, 6, 10), (std::vector<std::int64_t>{1, 3, 1, 5, 3, 6, 5, 5, 5, 2}));
  EXPECT_EQ(wuerfe(7, 5, -5, 5), (std::vector<std::int64_t>{1, -3, 5, 3, -2}));  // as from -5 to 5
  constexpr auto kleinste = std::numeric_limits<std::int64_t>::min();
  constexpr auto groesste = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(wuerfe(0, kleinste, groesste, 2), (std::vector<std::int64_t>{-7355399402456485196, -4652746763540216534}));
  EXPECT_EQ(wuerfe(3, 42, 42, 3), (std::vector<std::int64_t>{42, 42, 42}));
  for (const std::int64_t w : wuerfe(5, groesste - 1, groesste, 100)) EXPECT_GE(w, groesste - 1);
  for (const std::int64_t w : wuerfe(5, kleinste, kleinste + 2, 100)) EXPECT_LE(w, kleinste + 2);
  // A new start begins that start's sequence again.
  Zufallsfolge z(9);
  const std::uint64_t erste = z.naechste();
  z.naechste();
  z.starten(9);
  EXPECT_EQ(z.naechste(), erste);
}

// Each face about equally often (a face lost or doubled by the reduction
// shows at once).
TEST(Zufallsfolge, EveryFaceEquallyOften) {
  Zufallsfolge z(1);
  std::array<int, 6> anzahl{};
  constexpr int wuerfe = 60000;
  for (int i = 0; i < wuerfe; ++i) ++anzahl[static_cast<std::size_t>(z.zwischen(1, 6) - 1)];
  double chiQuadrat = 0;
  for (const int n : anzahl) chiQuadrat += (n - wuerfe / 6.0) * (n - wuerfe / 6.0) / (wuerfe / 6.0);
  EXPECT_LT(chiQuadrat, 20.5);  // p < 0.001 for 5 degrees of freedom
}

}  // namespace
}  // namespace zeichenpult
