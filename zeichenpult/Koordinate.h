#pragma once

#include "zeichenpult/Stempel.h"

#include <atomic>
#include <cstdint>

namespace zeichenpult {

/// One coordinate of a figure's position, safe to read and write from any
/// thread at once: the window's threads draw, hit-test and drag a figure while
/// the client moves it. Each coordinate stands alone, so a reader may see a new
/// x with an old y. It reads, copies and assigns like a plain 64-bit integer.
///
/// A coordinate that belongs to a figure marks the figure's stamp after every
/// change of its value and after every copy-assignment, which may come with a
/// new content of the figure that holds it (see Stempel). A copy belongs to no
/// figure until its owner binds it.
class Koordinate {
public:
  Koordinate(std::int64_t wert = 0) noexcept : Wert(wert) {}  ///< a coordinate of no figure
  /// A coordinate of the figure whose stamp this is.
  Koordinate(std::int64_t wert, Stempel& stempel) noexcept : Wert(wert), stempel(&stempel) {}
  Koordinate(const Koordinate& k) noexcept : Wert(k.Get()) {}  ///< k's value, of no figure
  /// Takes k's value and marks the stamp; stays with its own figure.
  Koordinate& operator=(const Koordinate& k) noexcept {
    Wert.store(k.Get(), std::memory_order_relaxed);
    geaendert();
    return *this;
  }
  /// Set(wert).
  Koordinate& operator=(std::int64_t wert) noexcept {
    Set(wert);
    return *this;
  }

  operator std::int64_t() const noexcept { return Get(); }  ///< Get()
  /// The value. Relaxed: the value publishes nothing else, and the stamp orders it.
  std::int64_t Get() const noexcept { return Wert.load(std::memory_order_relaxed); }
  /// Sets the value; a change marks the stamp.
  void Set(std::int64_t wert) noexcept {
    if (Wert.exchange(wert, std::memory_order_relaxed) != wert) geaendert();
  }
  void Verschieben(std::int64_t d) noexcept;  ///< += d in one step, held at the 64-bit limits

private:
  void geaendert() noexcept {
    if (stempel) stempel->Geaendert();
  }

  std::atomic<std::int64_t> Wert;
  Stempel* stempel = nullptr;  ///< the owning figure's, set once
};

}  // namespace zeichenpult
