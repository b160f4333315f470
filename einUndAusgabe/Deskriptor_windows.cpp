#include "einUndAusgabe/Deskriptor.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace einUndAusgabe::deskriptor {
namespace {

// The CRT's checks on a negative descriptor would end the process.
bool gueltig(int fd) { return fd >= 0; }

// _isatty is also true for the NUL device, which never gets more input;
// only a console answers GetConsoleMode.
bool istKonsole(int fd) {
  const auto griff = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
  DWORD modus;
  return griff != INVALID_HANDLE_VALUE && ::GetConsoleMode(griff, &modus) != 0;
}

unsigned hoechstens(std::size_t n) { return static_cast<unsigned>(std::min<std::size_t>(n, INT_MAX)); }

}  // namespace

void bytegenau(int fd) {
  if (gueltig(fd)) ::_setmode(fd, _O_BINARY);
}

long lesen(int fd, char* ziel, std::size_t n) {
  if (!gueltig(fd)) return -1;
  int gelesen;
  do {
    gelesen = ::_read(fd, ziel, hoechstens(n));
  } while (gelesen < 0 && errno == EINTR);
  return gelesen;
}

long schreiben(int fd, const char* daten, std::size_t n) {
  if (!gueltig(fd)) return -1;
  return ::_write(fd, daten, hoechstens(n));
}

bool endeDauert(int fd) { return !gueltig(fd) || !istKonsole(fd); }

}  // namespace einUndAusgabe::deskriptor
