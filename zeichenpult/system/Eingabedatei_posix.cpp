/*
 * Reads a regular file whole into memory, or says in German why not. The order is open, check the
 * kind, then read, all on one descriptor, so the file that was checked is the file that is read.
 */
#include "zeichenpult/system/Eingabedatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace zeichenpult {
namespace {

Eingabedatei fehler(std::string grund) { return {{}, std::move(grund)}; }

std::string artText(mode_t art) {
  if (S_ISDIR(art)) return "ist ein Ordner, keine Datei";
  if (S_ISFIFO(art)) return "ist eine Pipe (FIFO), keine Datei";
  if (S_ISSOCK(art)) return "ist ein Socket, keine Datei";
  if (S_ISCHR(art) || S_ISBLK(art)) return "ist ein Gerät, keine Datei";
  return "ist keine gewöhnliche Datei";
}

}  // namespace

Eingabedatei Eingabedatei::Lesen(const std::string& pfad) {
  // Without waiting: opening a FIFO for reading would wait for a writer.
  // What was opened is checked before the first read.
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) return fehler("die Datei fehlt");
    return fehler("die Datei lässt sich nicht öffnen: " + std::generic_category().message(errno));
  }
  // Closes the descriptor on every return below. The error texts are built from errno before this
  // runs, so close cannot change them.
  struct Schliessen {
    int fd;
    ~Schliessen() { ::close(fd); }
  } schliessen{fd};
  struct stat stand {};
  if (::fstat(fd, &stand) != 0)
    return fehler("die Datei lässt sich nicht lesen: " + std::generic_category().message(errno));
  if (!S_ISREG(stand.st_mode)) return fehler(artText(stand.st_mode));
  Eingabedatei datei;
  // Only saves reallocations; the loop reads to the end even if the file's size has changed since.
  if (stand.st_size > 0) datei.Bytes.reserve(static_cast<std::size_t>(stand.st_size));
  char puffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, puffer, sizeof puffer);
    if (n == 0) break;
    if (n < 0) {
      // A signal interrupted the read before any data came; nothing is lost by trying again.
      if (errno == EINTR) continue;
      return fehler("die Datei lässt sich nicht lesen: " + std::generic_category().message(errno));
    }
    datei.Bytes.append(puffer, static_cast<std::size_t>(n));
  }
  return datei;
}

}  // namespace zeichenpult
