#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

// The header builds where GCC's and Clang's overflow built-ins do not exist
// (MSVC): here any use of them is an error.
#if defined(__GNUC__)
#pragma GCC poison __builtin_add_overflow __builtin_sub_overflow
#endif
#include "zeichenpult/figuren/Saettigung.h"

namespace zeichenpult {
namespace {

constexpr std::int64_t groesste = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kleinste = std::numeric_limits<std::int64_t>::min();

struct Fall {
  std::int64_t x, d, erwartet;
};

// Exact up to each limit, held there one step beyond it, from either side;
// under UBSan an overflow on the way would end the run.
TEST(Saettigung, SumIsExactUpToTheLimitsAndHeldThere) {
  const Fall faelle[] = {{1, 2, 3},
                         {groesste - 1, 1, groesste},
                         {groesste, 1, groesste},
                         {groesste, groesste, groesste},
                         {groesste, 0, groesste},
                         {kleinste + 1, -1, kleinste},
                         {kleinste, -1, kleinste},
                         {kleinste, kleinste, kleinste},
                         {groesste, kleinste, -1},
                         {kleinste, groesste, -1},
                         {0, kleinste, kleinste},
                         {-1, kleinste, kleinste},
                         {1, groesste, groesste}};
  for (auto [x, d, erwartet] : faelle) EXPECT_EQ(saettigendeSumme(x, d), erwartet) << x << " + " << d;
}

TEST(Saettigung, DifferenceIsExactUpToTheLimitsAndHeldThere) {
  const Fall faelle[] = {{3, 2, 1},
                         {kleinste + 1, 1, kleinste},
                         {kleinste, 1, kleinste},
                         {kleinste, groesste, kleinste},
                         {kleinste, 0, kleinste},
                         {groesste - 1, -1, groesste},
                         {groesste, -1, groesste},
                         {0, kleinste, groesste},
                         {-1, kleinste, groesste},
                         {kleinste, kleinste, 0},
                         {groesste, groesste, 0},
                         {-1, groesste, kleinste},
                         {-2, groesste, kleinste},
                         {0, groesste, -groesste}};
  for (auto [x, d, erwartet] : faelle) EXPECT_EQ(saettigendeDifferenz(x, d), erwartet) << x << " - " << d;
}

}  // namespace
}  // namespace zeichenpult
