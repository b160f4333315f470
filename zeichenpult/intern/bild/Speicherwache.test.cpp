#include "zeichenpult/intern/bild/Speicherwache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace zeichenpult {
namespace {

namespace fs = std::filesystem;

std::string lesen(const fs::path& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(datei), {}};
}

// The process ends (exit, as main's return does) while another thread is in
// the middle of a save: the save completes first. A save that another thread
// would begin once the end has started does not begin.
TEST(SpeicherwacheTest, TheProcessEndWaitsForASaveBegunAndBeginsNoOther) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const fs::path ordner = fs::temp_directory_path() / "speicherwache-ende";
  fs::remove_all(ordner);
  fs::create_directories(ordner);
  const fs::path begonnen = ordner / "begonnen", spaeter = ordner / "spaeter";
  EXPECT_EXIT(
      {
        static std::atomic<bool> haelt{false};
        std::thread([&begonnen, &spaeter] {
          const Speicherwache wache;
          haelt = true;
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
          // The end has started by now: this save must wait for good.
          std::thread([&spaeter] {
            const Speicherwache zuSpaet;
            std::ofstream(spaeter) << "geschrieben";
          }).detach();
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
          std::ofstream(begonnen) << "fertig";
        }).detach();
        while (!haelt) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(lesen(begonnen), "fertig");
  EXPECT_FALSE(fs::exists(spaeter));
  fs::remove_all(ordner);
}

}  // namespace
}  // namespace zeichenpult
