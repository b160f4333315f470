/*
 * Gives the POSIX and the Windows calls one set of names, so that everything after them is written
 * once. SchreibeAlles and LeseAlles loop over partial transfers, and Schliessen sets a closed
 * descriptor to -1, so a second close does nothing. Rohr and Datei own what they open and hand it
 * out as plain ints, valid only until the object closes them.
 */
#pragma once

// Descriptors for the reader's tests that work alike on POSIX and Windows:
// pipes, temporary files and a swapped standard descriptor.

#include <gtest/gtest.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace einUndAusgabe::test {

#ifdef _WIN32
inline int rohLesen(int fd, char* ziel, std::size_t n) { return ::_read(fd, ziel, static_cast<unsigned>(n)); }
inline int rohSchreiben(int fd, const char* daten, std::size_t n) {
  return ::_write(fd, daten, static_cast<unsigned>(n));
}
inline void rohSchliessen(int fd) { ::_close(fd); }
inline int rohKopie(int fd) { return ::_dup(fd); }
inline void rohKopieNach(int fd, int ziel) { ::_dup2(fd, ziel); }
// In text mode Windows would turn "\n" into "\r\n" and take Ctrl+Z as the end of input.
inline bool rohrAnlegen(int enden[2]) { return ::_pipe(enden, 1 << 16, _O_BINARY) == 0; }
inline int dateiOeffnen(const std::string& pfad, bool schreiben) {
  return schreiben ? ::_open(pfad.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, 0600)
                   : ::_open(pfad.c_str(), _O_RDONLY | _O_BINARY);
}
#else
inline long rohLesen(int fd, char* ziel, std::size_t n) { return ::read(fd, ziel, n); }
inline long rohSchreiben(int fd, const char* daten, std::size_t n) { return ::write(fd, daten, n); }
inline void rohSchliessen(int fd) { ::close(fd); }
inline int rohKopie(int fd) { return ::dup(fd); }
inline void rohKopieNach(int fd, int ziel) { ::dup2(fd, ziel); }
inline bool rohrAnlegen(int enden[2]) { return ::pipe(enden) == 0; }
inline int dateiOeffnen(const std::string& pfad, bool schreiben) {
  return schreiben ? ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600) : ::open(pfad.c_str(), O_RDONLY);
}
#endif

inline void SchreibeAlles(int fd, std::string_view text) {
  while (!text.empty()) {
    const auto n = rohSchreiben(fd, text.data(), text.size());
    // Stops on 0 too, which would loop forever. A failure is recorded and leaves only this
    // function; the caller goes on.
    ASSERT_GT(n, 0);
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

inline std::string LeseAlles(int fd) {
  std::string alles;
  char stueck[4096];
  // A pipe yields 0 only once every write end is closed; until then an empty one blocks here. An
  // error ends the loop just like the end of input.
  for (auto n = rohLesen(fd, stueck, sizeof stueck); n > 0; n = rohLesen(fd, stueck, sizeof stueck))
    alles.append(stueck, static_cast<std::size_t>(n));
  return alles;
}

inline void Schliessen(int& fd) {
  if (fd >= 0) rohSchliessen(fd);
  fd = -1;
}

// A pipe; both ends close with it, either end earlier on request.
class Rohr {
public:
  Rohr() {
    int enden[2];
    if (!rohrAnlegen(enden)) throw std::runtime_error("pipe");
    lesen_ = enden[0];
    schreiben_ = enden[1];
  }
  Rohr(const Rohr&) = delete;
  Rohr& operator=(const Rohr&) = delete;
  ~Rohr() {
    Schliessen(lesen_);
    Schliessen(schreiben_);
  }

  int Lesen() const { return lesen_; }
  int Schreiben() const { return schreiben_; }
  void LeseendeSchliessen() { Schliessen(lesen_); }
  void SchreibendeSchliessen() { Schliessen(schreiben_); }

private:
  int lesen_;
  int schreiben_;
};

// A pipe holding text from a single write, then at its end.
class GefuelltesRohr : public Rohr {
public:
  explicit GefuelltesRohr(std::string_view text) {
    // Nothing reads yet, so text must fit the pipe's buffer, or the write blocks for good.
    SchreibeAlles(Schreiben(), text);
    SchreibendeSchliessen();
  }
};

// A temporary file with its own read descriptor; Anhaengen grows it later.
class Datei {
public:
  explicit Datei(std::string_view inhalt) {
    // Named after the running test, with a random part: the same test may run
    // in several build folders at once.
    static int zaehler = 0;
    // Null outside a running test, so a Datei can only be built inside one.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name() + "-" +
                       std::to_string(std::random_device()()) + "-" + std::to_string(++zaehler);
    // Parameterised tests have slashes in their names, which would read as folders: "Zeiten/Uhr"
    // becomes "Zeiten_Uhr".
    for (char& c : name)
      if (c == '/') c = '_';
    pfad_ = (std::filesystem::temp_directory_path() / ("einUndAusgabe-" + name)).string();
    std::filesystem::remove(pfad_);
    schreiben_ = dateiOeffnen(pfad_, true);
    if (schreiben_ < 0) throw std::runtime_error("open for writing: " + pfad_);
    // A second open has its own offset: after Anhaengen has written 5 bytes, lesen_ still starts
    // at byte 0.
    lesen_ = dateiOeffnen(pfad_, false);
    if (lesen_ < 0) throw std::runtime_error("open for reading: " + pfad_);
    Anhaengen(inhalt);
  }
  Datei(const Datei&) = delete;
  Datei& operator=(const Datei&) = delete;
  ~Datei() {
    // Windows does not delete a file opened this way, so both descriptors go first.
    Schliessen(lesen_);
    Schliessen(schreiben_);
    std::error_code egal;
    std::filesystem::remove(pfad_, egal);
  }

  int Lesen() const { return lesen_; }
  void Anhaengen(std::string_view text) { SchreibeAlles(schreiben_, text); }

private:
  std::string pfad_;
  int lesen_ = -1;
  int schreiben_ = -1;
};

// Swaps a descriptor for another one for its lifetime.
class Umgeleitet {
public:
  // The copy is made before the body overwrites ziel, or the original would be lost. ersatz stays
  // the caller's to close.
  Umgeleitet(int ziel, int ersatz) : ziel_(ziel), gesichert_(rohKopie(ziel)) { rohKopieNach(ersatz, ziel_); }
  Umgeleitet(const Umgeleitet&) = delete;
  Umgeleitet& operator=(const Umgeleitet&) = delete;
  ~Umgeleitet() {
    // This also drops the duplicate of ersatz, which would otherwise hold a pipe's write end open.
    rohKopieNach(gesichert_, ziel_);
    rohSchliessen(gesichert_);
  }

private:
  int ziel_;
  int gesichert_;
};

}  // namespace einUndAusgabe::test
