#pragma once

#include <atomic>
#include <cstdint>

namespace zeichenpult {

// One coordinate of a figure's position, safe to read and write from any
// thread at once: the window's threads draw, hit-test and drag a figure while
// the client moves it. Each coordinate stands alone, so a reader may see a new
// x with an old y. It reads, copies and assigns like a plain 64-bit integer.
//
// Every change is counted, in the coordinate and in one count of all
// coordinates, so that a surface can tell whether any figure it keeps drawn
// has moved. A change of the value counts; so does every copy-assignment,
// which may come with a new content of the figure that holds it.
class Koordinate {
public:
  Koordinate(std::int64_t wert = 0) noexcept : Wert(wert) {}
  Koordinate(const Koordinate& k) noexcept : Wert(k.Get()) {}
  Koordinate& operator=(const Koordinate& k) noexcept {
    Wert.store(k.Get(), std::memory_order_relaxed);
    geaendert();
    return *this;
  }
  Koordinate& operator=(std::int64_t wert) noexcept {
    Set(wert);
    return *this;
  }

  operator std::int64_t() const noexcept { return Get(); }
  // Relaxed: the value publishes nothing else, it only must not tear.
  std::int64_t Get() const noexcept { return Wert.load(std::memory_order_relaxed); }
  void Set(std::int64_t wert) noexcept {
    if (Wert.exchange(wert, std::memory_order_relaxed) != wert) geaendert();
  }
  void Verschieben(std::int64_t d) noexcept;  // += d in one step, held at the 64-bit limits

  // The changes of this coordinate, and of all coordinates, so far. A change
  // is counted in all first and then here, after its value is stored: who
  // reads the counts of some coordinates and then the count of all sees every
  // change counted in the former also in the latter.
  std::uint64_t Stand() const noexcept { return Aenderungen.load(); }
  static std::uint64_t AlleStaende() noexcept { return alle.load(); }

private:
  void geaendert() noexcept {
    alle.fetch_add(1);
    Aenderungen.fetch_add(1);
  }

  std::atomic<std::int64_t> Wert;
  std::atomic<std::uint64_t> Aenderungen{0};
  static inline std::atomic<std::uint64_t> alle{0};
};

}  // namespace zeichenpult
