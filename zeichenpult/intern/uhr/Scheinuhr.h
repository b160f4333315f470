#pragma once

#include "zeichenpult/intern/uhr/Uhr.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace zeichenpult {

// The clock of a run without a window: virtual time from 0, so that a run
// gives the same answers on every machine under any load.
//
// Self-running (no script): a wait moves the clock on to its time and
// returns at once.
// Driven (a script): only vorstellen moves the clock, and the driver takes
// turns with the client function's thread: the driver acts only while that
// thread waits on the clock for a time still ahead, or after the client
// function returned, and it moves the clock from each waiter's time to the
// next, letting the client run at each of its times before going on.
// Waits of other threads follow the clock but take no turns; a wait on the
// driver's own thread (a callback of an event it delivers) returns at once,
// as the clock could not move on meanwhile.
// Any thread; the driver's calls on one thread.
class Scheinuhr : public Uhr {
public:
  // The clock's range from its start in whole milliseconds: the most that
  // the waits of a script may add up to.
  static constexpr std::int64_t reichweiteMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(Dauer::max()).count();

  explicit Scheinuhr(bool selbstlaufend);

  Dauer jetzt() const override;
  void warteBis(Dauer ziel, bool klient) override;
  void anhalten() override;

  // The driver's side.
  void klientFertig();  // the client function has returned: its turn never comes again
  // Ends the driver's turns (its calls answer false from now on) and leaves
  // every wait as it is, so that the picture can be taken before the client
  // runs on; anhalten ends the waits then.
  void treiberAnhalten();
  // Waits for the driver's turn; false when the clock or the driver has been
  // stopped.
  bool abwarten();
  // Moves the clock on by `dauer`, stopping at every waiter's time on the
  // way and waiting for the driver's turn there and at the end; false when
  // the clock has been stopped meanwhile. The clock stands still at the end
  // of its range.
  bool vorstellen(Dauer dauer);

private:
  bool amZug() const;  // the driver's turn; with the lock held

  const bool selbstlaufend;
  mutable std::mutex sperre;  // guards everything below
  std::condition_variable bedingung;
  Dauer zeit{0};
  std::multiset<Dauer> wartende;         // the times of every wait that runs
  std::optional<Dauer> klientWartetBis;  // the client thread's wait, while it runs
  bool klientZurueck = false;
  bool angehalten = false;
  bool treiberHalt = false;
  std::thread::id treiber;  // the thread of abwarten and vorstellen, once one ran
};

}  // namespace zeichenpult
