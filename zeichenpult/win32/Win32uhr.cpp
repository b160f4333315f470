#include "zeichenpult/win32/Win32uhr.h"

#include "zeichenpult/win32/Taktgeber.h"

namespace zeichenpult::win32 {

Win32uhr::Win32uhr() : halt(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

Win32uhr::~Win32uhr() { CloseHandle(halt); }

Uhr::Dauer Win32uhr::jetzt() const { return std::chrono::steady_clock::now() - beginn; }

void Win32uhr::warteBis(Dauer ziel, bool) {
  // A time beyond what the clock can name waits for the stop alone.
  if (ziel >= std::chrono::steady_clock::time_point::max() - beginn) {
    WaitForSingleObject(halt, INFINITE);
    return;
  }
  Taktgeber takt;
  const HANDLE worauf[] = {halt, takt.griff()};
  // The timer does not fire early, but the steady clock may read a little
  // behind it: then one more short wait.
  for (Dauer rest = ziel - jetzt(); rest.count() > 0; rest = ziel - jetzt()) {
    takt.stellen(rest);
    if (WaitForMultipleObjects(2, worauf, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) return;
  }
}

void Win32uhr::anhalten() { SetEvent(halt); }

}  // namespace zeichenpult::win32
