#include "zeichenpult/intern/uhr/Scheinuhr.h"

#include "zeichenpult/intern/uhr/Echtuhr.h"
#include "zeichenpult/intern/uhr/Takt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace zeichenpult {
namespace {

using namespace std::chrono_literals;
using Dauer = Uhr::Dauer;

TEST(Scheinuhr, SelfRunningMovesOnToEachWaitAndNeverBack) {
  Scheinuhr uhr(true);
  uhr.warteBis(40ms, true);
  EXPECT_EQ(uhr.jetzt(), 40ms);
  uhr.warteBis(10ms, true);  // past already
  EXPECT_EQ(uhr.jetzt(), 40ms);
  uhr.warteBis(naechsterTakt(uhr.jetzt()), true);
  EXPECT_EQ(uhr.jetzt(), 50ms);
  uhr.anhalten();
  uhr.warteBis(1h, true);
  EXPECT_EQ(uhr.jetzt(), 50ms);  // stopped: the wait returns and the time stands
}

// A client thread taking every tick, as a frame loop does, while the driver
// runs the clock: the client runs at each of its ticks, one after another,
// and the driver's turn comes only while the client waits.
TEST(Scheinuhr, DrivenTheClientRunsAtEachOfItsTimes) {
  Scheinuhr uhr(false);
  std::vector<Dauer> gesehen;  // written by the client only while the driver waits
  std::thread klient([&] {
    for (int i = 0; i < 120; ++i) {
      uhr.warteBis(naechsterTakt(uhr.jetzt()), true);
      gesehen.push_back(uhr.jetzt());
    }
    uhr.klientFertig();
  });
  ASSERT_TRUE(uhr.abwarten());
  EXPECT_TRUE(gesehen.empty());
  ASSERT_TRUE(uhr.vorstellen(1s));
  ASSERT_EQ(gesehen.size(), 60u);
  for (std::int64_t k = 1; k <= 60; ++k) EXPECT_EQ(gesehen[k - 1].count(), (k * 50'000'000 + 2) / 3);
  EXPECT_EQ(uhr.jetzt(), 1s);
  ASSERT_TRUE(uhr.vorstellen(0s));
  EXPECT_EQ(gesehen.size(), 60u);
  ASSERT_TRUE(uhr.vorstellen(2s));  // the client ends at 2 s, then the clock runs alone
  EXPECT_EQ(gesehen.size(), 120u);
  EXPECT_EQ(uhr.jetzt(), 3s);
  klient.join();
}

// A client that runs on after its wait and never waits again holds the
// clock at its time; only the stop ends the driver's wait.
TEST(Scheinuhr, StoppingEndsTheWaitsAndTheDriversTurn) {
  Scheinuhr uhr(false);
  std::thread klient([&] { uhr.warteBis(1h, true); });
  ASSERT_TRUE(uhr.abwarten());
  std::thread halt([&] {
    while (uhr.jetzt() < 1h) std::this_thread::sleep_for(1ms);
    uhr.anhalten();
  });
  EXPECT_FALSE(uhr.vorstellen(2h));
  halt.join();
  klient.join();
  EXPECT_EQ(uhr.jetzt(), 1h);
  EXPECT_FALSE(uhr.abwarten());
  uhr.warteBis(3h, true);  // returns at once
}

// Driven on past the end of its range, the clock stands at its end and
// never wraps round to before the time it had.
TEST(Scheinuhr, StandsStillAtTheEndOfItsRange) {
  Scheinuhr uhr(false);
  uhr.klientFertig();
  ASSERT_TRUE(uhr.vorstellen(1ms));
  ASSERT_TRUE(uhr.vorstellen(Dauer::max()));
  EXPECT_EQ(uhr.jetzt(), Dauer::max());
  ASSERT_TRUE(uhr.vorstellen(1ms));
  EXPECT_EQ(uhr.jetzt(), Dauer::max());
}

TEST(Echtuhr, WaitsItsTimeAndEndsAtOnceWhenStopped) {
  Echtuhr uhr;
  const Dauer ziel = uhr.jetzt() + 20ms;
  uhr.warteBis(ziel, true);
  EXPECT_GE(uhr.jetzt(), ziel);
  std::thread halt([&] {
    std::this_thread::sleep_for(20ms);
    uhr.anhalten();
  });
  uhr.warteBis(Dauer::max(), true);  // returns only through the stop
  halt.join();
  uhr.warteBis(uhr.jetzt() + 1h, true);
  EXPECT_LT(uhr.jetzt(), 1h);
}

}  // namespace
}  // namespace zeichenpult
