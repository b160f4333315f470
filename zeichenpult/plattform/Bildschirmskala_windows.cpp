#include "zeichenpult/plattform/Bildschirmskala.h"

#include <windows.h>

namespace zeichenpult::plattform {
namespace {

// User32 is loaded on first use, and GetSystemMetrics resolved from it then.
using GetSystemMetricsFn = int(WINAPI*)(int);

GetSystemMetricsFn getSystemMetrics() {
  static const GetSystemMetricsFn fn = [] {
    HMODULE user32 = LoadLibraryA("User32.dll");
    if (!user32) return GetSystemMetricsFn{};
    // Through the generic function type, as a resolved entry must be cast.
    const auto eintrag = reinterpret_cast<void (*)()>(GetProcAddress(user32, "GetSystemMetrics"));
    return reinterpret_cast<GetSystemMetricsFn>(eintrag);
  }();
  return fn;
}

BOOL CALLBACK ersterMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM ziel) {
  *reinterpret_cast<HMONITOR*>(ziel) = monitor;
  return FALSE;  // the first enumerated display is enough
}

// The first display's height in physical pixels: its current display mode,
// or its monitor rectangle where the mode cannot be read.
long ersteAnzeigeHoehe() {
  HMONITOR monitor = nullptr;
  EnumDisplayMonitors(nullptr, nullptr, ersterMonitor, reinterpret_cast<LPARAM>(&monitor));
  if (!monitor) return 0;
  MONITORINFOEXA info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoA(monitor, &info)) return 0;
  DEVMODEA modus{};
  modus.dmSize = sizeof modus;
  if (EnumDisplaySettingsA(info.szDevice, ENUM_CURRENT_SETTINGS, &modus)) return static_cast<long>(modus.dmPelsHeight);
  return info.rcMonitor.bottom - info.rcMonitor.top;
}

}  // namespace

std::optional<float> anzeigeverhaeltnis() {
  const GetSystemMetricsFn metrik = getSystemMetrics();
  if (!metrik) return std::nullopt;
  return skalenverhaeltnis(metrik(SM_CYSCREEN), ersteAnzeigeHoehe());
}

// The query holds nothing open that the toolkit would need.
void mitAnzeigeverhaeltnis(const std::function<void(std::optional<float>)>& start) { start(anzeigeverhaeltnis()); }

}  // namespace zeichenpult::plattform
