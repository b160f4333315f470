#pragma once

#include <string>

namespace zeichenpult {

// The whole content of an existing regular file, read without waiting on
// anything else: a FIFO, a device or a folder is refused, not opened for
// reading, so that reading never hangs. One source per system; CMake picks
// it. Any thread.
struct Eingabedatei {
  std::string Bytes;
  std::string Fehler;  // German, without the file's name; empty when Bytes holds the file

  static Eingabedatei Lesen(const std::string& pfad);
};

}  // namespace zeichenpult
