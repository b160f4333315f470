#include "zeichenpult/win32/Taktgeber.h"

#include <algorithm>

namespace zeichenpult::win32 {
namespace {

// As the system headers of Windows 10 1803 define it; older headers lack it.
constexpr DWORD hochaufloesend = 0x00000002;  // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION

// Older systems refuse the flag: an ordinary timer then.
HANDLE timerAnlegen() {
  if (HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, hochaufloesend, TIMER_ALL_ACCESS)) return timer;
  return CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
}

}  // namespace

Taktgeber::Taktgeber() : Timer(timerAnlegen()) {}

Taktgeber::~Taktgeber() {
  if (Timer) CloseHandle(Timer);
}

bool Taktgeber::hochaufloesendMoeglich() {
  static const bool moeglich = [] {
    HANDLE probe = CreateWaitableTimerExW(nullptr, nullptr, hochaufloesend, TIMER_ALL_ACCESS);
    if (probe) CloseHandle(probe);
    return probe != nullptr;
  }();
  return moeglich;
}

void Taktgeber::stellen(std::chrono::nanoseconds nach) {
  // Relative times are negative, in units of 100 ns; 0 would not count as relative.
  LARGE_INTEGER faellig;
  faellig.QuadPart = -std::max<LONGLONG>(1, nach.count() / 100);
  SetWaitableTimer(Timer, &faellig, 0, nullptr, nullptr, FALSE);
}

void Taktgeber::abstellen() { CancelWaitableTimer(Timer); }

}  // namespace zeichenpult::win32
