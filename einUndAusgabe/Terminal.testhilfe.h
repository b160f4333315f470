#pragma once

// A pseudo-terminal for tests (POSIX only): the program side reads as from an
// interactive console; the test types on the other side.

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>
#include <string_view>

namespace einUndAusgabe::test {

class Terminal {
public:
  Terminal() {
    tastatur_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (tastatur_ < 0 || ::grantpt(tastatur_) != 0 || ::unlockpt(tastatur_) != 0) throw std::runtime_error("pty");
    programm_ = ::open(::ptsname(tastatur_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (programm_ < 0) throw std::runtime_error("pty slave");
    ::fcntl(tastatur_, F_SETFD, FD_CLOEXEC);  // a child started meanwhile keeps no side of it open
  }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  ~Terminal() {
    Auflegen();
    ::close(programm_);
  }

  int Programmseite() const { return programm_; }  // what the program reads, like its console

  // Types text as a user would; "\x04" (Ctrl+D) at the start of a line ends the input once.
  void Tippen(std::string_view text) {
    while (!text.empty()) {
      const ssize_t n = ::write(tastatur_, text.data(), text.size());
      if (n <= 0) throw std::runtime_error("pty write");
      text.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  void Auflegen() {  // closes the user's side, as a terminal window does when it closes
    if (tastatur_ >= 0) ::close(tastatur_);
    tastatur_ = -1;
  }

private:
  int tastatur_ = -1;
  int programm_ = -1;
};

}  // namespace einUndAusgabe::test
