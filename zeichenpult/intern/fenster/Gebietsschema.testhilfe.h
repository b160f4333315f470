#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace zeichenpult::test {

// The process's C locale set to German for the fixture's lifetime, as Qt sets
// it from LANG at start or a client with setlocale: printf then writes a
// decimal comma. The previous locale comes back afterwards.
class DeutschesGebietsschema : public testing::Test {
protected:
  void SetUp() override {
    vorher = std::setlocale(LC_ALL, nullptr);
    // The POSIX name, then the Windows C runtime's.
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "German_Germany.1252"))
        << "the German locale is not installed";
    char probe[8];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5");
  }
  void TearDown() override { std::setlocale(LC_ALL, vorher.c_str()); }

private:
  std::string vorher;
};

}  // namespace zeichenpult::test
