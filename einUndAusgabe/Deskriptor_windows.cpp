#include "einUndAusgabe/Deskriptor.h"

#include "zeichenpult/system/Utf16_windows.h"

#include <io.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>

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

bool istKonsole(HANDLE h) {
  DWORD modus;
  return h != INVALID_HANDLE_VALUE && ::GetConsoleMode(h, &modus);
}

// A console's input as the user typed it, in UTF-8: the console's own code
// page would give Ä as 0x8E. What one read of the console gives beyond n
// bytes, and a surrogate whose pair is still to come, wait here for the next
// read; there is one console input per process.
long konsoleLesen(HANDLE h, char* ziel, std::size_t n) {
  static std::mutex sperre;
  static std::string vorrat;
  static std::wstring hoch;  // a high surrogate at the end of the last read
  std::lock_guard halten(sperre);
  while (vorrat.empty()) {
    wchar_t puffer[1024];
    DWORD gelesen = 0;
    if (!::ReadConsoleW(h, puffer, 1024, &gelesen, nullptr)) return -1;
    if (gelesen == 0) return 0;
    // Ctrl+Z at a line's start ends the input, as the console's byte reads tell it.
    if (hoch.empty() && puffer[0] == 0x1a) return 0;
    std::wstring text = hoch + std::wstring(puffer, gelesen);
    hoch.clear();
    if (!text.empty() && text.back() >= 0xd800 && text.back() <= 0xdbff) {
      hoch = text.back();
      text.pop_back();
    }
    vorrat = zeichenpult::plattform::utf8(text);
  }
  const std::size_t teil = std::min(n, vorrat.size());
  std::memcpy(ziel, vorrat.data(), teil);
  vorrat.erase(0, teil);
  return static_cast<long>(teil);
}

// The length of the UTF-8 sequence that its first byte begins, 1 for a byte
// that begins none.
std::size_t folgenlaenge(unsigned char erstes) {
  if (erstes >= 0xf0 && erstes < 0xf8) return 4;
  if (erstes >= 0xe0) return erstes < 0xf0 ? 3 : 1;
  if (erstes >= 0xc0) return 2;
  return 1;
}

// To a console as UTF-16, so that its umlauts show in any code page. A
// character whose bytes come in two writes (a text written byte by byte)
// waits for its last byte.
long konsoleSchreiben(int fd, HANDLE h, const char* daten, std::size_t n) {
  static std::mutex sperre;
  static std::map<int, std::string> angefangen;  // by descriptor
  std::lock_guard halten(sperre);
  std::string text = std::exchange(angefangen[fd], {}) + std::string(daten, n);
  for (std::size_t zurueck = 1; zurueck <= std::min<std::size_t>(3, text.size()); ++zurueck) {
    const auto byte = static_cast<unsigned char>(text[text.size() - zurueck]);
    if ((byte & 0xc0) != 0x80) {  // the last sequence's first byte
      if (folgenlaenge(byte) > zurueck) angefangen[fd] = text.substr(text.size() - zurueck);
      break;
    }
  }
  text.resize(text.size() - angefangen[fd].size());
  const std::wstring breit = zeichenpult::plattform::utf16(text);
  DWORD geschrieben = 0;
  if (!breit.empty() && !::WriteConsoleW(h, breit.data(), static_cast<DWORD>(breit.size()), &geschrieben, nullptr))
    return -1;
  return static_cast<long>(n);
}

}  // namespace

long lesen(int fd, char* ziel, std::size_t n) {
  const HANDLE h = griff(fd);
  if (h == INVALID_HANDLE_VALUE) return -1;
  if (istKonsole(h)) return konsoleLesen(h, ziel, n);
  DWORD gelesen = 0;
  if (::ReadFile(h, ziel, hoechstens(n), &gelesen, nullptr)) return static_cast<long>(gelesen);
  // A pipe whose writer has gone ends like a file.
  return ::GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
}

long schreiben(int fd, const char* daten, std::size_t n) {
  const HANDLE h = griff(fd);
  DWORD geschrieben = 0;
  if (istKonsole(h)) return konsoleSchreiben(fd, h, daten, n);
  if (h == INVALID_HANDLE_VALUE || !::WriteFile(h, daten, hoechstens(n), &geschrieben, nullptr)) return -1;
  return static_cast<long>(geschrieben);
}

// _isatty is also true for the NUL device, which never gets more input; only a
// console answers GetConsoleMode.
bool endeDauert(int fd) { return !istKonsole(griff(fd)); }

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
