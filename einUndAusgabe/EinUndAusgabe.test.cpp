#include "EinUndAusgabe.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using einUndAusgabe::New;
using namespace std::string_literals;

void SchreibeAlles(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    ASSERT_GT(n, 0);
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::string LeseAlles(int fd) {
  std::string alles;
  char stueck[4096];
  ssize_t n;
  while ((n = ::read(fd, stueck, sizeof stueck)) > 0) alles.append(stueck, static_cast<std::size_t>(n));
  return alles;
}

void Schliessen(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// A pipe; both ends close with it, the write end earlier on request.
class Rohr {
public:
  Rohr() {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    lesen_ = fds[0];
    schreiben_ = fds[1];
  }
  Rohr(const Rohr&) = delete;
  Rohr& operator=(const Rohr&) = delete;
  ~Rohr() {
    Schliessen(lesen_);
    Schliessen(schreiben_);
  }

  int Lesen() const { return lesen_; }
  int Schreiben() const { return schreiben_; }
  void SchreibendeSchliessen() { Schliessen(schreiben_); }

private:
  int lesen_;
  int schreiben_;
};

// A pipe holding text from a single write, then at its end.
class GefuelltesRohr : public Rohr {
public:
  explicit GefuelltesRohr(std::string_view text) {
    SchreibeAlles(Schreiben(), text);
    SchreibendeSchliessen();
  }
};

// A temporary file with its own read descriptor; Anhaengen grows it later.
class Datei {
public:
  explicit Datei(std::string_view inhalt) {
    std::string muster = testing::TempDir() + "einUndAusgabe-XXXXXX";
    schreiben_ = ::mkstemp(muster.data());
    if (schreiben_ < 0) throw std::runtime_error("mkstemp");
    pfad_ = muster;
    lesen_ = ::open(pfad_.c_str(), O_RDONLY);
    if (lesen_ < 0) throw std::runtime_error("open");
    Anhaengen(inhalt);
  }
  Datei(const Datei&) = delete;
  Datei& operator=(const Datei&) = delete;
  ~Datei() {
    Schliessen(lesen_);
    Schliessen(schreiben_);
    ::unlink(pfad_.c_str());
  }

  int Lesen() const { return lesen_; }
  void Anhaengen(std::string_view text) { SchreibeAlles(schreiben_, text); }

private:
  std::string pfad_;
  int lesen_ = -1;
  int schreiben_ = -1;
};

// --- LeseString ---------------------------------------------------------------

struct Zeilenfall {
  const char* name;
  std::string eingabe;
  std::vector<std::string> zeilen;
};

void PrintTo(const Zeilenfall& fall, std::ostream* os) { *os << testing::PrintToString(fall.eingabe); }

class Zeilen : public testing::TestWithParam<Zeilenfall> {};

TEST_P(Zeilen, ComeOutOneByOneThenEnd) {
  GefuelltesRohr rohr(GetParam().eingabe);
  auto eua = New(rohr.Lesen());
  for (const auto& erwartet : GetParam().zeilen) {
    EXPECT_EQ(eua.LeseString(), erwartet);
    EXPECT_FALSE(eua.AmEnde());
  }
  for (int mal = 0; mal < 3; ++mal) {
    EXPECT_EQ(eua.LeseString(), "");
    EXPECT_TRUE(eua.AmEnde());
  }
}

INSTANTIATE_TEST_SUITE_P(
    EinUndAusgabe, Zeilen,
    testing::Values(
        Zeilenfall{"CrLf", "abc\r\n", {"abc"}},
        Zeilenfall{"Lf", "abc\n", {"abc"}},
        Zeilenfall{"BlanksKept", "  x  \n", {"  x  "}},
        Zeilenfall{"EmptyCrLfLine", "\r\n", {""}},
        Zeilenfall{"EmptyLines", "\n\n", {"", ""}},
        Zeilenfall{"InnerCrKept", "a\rb\n", {"a\rb"}},
        Zeilenfall{"OnlyOneCrDropped", "a\r\r\n", {"a\r"}},
        Zeilenfall{"TabNulAndHighBytesKept", "\t\xC3\xA4\0\x80\xFF\n"s, {"\t\xC3\xA4\0\x80\xFF"s}},
        Zeilenfall{"LastLineWithoutLineEnd", "xyz", {"xyz"}},
        Zeilenfall{"LastLineWithoutLineEndLosesCr", "xyz\r", {"xyz"}},
        Zeilenfall{"SeveralLinesInOneWrite", "eins\nzwei\r\ndrei", {"eins", "zwei", "drei"}},
        Zeilenfall{"NoInput", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines around the buffer size and far beyond it, read from a file so the
// reader fills its buffer completely each time.
struct Langfall {
  std::size_t laenge;  // line end included
  std::string_view zeilenende;
};

void PrintTo(const Langfall& fall, std::ostream* os) {
  *os << fall.laenge << " bytes ending in " << testing::PrintToString(std::string(fall.zeilenende));
}

class LangeZeilen : public testing::TestWithParam<Langfall> {};

TEST_P(LangeZeilen, AreReadWhole) {
  const auto [laenge, zeilenende] = GetParam();
  std::string zeile(laenge - zeilenende.size(), '\0');
  for (std::size_t i = 0; i < zeile.size(); ++i) zeile[i] = static_cast<char>('a' + i % 26);
  Datei datei(zeile + std::string(zeilenende) + "danach\n");
  auto eua = New(datei.Lesen());
  EXPECT_EQ(eua.LeseString(), zeile);
  EXPECT_EQ(eua.LeseString(), "danach");
  EXPECT_EQ(eua.LeseString(), "");
  EXPECT_TRUE(eua.AmEnde());
}

INSTANTIATE_TEST_SUITE_P(EinUndAusgabe, LangeZeilen,
                         testing::Values(Langfall{4095, "\n"}, Langfall{4096, "\n"}, Langfall{4097, "\n"},
                                         Langfall{4097, "\r\n"},  // the CR ends one buffer, the LF starts the next
                                         Langfall{8193, "\n"}, Langfall{65536, "\n"}, Langfall{65537, "\r\n"},
                                         Langfall{100000, "\n"}));

TEST(EinUndAusgabe, JoinsALineArrivingInPieces) {
  Rohr rohr;
  auto eua = New(rohr.Lesen());
  std::thread schreiber([&] {
    for (const std::string_view stueck : {"Al", "pha\r", "\n4", "2", "\n"}) {
      SchreibeAlles(rohr.Schreiben(), stueck);
      std::this_thread::yield();
    }
    rohr.SchreibendeSchliessen();
  });
  EXPECT_EQ(eua.LeseString(), "Alpha");
  EXPECT_EQ(eua.LeseInteger(), 42);
  EXPECT_EQ(eua.LeseString(), "");
  EXPECT_TRUE(eua.AmEnde());
  schreiber.join();
}

TEST(EinUndAusgabe, KeepsReadAheadForTheNextReads) {
  GefuelltesRohr rohr("1\nAlpha\n");
  auto eua = New(rohr.Lesen());
  EXPECT_EQ(eua.LeseInteger(), 1);
  EXPECT_EQ(eua.LeseString(), "Alpha");
}

TEST(EinUndAusgabe, MovingKeepsTheBufferedLines) {
  GefuelltesRohr rohr("eins\nzwei\n");
  auto erste = New(rohr.Lesen());
  EXPECT_EQ(erste.LeseString(), "eins");
  auto zweite = std::move(erste);
  EXPECT_EQ(zweite.LeseString(), "zwei");
}

// --- end of input ---------------------------------------------------------------

TEST(EinUndAusgabe, EndOfInputRepeatsForBothReads) {
  GefuelltesRohr rohr("");
  auto eua = New(rohr.Lesen());
  for (int mal = 0; mal < 3; ++mal) {
    EXPECT_EQ(eua.LeseString(), "");
    EXPECT_TRUE(eua.AmEnde());
    EXPECT_EQ(eua.LeseInteger(), -1);
    EXPECT_TRUE(eua.AmEnde());
  }
}

TEST(EinUndAusgabe, ReadErrorCountsAsEnd) {
  auto eua = New(-1);
  EXPECT_EQ(eua.LeseString(), "");
  EXPECT_TRUE(eua.AmEnde());
  EXPECT_EQ(eua.LeseInteger(), -1);
}

TEST(EinUndAusgabe, ResumesWhenInputGrowsAfterItsEnd) {
  Datei datei("a\n");
  auto eua = New(datei.Lesen());
  EXPECT_EQ(eua.LeseString(), "a");
  EXPECT_EQ(eua.LeseString(), "");
  EXPECT_TRUE(eua.AmEnde());

  datei.Anhaengen("b\r\nc");
  EXPECT_EQ(eua.LeseString(), "b");
  EXPECT_FALSE(eua.AmEnde());
  EXPECT_EQ(eua.LeseString(), "c");
  EXPECT_EQ(eua.LeseString(), "");
  EXPECT_TRUE(eua.AmEnde());
}

// --- LeseInteger ------------------------------------------------------------------

struct Zahlfall {
  std::string zeile;
  std::int64_t wert;
};

void PrintTo(const Zahlfall& fall, std::ostream* os) {
  *os << testing::PrintToString(fall.zeile) << " -> " << fall.wert;
}

class Zahlen : public testing::TestWithParam<Zahlfall> {};

TEST_P(Zahlen, TakeTheWholeLine) {
  GefuelltesRohr rohr(GetParam().zeile + "\nweiter\n");
  auto eua = New(rohr.Lesen());
  EXPECT_EQ(eua.LeseInteger(), GetParam().wert);
  EXPECT_FALSE(eua.AmEnde());
  EXPECT_EQ(eua.LeseString(), "weiter");  // the line was used up, valid or not
}

INSTANTIATE_TEST_SUITE_P(Valid, Zahlen,
                         testing::Values(Zahlfall{"42", 42}, Zahlfall{"+42", 42}, Zahlfall{"-0", 0},
                                         Zahlfall{"007", 7}, Zahlfall{"42\r", 42},
                                         Zahlfall{"2147483647", 2147483647},
                                         Zahlfall{"-2147483648", -2147483648},
                                         Zahlfall{"0000000000000000000042", 42},
                                         Zahlfall{"-000000000000000002147483648", -2147483648}));

INSTANTIATE_TEST_SUITE_P(
    Rejected, Zahlen,
    testing::Values(Zahlfall{"2147483648", -1}, Zahlfall{"-2147483649", -1}, Zahlfall{"", -1},
                    Zahlfall{"+", -1}, Zahlfall{"-", -1}, Zahlfall{" 5", -1}, Zahlfall{"5 ", -1},
                    Zahlfall{"\t5", -1}, Zahlfall{"5x", -1}, Zahlfall{"0x10", -1}, Zahlfall{"1_000", -1},
                    Zahlfall{"1,000", -1}, Zahlfall{"+-5", -1}, Zahlfall{"--5", -1}, Zahlfall{"5-", -1},
                    Zahlfall{"\xD9\xA3", -1},  // ARABIC-INDIC DIGIT THREE: a digit, but not an ASCII one
                    Zahlfall{"-1", -1}, Zahlfall{"99999999999999999999", -1},
                    Zahlfall{"18446744073709551658", -1}));  // 2^64 + 42: wraps to 42 without care

// --- Ausgeben -----------------------------------------------------------------------

class Ausgaben : public testing::TestWithParam<std::string> {};

TEST_P(Ausgaben, ArriveByteForByte) {
  Rohr rohr;
  auto eua = New(STDIN_FILENO, rohr.Schreiben());
  eua.Ausgeben(GetParam());
  rohr.SchreibendeSchliessen();
  EXPECT_EQ(LeseAlles(rohr.Lesen()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(EinUndAusgabe, Ausgaben,
                         testing::Values("100% %d %s\n"s, "a\0b\x80\xFF\r\n"s, "ohne Zeilenende"s, ""s));

TEST(EinUndAusgabe, HandsOverLargeOutputBeforeReturning) {
  std::string gross(1 << 20, '\0');
  for (std::size_t i = 0; i < gross.size(); ++i) gross[i] = static_cast<char>(i % 251);
  Rohr rohr;
  std::string angekommen;
  std::thread leser([&] { angekommen = LeseAlles(rohr.Lesen()); });
  auto eua = New(STDIN_FILENO, rohr.Schreiben());
  eua.Ausgeben(gross);
  rohr.SchreibendeSchliessen();
  leser.join();
  EXPECT_EQ(angekommen, gross);
}

// --- defaults -----------------------------------------------------------------------

// Swaps a descriptor for another one for its lifetime.
class Umgeleitet {
public:
  Umgeleitet(int ziel, int ersatz) : ziel_(ziel), gesichert_(::dup(ziel)) { ::dup2(ersatz, ziel_); }
  Umgeleitet(const Umgeleitet&) = delete;
  Umgeleitet& operator=(const Umgeleitet&) = delete;
  ~Umgeleitet() {
    ::dup2(gesichert_, ziel_);
    ::close(gesichert_);
  }

private:
  int ziel_;
  int gesichert_;
};

TEST(EinUndAusgabe, UsesStandardInputAndOutputByDefault) {
  GefuelltesRohr eingabe("von stdin\n");
  Rohr ausgabe;
  std::string gelesen;
  {
    Umgeleitet ein(STDIN_FILENO, eingabe.Lesen());
    Umgeleitet aus(STDOUT_FILENO, ausgabe.Schreiben());
    auto eua = New();
    gelesen = eua.LeseString();
    eua.Ausgeben("nach stdout\n");
  }
  ausgabe.SchreibendeSchliessen();
  EXPECT_EQ(gelesen, "von stdin");
  EXPECT_EQ(LeseAlles(ausgabe.Lesen()), "nach stdout\n");
}

}  // namespace
