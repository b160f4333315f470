#include "zeichenpult/intern/fenster/Bildtakt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace zeichenpult {
namespace {

using std::chrono::nanoseconds;

constexpr std::int64_t T = Bildtakt::abstand.count();
constexpr std::int64_t ms = 1'000'000;

// Refresh requests at times (ns), each frame begun when its wait ends: the
// waits (ns).
struct Folge {
  std::string name;
  std::vector<std::int64_t> anfragen;
  std::vector<std::int64_t> wartezeiten;
};

void PrintTo(const Folge& folge, std::ostream* aus) { *aus << folge.name; }

std::vector<std::int64_t> warten(const std::vector<std::int64_t>& anfragen) {
  Bildtakt takt;
  const Bildtakt::Zeitpunkt null{std::chrono::seconds{1000}};
  std::vector<std::int64_t> wartezeiten;
  for (const std::int64_t t : anfragen) {
    const Bildtakt::Zeitpunkt jetzt = null + nanoseconds{t};
    const nanoseconds w = takt.bisZumNaechstenBild(jetzt);
    wartezeiten.push_back(w.count());
    takt.begonnen(jetzt + w);
  }
  return wartezeiten;
}

class BildtaktFolge : public testing::TestWithParam<Folge> {};

TEST_P(BildtaktFolge, Waits) { EXPECT_EQ(warten(GetParam().anfragen), GetParam().wartezeiten); }

INSTANTIATE_TEST_SUITE_P(
    Bildtakt, BildtaktFolge,
    testing::Values(
        // A client's ticks come late by up to half a frame and more, in any
        // order: every change is drawn at once.
        Folge{"TicksWithJitter",
              {ms / 10, T + 9 * ms, 2 * T + ms / 20, 3 * T + 12 * ms, 4 * T, 5 * T + 16 * ms, 6 * T + 1},
              {0, 0, 0, 0, 0, 0, 0}},
        // Changes all the time, each request at once after the frame before:
        // one frame ahead of the grid, then one every 1/60 s.
        Folge{"ChangesAllTheTime", {0, 0, 0, T, 2 * T}, {0, 0, T, T, T}},
        Folge{"RequestsInBetween", {0, 1 * ms, 2 * ms, 20 * ms}, {0, 0, T - 2 * ms, 2 * T - 20 * ms}},
        // After a pause the grid starts anew at the next frame.
        Folge{"AfterAPause", {0, 1000 * ms, 1000 * ms, 1000 * ms}, {0, 0, 0, T}},
        // A frame that comes a whole frame late does not make the next wait.
        Folge{"LateFrame", {0, T, 3 * T, 4 * T, 5 * T}, {0, 0, 0, 0, 0}}),
    [](const testing::TestParamInfo<Folge>& info) { return info.param.name; });

// However the requests come, never more frames than 60 a second and one.
TEST(Bildtakt, NoMoreThanSixtyFramesASecond) {
  std::vector<std::int64_t> anfragen;
  for (std::int64_t t = 0; t < 1000 * ms; t += 3 * ms) anfragen.push_back(t);
  Bildtakt takt;
  const Bildtakt::Zeitpunkt null{std::chrono::seconds{1000}};
  int bilder = 0;
  Bildtakt::Zeitpunkt frei = null;  // no frame before the last one's wait ended
  for (const std::int64_t t : anfragen) {
    const Bildtakt::Zeitpunkt jetzt = null + nanoseconds{t};
    if (jetzt < frei) continue;
    const nanoseconds w = takt.bisZumNaechstenBild(jetzt);
    frei = jetzt + w;
    takt.begonnen(frei);
    if (frei < null + std::chrono::seconds{1}) ++bilder;
  }
  EXPECT_LE(bilder, 61);
  EXPECT_GE(bilder, 59);
}

}  // namespace
}  // namespace zeichenpult
