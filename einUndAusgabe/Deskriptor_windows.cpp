#include "einUndAusgabe/Deskriptor.h"

#include <io.h>
#include <windows.h>

#include <algorithm>

namespace einUndAusgabe::deskriptor {
namespace {

// The system's handle behind a C runtime descriptor. Reads and writes go to it
// directly: the runtime's _read would translate line ends in text mode and
// keeps answering end of file once it has met it, even after a file grew.
HANDLE griff(int fd) {
  // The runtime's checks on a negative descriptor would end the process.
  return fd < 0 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

DWORD hoechstens(std::size_t n) { return static_cast<DWORD>(std::min<std::size_t>(n, 1u << 30)); }

}  // namespace

long lesen(int fd, char* ziel, std::size_t n) {
  const HANDLE h = griff(fd);
  if (h == INVALID_HANDLE_VALUE) return -1;
  DWORD gelesen = 0;
  if (::ReadFile(h, ziel, hoechstens(n), &gelesen, nullptr)) return static_cast<long>(gelesen);
  // A pipe whose writer has gone ends like a file.
  return ::GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
}

long schreiben(int fd, const char* daten, std::size_t n) {
  const HANDLE h = griff(fd);
  DWORD geschrieben = 0;
  if (h == INVALID_HANDLE_VALUE || !::WriteFile(h, daten, hoechstens(n), &geschrieben, nullptr)) return -1;
  return static_cast<long>(geschrieben);
}

// _isatty is also true for the NUL device, which never gets more input; only a
// console answers GetConsoleMode.
bool endeDauert(int fd) {
  const HANDLE h = griff(fd);
  DWORD modus;
  return h == INVALID_HANDLE_VALUE || !::GetConsoleMode(h, &modus);
}

// A console's line is ready once Return is among the key presses queued for
// it: a line read takes them only then. A pipe has bytes or no writer left; a
// file, the NUL device and a bad handle answer a read at once.
bool bereit(int fd) {
  const HANDLE h = griff(fd);
  if (h == INVALID_HANDLE_VALUE) return true;
  DWORD modus;
  if (::GetConsoleMode(h, &modus)) {
    INPUT_RECORD ereignisse[128];
    DWORD anzahl = 0;
    if (!::PeekConsoleInputW(h, ereignisse, 128, &anzahl)) return false;
    return std::any_of(ereignisse, ereignisse + anzahl, [](const INPUT_RECORD& e) {
      return e.EventType == KEY_EVENT && e.Event.KeyEvent.bKeyDown && e.Event.KeyEvent.wVirtualKeyCode == VK_RETURN;
    });
  }
  switch (::GetFileType(h)) {
    case FILE_TYPE_PIPE: {
      DWORD verfuegbar = 0;
      if (::PeekNamedPipe(h, nullptr, 0, nullptr, &verfuegbar, nullptr)) return verfuegbar > 0;
      return ::GetLastError() == ERROR_BROKEN_PIPE;
    }
    case FILE_TYPE_DISK:
    case FILE_TYPE_CHAR: return true;
    default: return false;
  }
}

}  // namespace einUndAusgabe::deskriptor
