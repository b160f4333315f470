#include "zeichenpult/intern/uhr/Takt.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zeichenpult {
namespace {

using std::chrono::nanoseconds;

struct Taktfall {
  std::int64_t jetzt;  // ns since the start
  std::int64_t takt;   // the next tick, ns
};

class NaechsterTakt : public testing::TestWithParam<Taktfall> {};

TEST_P(NaechsterTakt, IsTheFirstTickAfterNow) {
  EXPECT_EQ(naechsterTakt(nanoseconds(GetParam().jetzt)).count(), GetParam().takt);
}

// Tick k at k/60 s rounded up to the nanosecond: 16 666 667, 33 333 334,
// 50 000 000, ...
INSTANTIATE_TEST_SUITE_P(
    Takt, NaechsterTakt,
    testing::Values(Taktfall{0, 16'666'667},  // the start itself is no tick to wait for
                    Taktfall{1, 16'666'667}, Taktfall{16'666'666, 16'666'667},  // just before a tick
                    Taktfall{16'666'667, 33'333'334},                           // on a tick: the next one
                    Taktfall{33'333'333, 33'333'334},                           // 2/60 s lies above 33 333 333
                    Taktfall{40'000'000, 50'000'000},                           // late: the next tick, none made up
                    Taktfall{49'999'999, 50'000'000},
                    Taktfall{50'000'000, 66'666'667},      // 3/60 s is a whole number of ns
                    Taktfall{999'999'999, 1'000'000'000},  // the 60th tick is the second
                    Taktfall{1'000'000'000, 1'016'666'667},
                    Taktfall{3'600'000'000'000, 3'600'016'666'667},                    // an hour on
                    Taktfall{9'000'000'000'000'000'000, 9'000'000'000'016'666'667},    // 285 years on
                    Taktfall{9'223'372'036'854'775'807, 9'223'372'036'854'775'807}));  // the clock's end

// A loop that takes each tick as it comes lands on tick k exactly, also
// after a day: no error accumulates.
TEST(Takt, ALoopOfTicksDoesNotDrift) {
  nanoseconds t{0};
  constexpr std::int64_t tag = 60LL * 60 * 60 * 24;
  for (std::int64_t k = 1; k <= tag; ++k) {
    t = naechsterTakt(t);
    const std::int64_t genau = (k * 50'000'000 + 2) / 3;  // k * 10^9 / 60, rounded up
    if (t.count() != genau) FAIL() << "tick " << k << " at " << t.count() << " ns, not " << genau;
  }
  EXPECT_EQ(t.count(), tag / 60 * 1'000'000'000);
}

}  // namespace
}  // namespace zeichenpult
