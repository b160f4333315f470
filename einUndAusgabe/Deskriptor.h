#pragma once

#include <cstddef>

// The reader's and writer's only contact with the system: raw reads and
// writes on a descriptor number, byte for byte, one source per system (POSIX,
// Windows). A Windows console is the one exception: it is read and written
// as UTF-16, and the bytes here are that text's UTF-8.
// Callable from any thread; each call touches only the descriptor it is given.
namespace einUndAusgabe::deskriptor {

// Up to n bytes into ziel: their number, 0 at end of input, -1 on an error.
// A read interrupted by a signal is retried.
long lesen(int fd, char* ziel, std::size_t n);

// Up to n bytes of daten: the number written, or -1 on an error. Writing into
// a pipe or socket whose reader is gone fails with -1 and never raises SIGPIPE.
long schreiben(int fd, const char* daten, std::size_t n);

// After a read met end of input: whether that end lasts (a pipe's or file's
// end), or not, as at a terminal still open, where the user ends input with
// Ctrl+D (Ctrl+Z on Windows) and then types on.
bool endeDauert(int fd);

// Whether a read would return at once: bytes or an end of input are ready
// (a pipe with bytes or without a writer, a file, a terminal with a whole
// line typed, a bad descriptor). False when it would wait.
bool bereit(int fd);

}  // namespace einUndAusgabe::deskriptor
