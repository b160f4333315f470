#include "zeichenpult/intern/fenster/Bildanforderung.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace zeichenpult {
namespace {

TEST(Bildanforderung, WakesOncePerFrame) {
  int geweckt = 0;
  Bildanforderung anforderung([&] { ++geweckt; });
  anforderung.Refresh();
  anforderung.Refresh();
  anforderung.Refresh();
  EXPECT_EQ(geweckt, 1);
  anforderung.quittieren();  // the regeneration begins
  EXPECT_EQ(geweckt, 1);
  anforderung.Refresh();
  EXPECT_EQ(geweckt, 2);
}

TEST(Bildanforderung, WakesNothingOnceTheImageIsGone) {
  int geweckt = 0;
  Bildanforderung anforderung([&] { ++geweckt; });
  anforderung.loesen();
  anforderung.Refresh();
  EXPECT_EQ(geweckt, 0);
}

// Requests from many threads while the window's thread acknowledges wake-ups
// (for the thread sanitizer); the last acknowledgement leaves the next
// request free to wake.
TEST(Bildanforderung, NoRequestIsLostBetweenThreads) {
  std::atomic<int> geweckt{0};
  Bildanforderung anforderung([&] { ++geweckt; });
  std::atomic<bool> fertig{false};
  std::vector<std::thread> zeichner;
  for (int i = 0; i < 4; ++i)
    zeichner.emplace_back([&] {
      for (int n = 0; n < 2000; ++n) anforderung.Refresh();
    });
  int quittiert = 0;
  std::thread fenster([&] {
    while (!fertig) {
      if (geweckt > quittiert) {
        ++quittiert;
        anforderung.quittieren();
      }
      std::this_thread::yield();
    }
  });
  for (auto& t : zeichner) t.join();
  fertig = true;
  fenster.join();
  anforderung.quittieren();
  const int vorher = geweckt;
  anforderung.Refresh();
  EXPECT_EQ(geweckt, vorher + 1);  // the last acknowledgement leaves the next request free to wake
}

}  // namespace
}  // namespace zeichenpult
