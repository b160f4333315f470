#pragma once

#include <atomic>
#include <cstdint>

namespace zeichenpult {

// One coordinate of a figure's position, safe to read and write from any
// thread at once: the window's threads draw, hit-test and drag a figure while
// the client moves it. Each coordinate stands alone, so a reader may see a new
// x with an old y. It reads, copies and assigns like a plain 64-bit integer.
class Koordinate {
public:
  Koordinate(std::int64_t wert = 0) noexcept : Wert(wert) {}
  Koordinate(const Koordinate& k) noexcept : Wert(k.Get()) {}
  Koordinate& operator=(const Koordinate& k) noexcept {
    Set(k.Get());
    return *this;
  }
  Koordinate& operator=(std::int64_t wert) noexcept {
    Set(wert);
    return *this;
  }

  operator std::int64_t() const noexcept { return Get(); }
  // Relaxed: a coordinate publishes nothing else, it only must not tear.
  std::int64_t Get() const noexcept { return Wert.load(std::memory_order_relaxed); }
  void Set(std::int64_t wert) noexcept { Wert.store(wert, std::memory_order_relaxed); }
  void Verschieben(std::int64_t d) noexcept;  // += d in one step, held at the 64-bit limits

private:
  std::atomic<std::int64_t> Wert;
};

}  // namespace zeichenpult
