#pragma once

#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace einUndAusgabe {

// Line-oriented console work: reads lines from an input descriptor through its
// own buffer and writes text unbuffered to an output descriptor. It owns the
// buffer, not the descriptors (it never closes them). One thread at a time.
class EinUndAusgabe {
public:
  EinUndAusgabe(const EinUndAusgabe&) = delete;
  EinUndAusgabe& operator=(const EinUndAusgabe&) = delete;
  EinUndAusgabe(EinUndAusgabe&&) = default;             // a moved-from object is only for destruction or assignment
  EinUndAusgabe& operator=(EinUndAusgabe&&) = default;

  // The next line without its line feed and without one carriage return right
  // before it; every other byte stays. Input ending mid-line gives the bytes so
  // far. At end of input or on a read error: "" (see AmEnde). Blocks until a
  // line is complete or input ends; lines of any length come back whole.
  std::string LeseString();

  // Reads one line; its value if it is an optional '+' or '-' and ASCII digits
  // only, within -2147483648 .. 2147483647, else -1. The line is used up either way.
  std::int64_t LeseInteger();

  void Ausgeben(std::string_view s);  // writes s byte for byte, all of it, before returning

  // True when the last read met end of input (or a read error) before the first
  // byte of a line, which tells end of input from an empty line. Each read asks
  // the input again, so bytes arriving later are still read and reset this.
  bool AmEnde() const { return amEnde_; }

private:
  // Bytes of one descriptor, read 4096 at a time; what is read beyond a line
  // stays here for the next line.
  class GepufferterLeser {
  public:
    explicit GepufferterLeser(int fd) : fd_(fd) {}

    // Up to and including the next line feed, or the rest before end of input;
    // empty only when input ended (or failed) before a byte came.
    std::string zeileMitEnde();

  private:
    bool nachfuellen();  // false at end of input or on a read error

    int fd_;
    std::array<char, 4096> puffer_{};
    std::size_t anfang_ = 0;  // puffer_[anfang_, ende_) is still unread
    std::size_t ende_ = 0;
  };

  EinUndAusgabe(int eingabe, int ausgabe) : Reader(eingabe), ausgabe_(ausgabe) {}
  friend EinUndAusgabe New(int eingabe, int ausgabe);

  GepufferterLeser Reader;  // every read of this object takes its bytes from here
  int ausgabe_;
  bool amEnde_ = false;
};

// A reader/writer over the given descriptors, by default standard input and output.
EinUndAusgabe New(int eingabe = STDIN_FILENO, int ausgabe = STDOUT_FILENO);

}  // namespace einUndAusgabe
