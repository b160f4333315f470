#include "zeichenpult/win32/Dpibewusstsein.h"

#include "zeichenpult/system/Meldung.h"
#include "zeichenpult/plattform/Bildschirmskala.h"

#include <windows.h>

namespace zeichenpult::win32 {
namespace {

// Entries that older systems lack, resolved by name: through the generic
// function type, as a resolved entry must be cast.
template <typename Funktion>
Funktion eintrag(const wchar_t* bibliothek, const char* name) {
  HMODULE modul = GetModuleHandleW(bibliothek);
  if (!modul) modul = LoadLibraryW(bibliothek);
  if (!modul) return nullptr;
  return reinterpret_cast<Funktion>(reinterpret_cast<void (*)()>(GetProcAddress(modul, name)));
}

using SetProcessDpiAwarenessContextFn = BOOL(WINAPI*)(HANDLE);
using SetProcessDpiAwarenessFn = HRESULT(WINAPI*)(int);
using SetProcessDPIAwareFn = BOOL(WINAPI*)();
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 and _PER_MONITOR_AWARE, and
// PROCESS_PER_MONITOR_DPI_AWARE of shcore, as the system headers define them.
const HANDLE proMonitorV2 = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-4));
const HANDLE proMonitor = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-3));
constexpr int prozessProMonitor = 2;

// The answer of a call that found an awareness already set.
bool schonGesetzt(DWORD fehler) { return fehler == ERROR_ACCESS_DENIED; }

void bewusstSetzen() {
  // Windows 10 1703 and later; V2 also scales the window's frame.
  if (const auto kontext = eintrag<SetProcessDpiAwarenessContextFn>(L"user32.dll", "SetProcessDpiAwarenessContext")) {
    if (kontext(proMonitorV2) || schonGesetzt(GetLastError())) return;
    if (kontext(proMonitor) || schonGesetzt(GetLastError())) return;
  }
  // Windows 8.1.
  if (const auto prozess = eintrag<SetProcessDpiAwarenessFn>(L"shcore.dll", "SetProcessDpiAwareness")) {
    const HRESULT antwort = prozess(prozessProMonitor);
    if (SUCCEEDED(antwort) || antwort == E_ACCESSDENIED) return;
  }
  // Vista to 8: aware of the system's one scale.
  if (const auto system = eintrag<SetProcessDPIAwareFn>(L"user32.dll", "SetProcessDPIAware")) system();
}

}  // namespace

void dpiBewusstSein() {
  bewusstSetzen();
  // A process that a host program made unaware before sees the screen
  // scaled down (the ratio of its heights below 1), and Windows would show
  // the board stretched and blurred: said rather than hidden.
  if (const auto verhaeltnis = plattform::anzeigeverhaeltnis(); verhaeltnis && *verhaeltnis < 0.99f)
    meldung(
        "das Programm ist nicht auf die Bildschirmskalierung eingestellt (DPI-unaware): Windows zeigt das Brett "
        "vergroessert und unscharf, nicht 1:1");
}

bool rahmenUm(RECT& rechteck, DWORD stil, DWORD erweiterterStil, UINT dpi) {
  const auto rahmen = eintrag<AdjustWindowRectExForDpiFn>(L"user32.dll", "AdjustWindowRectExForDpi");
  return rahmen && rahmen(&rechteck, stil, FALSE, erweiterterStil, dpi);
}

}  // namespace zeichenpult::win32
