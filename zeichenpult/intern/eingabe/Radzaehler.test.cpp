/*
 * Feeds sequences of wheel events to a fresh counter and compares the steps of each event with a
 * written list. One counter sees the whole sequence, so a case checks the angle carried from event
 * to event as well as the single results.
 */
#include "zeichenpult/intern/eingabe/Radzaehler.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

namespace zeichenpult {
namespace {

struct Drehung {
  float dx;
  float dy;
};

struct Fall {
  const char* name;
  std::vector<Drehung> ereignisse;
  std::vector<std::int64_t> schritte;  // of each event, in positive
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name.
std::ostream& operator<<(std::ostream& aus, const Fall& f) { return aus << f.name; }

class Rad : public testing::TestWithParam<Fall> {};

TEST_P(Rad, CountsAStepPerNotch) {
  Radzaehler rad;
  std::vector<std::int64_t> schritte;
  // In theRemainderStays the angle kept after each event runs 100, 80, 60, 0: the sums 100, 200,
  // 180 and 120 give 0, 1, 1 and 1 steps.
  for (const Drehung& d : GetParam().ereignisse) schritte.push_back(rad.drehen(d.dx, d.dy));
  EXPECT_EQ(schritte, GetParam().schritte);
}

constexpr float unendlich = std::numeric_limits<float>::infinity();

// The endless turn is held at 120000 units, which leaves no remainder, so the opposite turn gives
// exactly -1000.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Rad,
    testing::Values(Fall{"notchAwayZoomsOut", {{0, 120}, {0, 120}}, {-1, -1}},
                    Fall{"notchTowardsZoomsIn", {{0, -120}}, {1}},
                    Fall{"aFastTurnIsSeveralSteps", {{0, -360}, {0, 250}}, {3, -2}},
                    Fall{"eighthsAddUp",
                         {{0, 15}, {0, 15}, {0, 15}, {0, 15}, {0, 15}, {0, 15}, {0, 15}, {0, 15}},
                         {0, 0, 0, 0, 0, 0, 0, -1}},
                    Fall{"theRemainderStays", {{0, -100}, {0, -100}, {0, -100}, {0, -60}}, {0, 1, 1, 1}},
                    Fall{"turningBackEatsTheRemainder", {{0, 60}, {0, -60}, {0, -120}}, {0, 0, 1}},
                    Fall{"horizontalZoomsInEitherWay", {{120, 0}, {-120, 0}, {-60, 0}, {60, 0}}, {1, 1, 0, 1}},
                    Fall{"verticalWinsOverHorizontal", {{120, 120}}, {-1}}, Fall{"nothingTurned", {{0, 0}}, {0}},
                    Fall{"noNumberIsNoTurn", {{0, std::numeric_limits<float>::quiet_NaN()}, {0, 120}}, {0, -1}},
                    Fall{"anEndlessTurnIsHeld", {{0, -unendlich}, {0, 1e30f}}, {1000, -1000}}));

}  // namespace
}  // namespace zeichenpult
