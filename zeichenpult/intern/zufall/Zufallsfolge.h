#pragma once

#include <array>
#include <cstdint>

namespace zeichenpult {

// The board's dice: xoshiro256** (Blackman and Vigna, 2018), its state of
// four 64-bit words filled from the start value by SplitMix64, as its
// authors advise. Whole numbers in a range come by rejection sampling with
// the threshold 2^64 mod n (no modulo bias) from whole 64-bit outputs. Only
// fixed-width unsigned arithmetic, so that one start value gives the same
// numbers on every platform and compiler. A plain value; its owner guards it
// against other threads.
class Zufallsfolge {
public:
  explicit Zufallsfolge(std::uint64_t start = 0) noexcept { starten(start); }

  void starten(std::uint64_t start) noexcept;  // the sequence of this start value, from its beginning
  std::uint64_t naechste() noexcept;           // the next 64-bit output
  // Uniform from min(a, b) to max(a, b), both included; over the whole
  // 64-bit range, each output's bits as they are.
  std::int64_t zwischen(std::int64_t a, std::int64_t b) noexcept;

private:
  std::array<std::uint64_t, 4> s{};
};

}  // namespace zeichenpult
