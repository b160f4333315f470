#pragma once

#include <windows.h>

#include <chrono>

namespace zeichenpult::win32 {

// A waitable timer for the board's frames and the client's waits: a
// high-resolution one where Windows has it (Windows 10 1803 on), which wakes
// to the millisecond, else an ordinary one. An ordinary timer follows the
// system's tick, 15.6 ms unless raised, so that 60 frames a second would
// come as an uneven 32 to 64: the window raises the tick to 1 ms while the
// board runs where hochaufloesendMoeglich is false. Auto-reset: a wait that
// sees it signalled resets it. One thread at a time.
class Taktgeber {
public:
  Taktgeber();
  ~Taktgeber();
  Taktgeber(const Taktgeber&) = delete;
  Taktgeber& operator=(const Taktgeber&) = delete;

  static bool hochaufloesendMoeglich();  // the system has high-resolution timers

  HANDLE griff() const { return Timer; }        // for WaitForMultipleObjects and the like
  void stellen(std::chrono::nanoseconds nach);  // signalled once that time from now
  void abstellen();                             // not signalled before it is set again

private:
  HANDLE Timer;
};

}  // namespace zeichenpult::win32
