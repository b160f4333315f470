#pragma once

#include <chrono>

namespace zeichenpult {

// The board's clock: the time since the board started, and waits on it that
// end early once the clock is stopped (the window has closed). The board owns
// it; any thread.
class Uhr {
public:
  using Dauer = std::chrono::nanoseconds;

  virtual ~Uhr() = default;

  virtual Dauer jetzt() const = 0;  // since the start; after anhalten it may stand still
  // Returns when jetzt() has reached `ziel`, or at once once the clock is
  // stopped. `klient`: the caller is the client function's thread, whose
  // waits a scripted run takes turns with.
  virtual void warteBis(Dauer ziel, bool klient) = 0;
  virtual void anhalten() = 0;  // every wait, now and later, returns at once
};

}  // namespace zeichenpult
