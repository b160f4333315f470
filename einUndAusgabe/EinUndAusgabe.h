#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// Console input and output: the line reader and writer.
namespace einUndAusgabe {

/// Line-oriented console work: reads lines from an input descriptor through its
/// own 4,096-byte buffer and writes values unbuffered to an output descriptor.
/// It owns the buffer, not the descriptors (it never closes them). One thread
/// at a time. Every number it reads or writes is locale-free. A Windows
/// console is read and written as text in UTF-8 (the console's UTF-16
/// converted); every other input and output keeps its bytes.
class EinUndAusgabe {
public:
  /// The longest line text handed out; a longer line is cut to its first
  /// Zeilengrenze bytes and the rest of it, up to its line feed, is skipped.
  static constexpr std::size_t Zeilengrenze = std::size_t{16} << 20;  ///< 16 MiB

  EinUndAusgabe(const EinUndAusgabe&) = delete;
  EinUndAusgabe& operator=(const EinUndAusgabe&) = delete;
  /// A moved-from object is only for destruction or assignment.
  EinUndAusgabe(EinUndAusgabe&&) = default;
  EinUndAusgabe& operator=(EinUndAusgabe&&) = default;  ///< as the move constructor

  /// The next line without its line feed and without one carriage return right
  /// before it, cut at Zeilengrenze; every other byte stays. Input ending
  /// mid-line gives the bytes so far. At end of input or on a read error: ""
  /// (see AmEnde). Blocks until a line is complete or input ends.
  std::string LeseString();

  /// Reads one line; its value if it is an optional '+' or '-' and ASCII digits
  /// only, within -2147483648 .. 2147483647, else -1. The line is used up either way.
  std::int64_t LeseInteger();

  /// Reads one line; its value if the whole line is a decimal number: an
  /// optional '+' or '-', digits with at most one '.' among or around them (at
  /// least one digit), then optionally 'e' or 'E', an optional sign and digits.
  /// Rounded to the nearest float; a finite float that Ausgeben wrote reads back
  /// the same. Anything else, and a value beyond the float's range (too large,
  /// or so small that it would round to 0), gives NaN (see std::isnan).
  float LeseFloat();

  /// Reads one line; true if it is "true", false for anything else ("false" as
  /// well as a line that is neither, and end of input).
  bool LeseBoolean();

  /// Writes wert before returning, nothing added, in its plain form: a text
  /// (std::string, string_view, C string) byte for byte, a char as that byte,
  /// bool as "true" or "false", any other integer in decimal, a floating-point
  /// value in the shortest form that reads back the same ("0.1", "1e+20", "inf",
  /// "nan"). If the output is gone (a closed pipe, a full disk), the rest is dropped.
  template <class T>
  void Ausgeben(const T& wert);

  /// Ends the object's console work: later reads give end of input at once (""
  /// and AmEnde), later writes write nothing. What was read ahead is dropped;
  /// the descriptors stay open, since they are not the object's.
  void Schliessen();

  /// True when the next read returns without waiting: a whole line is already
  /// read ahead, or the input has bytes or its end ready (a pipe that holds
  /// bytes or has lost its writer, a file, a terminal with a typed line, a bad
  /// descriptor), or Schliessen was called. False for part of a line read
  /// ahead with nothing more ready. Reads nothing and changes nothing: a
  /// program can leave out work that the next answer would undo before
  /// anyone sees it, such as a redraw.
  bool EingabeWartet() const;

  /// True when the last read met an end of input that lasts before the first
  /// byte of a line: the end of a pipe or file, a read error, a hung-up terminal,
  /// or Schliessen. This tells such an end from an empty line. At a terminal
  /// that is still open an end of input (Ctrl+D) does not last: the read gives ""
  /// and AmEnde stays false, since the user may type on. Each read asks the input
  /// again, so bytes arriving later are still read and reset this.
  bool AmEnde() const { return amEnde_; }

private:
  /// Bytes of one descriptor, read 4096 at a time; what is read beyond a line
  /// stays here for the next line.
  class GepufferterLeser {
  public:
    explicit GepufferterLeser(int fd) : fd_(fd) {}

    /// The next line's text (its line feed and one CR before it removed, cut at
    /// Zeilengrenze), or none when input ended or failed before a byte came.
    std::optional<std::string> zeile();
    bool endeDauert() const { return endeDauert_; }  ///< of the last end met
    bool zeileBereit() const;                        ///< a line's read would not wait
    void verwerfen() { anfang_ = ende_; }            ///< drops the read-ahead

  private:
    bool nachfuellen();  ///< false at end of input or on a read error

    int fd_;
    std::array<char, 4096> puffer_{};
    std::size_t anfang_ = 0;  ///< puffer_[anfang_, ende_) is still unread
    std::size_t ende_ = 0;
    bool endeDauert_ = false;
  };

  EinUndAusgabe(int eingabe, int ausgabe);
  friend EinUndAusgabe New(int eingabe, int ausgabe);

  void schreiben(std::string_view bytes);

  template <class T>
  static constexpr bool immerFalsch = false;

  GepufferterLeser Reader;  ///< every read of this object takes its bytes from here
  int ausgabe_;
  bool amEnde_ = false;
  bool geschlossen_ = false;
};

/// A reader/writer over the given descriptors, by default standard input (0)
/// and standard output (1).
EinUndAusgabe New(int eingabe = 0, int ausgabe = 1);

template <class T>
void EinUndAusgabe::Ausgeben(const T& wert) {
  if constexpr (std::is_convertible_v<const T&, const char*>) {
    const char* text = wert;
    if (text) schreiben(text);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    schreiben(wert);
  } else if constexpr (std::is_same_v<T, bool>) {
    schreiben(wert ? "true" : "false");
  } else if constexpr (std::is_same_v<T, char>) {
    schreiben(std::string_view(&wert, 1));
  } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
    std::array<char, 64> text;  // the longest shortest form of a long double has under 30
    const auto ergebnis = std::to_chars(text.data(), text.data() + text.size(), wert);
    schreiben(std::string_view(text.data(), static_cast<std::size_t>(ergebnis.ptr - text.data())));
  } else {
    static_assert(immerFalsch<T>, "Ausgeben writes texts, characters, bool, integers and floating-point values");
  }
}

}  // namespace einUndAusgabe
