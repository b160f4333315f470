#pragma once

#include "zeichenpult/intern/uhr/Uhr.h"

#include <windows.h>

#include <chrono>

namespace zeichenpult::win32 {

// The clock of a board with the native window: the steady clock from the
// moment it is made, as Echtuhr, but a wait sleeps on a high-resolution
// waitable timer (Taktgeber) and the stop, so that NaechstesBild and Pause
// keep to the millisecond instead of the system's tick. Any thread; each
// wait has a timer of its own.
class Win32uhr : public Uhr {
public:
  Win32uhr();
  ~Win32uhr() override;
  Win32uhr(const Win32uhr&) = delete;
  Win32uhr& operator=(const Win32uhr&) = delete;

  Dauer jetzt() const override;
  void warteBis(Dauer ziel, bool klient) override;
  void anhalten() override;

private:
  const std::chrono::steady_clock::time_point beginn = std::chrono::steady_clock::now();
  HANDLE halt;  // manual-reset event: set once the clock is stopped
};

}  // namespace zeichenpult::win32
