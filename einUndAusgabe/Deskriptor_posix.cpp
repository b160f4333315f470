#include "einUndAusgabe/Deskriptor.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace einUndAusgabe::deskriptor {

long lesen(int fd, char* ziel, std::size_t n) {
  ssize_t gelesen;
  do {
    gelesen = ::read(fd, ziel, n);
  } while (gelesen < 0 && errno == EINTR);
  return gelesen;
}

// SIGPIPE is blocked for this thread during the write, and one that the write
// itself raised is taken back, so neither the process's disposition nor any
// other thread is touched. A SIGPIPE already pending beforehand stays pending.
long schreiben(int fd, const char* daten, std::size_t n) {
  sigset_t nurPipe;
  sigemptyset(&nurPipe);
  sigaddset(&nurPipe, SIGPIPE);
  sigset_t anstehend;
  sigpending(&anstehend);
  const bool schonAnstehend = sigismember(&anstehend, SIGPIPE) == 1;
  sigset_t vorher;
  pthread_sigmask(SIG_BLOCK, &nurPipe, &vorher);

  ssize_t geschrieben;
  do {
    geschrieben = ::write(fd, daten, n);
  } while (geschrieben < 0 && errno == EINTR);
  const int fehler = errno;
  if (geschrieben < 0 && fehler == EPIPE && !schonAnstehend) {
    const timespec sofort{};
    while (sigtimedwait(&nurPipe, nullptr, &sofort) < 0 && errno == EINTR) {
    }
  }

  pthread_sigmask(SIG_SETMASK, &vorher, nullptr);
  errno = fehler;
  return geschrieben;
}

// A terminal that was hung up (its other side closed) also reads as an end at
// once, again and again; only poll's POLLHUP tells it from a Ctrl+D.
bool endeDauert(int fd) {
  if (!::isatty(fd)) return true;
  pollfd abfrage{fd, POLLIN, 0};
  return ::poll(&abfrage, 1, 0) < 0 || (abfrage.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// A terminal in its usual line mode is readable once a whole line (or Ctrl+D)
// is typed; a regular file always is. A poll that fails answers false, as if
// the read would wait.
bool bereit(int fd) {
  if (fd < 0) return true;  // poll would pass over it; a read fails at once
  pollfd abfrage{fd, POLLIN, 0};
  int antwort;
  do {
    antwort = ::poll(&abfrage, 1, 0);
  } while (antwort < 0 && errno == EINTR);
  return antwort > 0;
}

}  // namespace einUndAusgabe::deskriptor
