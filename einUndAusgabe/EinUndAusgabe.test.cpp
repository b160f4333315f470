/*
 * Checks the line reader and plain writer EinUndAusgabe by running it on real descriptors: pipes
 * filled beforehand, pipes fed by a second thread, and files. Input tests compare what LeseString,
 * LeseInteger, LeseFloat and LeseBoolean return and ask AmEnde afterwards, because the value for a
 * bad line is also the value at the end of input. Number and output tables run once in the C
 * locale and once in a German one, which the fixture ImGebiet sets and restores around the test.
 * Output tests write into a pipe, close its writing end and then compare all bytes that arrived.
 * Where a pipe could fill up or a read has to wait, a thread serves the other side and is joined
 * before the test ends.
 */
#include "einUndAusgabe/EinUndAusgabe.h"

#include "einUndAusgabe/EinUndAusgabe.testhilfe.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

namespace einUndAusgabe::test {
namespace {

using namespace std::string_literals;

// --- LeseString ---------------------------------------------------------------

struct Zeilenfall {
  const char* name;
  // A std::string and not a C string, so that a case can hold a NUL byte; such a case needs the s
  // suffix, or the literal would end at its first NUL.
  std::string eingabe;
  // The expected texts without their line ends. An empty list means that the first read already
  // meets the end, while {""} means one empty line.
  std::vector<std::string> zeilen;
};

// GoogleTest finds this overload through the namespace of its argument and uses it in failure
// messages; PrintToString escapes control characters, so a stray CR stays visible.
void PrintTo(const Zeilenfall& fall, std::ostream* os) { *os << testing::PrintToString(fall.eingabe); }

class Zeilen : public testing::TestWithParam<Zeilenfall> {};

// An empty line and the end of input both come back as "", so AmEnde has to tell them apart. For
// "\n\n" the two reads give "" with AmEnde false, and the third gives "" with AmEnde true. A last
// line without a line end still counts as a line.
TEST_P(Zeilen, ComeOutOneByOneThenEnd) {
  GefuelltesRohr rohr(GetParam().eingabe);
  auto eua = New(rohr.Lesen());
  for (const auto& erwartet : GetParam().zeilen) {
    EXPECT_EQ(eua.LeseString(), erwartet);
    EXPECT_FALSE(eua.AmEnde());
  }
  // Asked three times, so that the end is seen to be a lasting answer and not one reported once.
  for (int mal = 0; mal < 3; ++mal) {
    EXPECT_EQ(eua.LeseString(), "");
    EXPECT_TRUE(eua.AmEnde());
  }
}

// The b in the CtrlZ case is spelled \x62 because a hex escape takes in every hex digit that
// follows: "\x1Ab" would be one escape and not two characters. The name of a case becomes part of
// the test name, so it has to be unique here and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    EinUndAusgabe, Zeilen,
    testing::Values(Zeilenfall{"CrLf", "abc\r\n", {"abc"}}, Zeilenfall{"Lf", "abc\n", {"abc"}},
                    Zeilenfall{"BlanksKept", "  x  \n", {"  x  "}}, Zeilenfall{"EmptyCrLfLine", "\r\n", {""}},
                    Zeilenfall{"EmptyLines", "\n\n", {"", ""}}, Zeilenfall{"InnerCrKept", "a\rb\n", {"a\rb"}},
                    Zeilenfall{"OnlyOneCrDropped", "a\r\r\n", {"a\r"}},
                    Zeilenfall{"TabNulAndHighBytesKept", "\t\xC3\xA4\0\x80\xFF\n"s, {"\t\xC3\xA4\0\x80\xFF"s}},
                    Zeilenfall{"CtrlZKept", "a\x1A\x62\n", {"a\x1A\x62"}},
                    Zeilenfall{"LastLineWithoutLineEnd", "xyz", {"xyz"}},
                    Zeilenfall{"LastLineWithoutLineEndLosesCr", "xyz\r", {"xyz"}},
                    Zeilenfall{"SeveralLinesInOneWrite", "eins\nzwei\r\ndrei", {"eins", "zwei", "drei"}},
                    Zeilenfall{"NoInput", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The alphabet repeats every 26 letters, which does not divide 4096: 4096 = 157 * 26 + 14. A block
// of that size lost or read twice therefore shifts the letters by 14 and shows up in the
// comparison.
std::string muster(std::size_t laenge) {
  std::string text(laenge, '\0');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
  return text;
}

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
  // The line end is taken off the length, so that laenge is the position of the line feed. With
  // {4097, "\r\n"} there are 4095 letters, the CR is byte 4096 and the LF is byte 4097.
  const std::string zeile = muster(laenge - zeilenende.size());
  Datei datei(zeile + std::string(zeilenende) + "danach\n");
  auto eua = New(datei.Lesen());
  EXPECT_EQ(eua.LeseString(), zeile);
  // Shows that the long read stopped exactly behind its own line feed, with nothing lost from the
  // following line and nothing left over from the long one.
  EXPECT_EQ(eua.LeseString(), "danach");
  EXPECT_EQ(eua.LeseString(), "");
  EXPECT_TRUE(eua.AmEnde());
}

INSTANTIATE_TEST_SUITE_P(EinUndAusgabe, LangeZeilen,
                         testing::Values(Langfall{4095, "\n"}, Langfall{4096, "\n"}, Langfall{4097, "\n"},
                                         Langfall{4097, "\r\n"},  // the CR ends one buffer, the LF starts the next
                                         Langfall{8193, "\n"}, Langfall{65536, "\n"}, Langfall{65537, "\r\n"},
                                         Langfall{100000, "\n"}));

// Lines at and beyond the cap: the text is cut there, the rest of the line is
// skipped, and the next line comes whole.
struct Kappfall {
  const char* name;
  std::size_t laenge;     // of the letters that begin the line
  // A CR directly before the line feed belongs to the line end; a CR with more text behind it
  // belongs to the line.
  std::string_view rest;  // what follows them before the line feed
  std::size_t erwartet;   // how much of the line comes back
};

class UeberlangeZeilen : public testing::TestWithParam<Kappfall> {};

TEST_P(UeberlangeZeilen, AreCutAtTheCap) {
  const Kappfall& fall = GetParam();
  const std::string zeile = muster(fall.laenge) + std::string(fall.rest);
  Datei datei(zeile + "\ndanach\n");
  auto eua = New(datei.Lesen());
  // Kept in a variable because two checks need it and a second LeseString would return the next
  // line.
  const std::string gelesen = eua.LeseString();
  // The size is compared on its own, so that a failure still says how much came back although the
  // text itself is not printed.
  EXPECT_EQ(gelesen.size(), fall.erwartet);
  EXPECT_TRUE(gelesen == zeile.substr(0, fall.erwartet));  // not EXPECT_EQ: a failure would print 16 MiB
  EXPECT_EQ(eua.LeseString(), "danach");
}

constexpr std::size_t grenze = EinUndAusgabe::Zeilengrenze;

// The CR cases differ in what the CR is. In "\r" before the line feed it is line end and nothing
// of the text is lost; in "\rx" it is the first character past the cap and is cut along with the
// x. FarBeyond leaves more than two further caps of text to skip before "danach" may come.
INSTANTIATE_TEST_SUITE_P(EinUndAusgabe, UeberlangeZeilen,
                         testing::Values(Kappfall{"AtTheCap", grenze, "", grenze},
                                         Kappfall{"AtTheCapBeforeCrLf", grenze, "\r", grenze},
                                         Kappfall{"OneOver", grenze + 1, "", grenze},
                                         Kappfall{"CrJustBeyondTheCap", grenze, "\rx", grenze},
                                         Kappfall{"FarBeyond", 3 * grenze + 5, "\r", grenze}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EinUndAusgabe, JoinsALineArrivingInPieces) {
  Rohr rohr;
  auto eua = New(rohr.Lesen());
  // The pieces break inside a word, between CR and LF and inside a number, so a read that took the
  // end of a piece for the end of a line would return "Al" or 4. The yield makes separate arrival
  // likelier but does not force it; the expected result is the same either way.
  std::thread schreiber([&] {
    for (const std::string_view stueck : {"Al", "pha\r", "\n4", "2", "\n"}) {
      SchreibeAlles(rohr.Schreiben(), stueck);
      std::this_thread::yield();
    }
    // The last LeseString below waits until the writing end is closed; without this call the test
    // would hang there.
    rohr.SchreibendeSchliessen();
  });
  // The checks are EXPECT and not ASSERT, because leaving the test early would destroy a thread
  // that has not been joined, and that ends the whole process.
  EXPECT_EQ(eua.LeseString(), "Alpha");
  EXPECT_EQ(eua.LeseInteger(), 42);
  EXPECT_EQ(eua.LeseString(), "");
  EXPECT_TRUE(eua.AmEnde());
  schreiber.join();
}

// All four lines are in the pipe before the first read, so one read can fetch more than the line
// asked for. The methods for the different types have to share that remainder, or a later line
// would be missing.
TEST(EinUndAusgabe, KeepsReadAheadForTheNextReads) {
  GefuelltesRohr rohr("1\nAlpha\n2.5\ntrue\n");
  auto eua = New(rohr.Lesen());
  EXPECT_EQ(eua.LeseInteger(), 1);
  EXPECT_EQ(eua.LeseString(), "Alpha");
  EXPECT_EQ(eua.LeseFloat(), 2.5f);
  EXPECT_TRUE(eua.LeseBoolean());
}

TEST(EinUndAusgabe, MovingKeepsTheBufferedLines) {
  GefuelltesRohr rohr("eins\nzwei\n");
  auto erste = New(rohr.Lesen());
  EXPECT_EQ(erste.LeseString(), "eins");
  // "zwei" may already have left the pipe with the first read; then it exists solely in the
  // buffer, which has to move along with the object.
  auto zweite = std::move(erste);
  EXPECT_EQ(zweite.LeseString(), "zwei");
}

// --- end of input ---------------------------------------------------------------

TEST(EinUndAusgabe, EndOfInputRepeatsForEveryRead) {
  GefuelltesRohr rohr("");
  auto eua = New(rohr.Lesen());
  // Each of the four reads has its own value at the end: "", -1, NaN and false. AmEnde is asked
  // after every one of them, so that none of the methods clears the state or forgets to set it.
  for (int mal = 0; mal < 3; ++mal) {
    EXPECT_EQ(eua.LeseString(), "");
    EXPECT_TRUE(eua.AmEnde());
    EXPECT_EQ(eua.LeseInteger(), -1);
    EXPECT_TRUE(eua.AmEnde());
    EXPECT_TRUE(std::isnan(eua.LeseFloat()));
    EXPECT_TRUE(eua.AmEnde());
    EXPECT_FALSE(eua.LeseBoolean());
    EXPECT_TRUE(eua.AmEnde());
  }
}

TEST(EinUndAusgabe, ReadErrorCountsAsEnd) {
  // No open descriptor has the number -1, so the very first read fails. The -1 expected from
  // LeseInteger below is its return value and has nothing to do with this number.
  auto eua = New(-1);
  EXPECT_EQ(eua.LeseString(), "");
  EXPECT_TRUE(eua.AmEnde());
  EXPECT_EQ(eua.LeseInteger(), -1);
}

TEST(EinUndAusgabe, ResumesWhenInputGrowsAfterItsEnd) {
  // A file and not a pipe, because a file can grow after a reader has met its end, while a pipe
  // has no more to give once its writers are closed.
  Datei datei("a\n");
  auto eua = New(datei.Lesen());
  EXPECT_EQ(eua.LeseString(), "a");
  EXPECT_EQ(eua.LeseString(), "");
  EXPECT_TRUE(eua.AmEnde());

  // The end must not be remembered as final: the next read has to ask the descriptor again, and
  // AmEnde has to turn false with the line it finds.
  datei.Anhaengen("b\r\nc");
  EXPECT_EQ(eua.LeseString(), "b");
  EXPECT_FALSE(eua.AmEnde());
  EXPECT_EQ(eua.LeseString(), "c");
  EXPECT_EQ(eua.LeseString(), "");
  EXPECT_TRUE(eua.AmEnde());
}

// --- Schliessen ----------------------------------------------------------------------

TEST(EinUndAusgabe, AfterSchliessenReadsEndAndWritesNothingButTheDescriptorsStayOpen) {
  GefuelltesRohr eingabe("a\nb\n");
  Rohr ausgabe;
  auto eua = New(eingabe.Lesen(), ausgabe.Schreiben());
  EXPECT_EQ(eua.LeseString(), "a");
  eua.Schliessen();
  // The second call checks that closing twice does no harm.
  eua.Schliessen();
  EXPECT_EQ(eua.LeseString(), "");  // "b" was read ahead and is dropped
  EXPECT_TRUE(eua.AmEnde());
  EXPECT_EQ(eua.LeseInteger(), -1);
  EXPECT_TRUE(eua.AmEnde());
  // That these two calls write nothing is proved further down, where the pipe holds "noch offen"
  // and nothing else.
  eua.Ausgeben("weg");
  eua.Ausgeben(42);

  SchreibeAlles(ausgabe.Schreiben(), "noch offen");
  ausgabe.SchreibendeSchliessen();
  EXPECT_EQ(LeseAlles(ausgabe.Lesen()), "noch offen");
  // Copying a descriptor succeeds as long as it is open, so this tests the input side without
  // reading from it. The copy belongs to the test, which closes it again.
  const int kopie = rohKopie(eingabe.Lesen());
  EXPECT_GE(kopie, 0);
  if (kopie >= 0) rohSchliessen(kopie);
}

// --- whether input is waiting ----------------------------------------------------

// Through a pipe whose writer stays: a whole line read ahead, bytes in the
// pipe and the pipe's end count; part of a line read ahead does not.
TEST(EinUndAusgabe, InputWaitsWhenTheNextReadNeedNotWait) {
  Rohr rohr;
  // The writing end stays open until late in the test, so an empty pipe here means "not yet" and
  // not "the end".
  auto eua = New(rohr.Lesen());
  EXPECT_FALSE(eua.EingabeWartet());
  SchreibeAlles(rohr.Schreiben(), "1\n2\nhal");
  EXPECT_TRUE(eua.EingabeWartet());  // in the pipe
  EXPECT_EQ(eua.LeseString(), "1");
  EXPECT_TRUE(eua.EingabeWartet());  // read ahead
  EXPECT_EQ(eua.LeseString(), "2");
  EXPECT_FALSE(eua.EingabeWartet());  // "hal" is no line yet
  SchreibeAlles(rohr.Schreiben(), "b");
  // True although the line is still unfinished: "hal" is read ahead and "b" lies in the pipe. A
  // true answer therefore does not promise a whole line; LeseString would still wait for the line
  // feed.
  EXPECT_TRUE(eua.EingabeWartet());
  SchreibeAlles(rohr.Schreiben(), "\n");
  EXPECT_EQ(eua.LeseString(), "halb");
  EXPECT_FALSE(eua.EingabeWartet());
  rohr.SchreibendeSchliessen();
  EXPECT_TRUE(eua.EingabeWartet());  // the end
  EXPECT_EQ(eua.LeseString(), "");
  EXPECT_TRUE(eua.AmEnde());
}

TEST(EinUndAusgabe, AFileABadDescriptorOrSchliessenNeverMakeTheReadWait) {
  Datei datei("");
  // An empty file is at its end at once, so a read returns without waiting, and that counts as
  // waiting input.
  EXPECT_TRUE(New(datei.Lesen()).EingabeWartet());
  EXPECT_TRUE(New(-1).EingabeWartet());
  Rohr rohr;
  auto eua = New(rohr.Lesen());
  // The pipe is empty and its writer is open, which gives false in the test above; it is
  // Schliessen that makes the answer true, since reads then return the end immediately.
  eua.Schliessen();
  EXPECT_TRUE(eua.EingabeWartet());
}

// --- numbers, in the C locale and in one with a decimal comma ---------------------

struct Gebiet {
  // Becomes part of the test name, where the punctuation of a name such as de_DE.UTF-8 is not
  // allowed.
  const char* kurz;
  const char* name;
};

#ifdef _WIN32
const Gebiet deutsch{"de", "German_Germany.1252"};
#else
const Gebiet deutsch{"de", "de_DE.UTF-8"};
#endif
const auto gebiete = testing::Values(Gebiet{"C", "C"}, deutsch);

void PrintTo(const Gebiet& gebiet, std::ostream* os) { *os << gebiet.name; }

// A table of cases, each run under each locale of gebiete.
template <class Fall>
class ImGebiet : public testing::TestWithParam<std::tuple<Gebiet, Fall>> {
protected:
  void SetUp() override {
    // Called with nullptr, setlocale just reports the current locale. The text it points to may be
    // overwritten by the next setlocale, so it is copied into a string before the change.
    vorher_ = std::setlocale(LC_ALL, nullptr);
    const Gebiet& gebiet = std::get<0>(this->GetParam());
    const bool gesetzt = std::setlocale(LC_ALL, gebiet.name) != nullptr;
#ifdef _WIN32
    // On Windows a missing locale skips the test; elsewhere the assertion below makes it fail. In
    // both cases the test body does not run, but TearDown does.
    if (!gesetzt) GTEST_SKIP() << gebiet.name << " is not available";
#endif
    ASSERT_TRUE(gesetzt) << gebiet.name << " is not installed";
    if (std::string_view(gebiet.kurz) == "de") {
      // Makes sure that the locale really has a decimal comma; otherwise the "de" runs would pass
      // without testing more than the "C" runs do.
      ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
  }
  // The C locale setting holds for the whole process, so it has to be put back or it would leak
  // into the tests that follow.
  void TearDown() override { std::setlocale(LC_ALL, vorher_.c_str()); }

  const Fall& fall() const { return std::get<1>(this->GetParam()); }

private:
  std::string vorher_;
};

template <class Param>
std::string gebietUndNummer(const testing::TestParamInfo<Param>& info) {
  // The index counts through all combinations and does not restart with the second locale: nine
  // cases become C_0 to C_8 and then de_9 to de_17.
  return std::string(std::get<0>(info.param).kurz) + "_" + std::to_string(info.index);
}

// Reads one line of zeile + "\n" with lesen and checks that the line was used
// up, valid or not.
template <class Lesen>
auto ausEinerZeile(const std::string& zeile, Lesen lesen) {
  GefuelltesRohr rohr(zeile + "\nweiter\n");
  auto eua = New(rohr.Lesen());
  const auto wert = lesen(eua);
  // Together with the next check this separates a rejected line from the end of input. For "5x"
  // lesen returns -1, yet AmEnde is false and "weiter" is still there to be read. EXPECT is needed
  // because ASSERT cannot be used in a function that returns a value.
  EXPECT_FALSE(eua.AmEnde());
  EXPECT_EQ(eua.LeseString(), "weiter");
  return wert;
}

// --- LeseInteger ------------------------------------------------------------------

struct Zahlfall {
  std::string zeile;
  // -1 for a rejected line. The line "-1" gives the same number, so the value alone cannot tell
  // the two apart.
  std::int64_t wert;
};

void PrintTo(const Zahlfall& fall, std::ostream* os) {
  *os << testing::PrintToString(fall.zeile) << " -> " << fall.wert;
}

using Zahlen = ImGebiet<Zahlfall>;

TEST_P(Zahlen, TakeTheWholeLine) {
  EXPECT_EQ(ausEinerZeile(fall().zeile, [](EinUndAusgabe& eua) { return eua.LeseInteger(); }), fall().wert);
}

// The accepted range is that of a signed 32-bit integer, both limits included. Leading zeros do
// not count towards it, so a limit on the number of digits would be wrong. In "42\r" the CR joins
// the line feed added by ausEinerZeile and is dropped as line end.
INSTANTIATE_TEST_SUITE_P(
    Valid, Zahlen,
    testing::Combine(gebiete,
                     testing::Values(Zahlfall{"42", 42}, Zahlfall{"+42", 42}, Zahlfall{"-0", 0}, Zahlfall{"007", 7},
                                     Zahlfall{"42\r", 42}, Zahlfall{"2147483647", 2147483647},
                                     Zahlfall{"-2147483648", -2147483648}, Zahlfall{"0000000000000000000042", 42},
                                     Zahlfall{"-000000000000000002147483648", -2147483648})),
    gebietUndNummer<Zahlen::ParamType>);

// The first two cases lie one beyond either limit. Separators are refused in both locales, so
// "1.000" does not become 1000 in the German one.
INSTANTIATE_TEST_SUITE_P(
    Rejected, Zahlen,
    testing::Combine(gebiete,
                     testing::Values(Zahlfall{"2147483648", -1}, Zahlfall{"-2147483649", -1}, Zahlfall{"", -1},
                                     Zahlfall{"+", -1}, Zahlfall{"-", -1}, Zahlfall{" 5", -1}, Zahlfall{"5 ", -1},
                                     Zahlfall{"\t5", -1}, Zahlfall{"5x", -1}, Zahlfall{"0x10", -1},
                                     Zahlfall{"1_000", -1}, Zahlfall{"1,000", -1}, Zahlfall{"1.000", -1},
                                     Zahlfall{"+-5", -1}, Zahlfall{"--5", -1}, Zahlfall{"5-", -1},
                                     Zahlfall{"\xD9\xA3", -1},  // ARABIC-INDIC DIGIT THREE: not an ASCII digit
                                     Zahlfall{"-1", -1}, Zahlfall{"99999999999999999999", -1},
                                     Zahlfall{"18446744073709551658", -1})),  // 2^64 + 42: wraps to 42 without care
    gebietUndNummer<Zahlen::ParamType>);

// --- LeseFloat --------------------------------------------------------------------

struct Fliessfall {
  std::string zeile;
  float wert;  // NaN: rejected
};

void PrintTo(const Fliessfall& fall, std::ostream* os) {
  *os << testing::PrintToString(fall.zeile) << " -> " << fall.wert;
}

using Fliesszahlen = ImGebiet<Fliessfall>;

TEST_P(Fliesszahlen, TakeTheWholeLine) {
  const float gelesen = ausEinerZeile(fall().zeile, [](EinUndAusgabe& eua) { return eua.LeseFloat(); });
  // NaN compares unequal even to itself, so a rejected line needs isnan and not a comparison.
  if (std::isnan(fall().wert)) {
    EXPECT_TRUE(std::isnan(gelesen)) << gelesen;
  } else {  // bit for bit, so that -0 is told from 0
    EXPECT_EQ(std::bit_cast<std::uint32_t>(gelesen), std::bit_cast<std::uint32_t>(fall().wert)) << gelesen;
  }
}

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// 16777217 is 2^24 + 1 and lies halfway between two floats; the tie goes to the even one,
// 16777216. -2147483649 is accepted here although LeseInteger rejects it.
INSTANTIATE_TEST_SUITE_P(
    Valid, Fliesszahlen,
    testing::Combine(gebiete,
                     testing::Values(Fliessfall{"1.5", 1.5f}, Fliessfall{"-2.25", -2.25f}, Fliessfall{"+3", 3.0f},
                                     Fliessfall{"0", 0.0f}, Fliessfall{"-0", -0.0f}, Fliessfall{"007.50", 7.5f},
                                     Fliessfall{".5", 0.5f}, Fliessfall{"5.", 5.0f}, Fliessfall{"1e3", 1000.0f},
                                     Fliessfall{"1E-2", 0.01f}, Fliessfall{"2.5e+2", 250.0f}, Fliessfall{"0.1", 0.1f},
                                     Fliessfall{"1.5\r", 1.5f},
                                     Fliessfall{"16777217", 16777216.0f},  // rounded to the nearest float
                                     Fliessfall{"3.4028235e38", std::numeric_limits<float>::max()},
                                     Fliessfall{"-2147483649", -2147483649.0f})),
    gebietUndNummer<Fliesszahlen::ParamType>);

// "1,5" has to fail in the German locale too, where a parser that follows the locale would accept
// it. 1e39 lies above the largest float, about 3.4e38, and 1e-50 below the smallest positive one,
// about 1.4e-45; both are refused and not turned into infinity or 0.
INSTANTIATE_TEST_SUITE_P(
    Rejected, Fliesszahlen,
    testing::Combine(gebiete,
                     testing::Values(Fliessfall{"", nan}, Fliessfall{"+", nan}, Fliessfall{"-", nan},
                                     Fliessfall{".", nan}, Fliessfall{"1,5", nan}, Fliessfall{" 1.5", nan},
                                     Fliessfall{"1.5 ", nan}, Fliessfall{"1.5x", nan}, Fliessfall{"1e", nan},
                                     Fliessfall{"e5", nan}, Fliessfall{"1e+", nan}, Fliessfall{"1.2.3", nan},
                                     Fliessfall{"inf", nan}, Fliessfall{"-inf", nan}, Fliessfall{"nan", nan},
                                     Fliessfall{"infinity", nan}, Fliessfall{"0x1p3", nan}, Fliessfall{"1_000", nan},
                                     Fliessfall{"--1", nan}, Fliessfall{"+-1", nan}, Fliessfall{"1e39", nan},
                                     Fliessfall{"-1e39", nan}, Fliessfall{"1e-50", nan},  // would round to 0
                                     Fliessfall{"\xD9\xA3", nan})),
    gebietUndNummer<Fliesszahlen::ParamType>);

// --- LeseBoolean ------------------------------------------------------------------

struct Wahrheitsfall {
  std::string zeile;
  // false stands for the word "false" as well as for any line that is not exactly "true";
  // LeseBoolean does not tell them apart.
  bool wert;
};

void PrintTo(const Wahrheitsfall& fall, std::ostream* os) {
  *os << testing::PrintToString(fall.zeile) << " -> " << fall.wert;
}

class Wahrheitswerte : public testing::TestWithParam<Wahrheitsfall> {};

TEST_P(Wahrheitswerte, TakeTheWholeLine) {
  EXPECT_EQ(ausEinerZeile(GetParam().zeile, [](EinUndAusgabe& eua) { return eua.LeseBoolean(); }), GetParam().wert);
}

INSTANTIATE_TEST_SUITE_P(EinUndAusgabe, Wahrheitswerte,
                         testing::Values(Wahrheitsfall{"true", true}, Wahrheitsfall{"true\r", true},
                                         Wahrheitsfall{"false", false}, Wahrheitsfall{"True", false},
                                         Wahrheitsfall{"TRUE", false}, Wahrheitsfall{" true", false},
                                         Wahrheitsfall{"true ", false}, Wahrheitsfall{"truex", false},
                                         Wahrheitsfall{"1", false}, Wahrheitsfall{"", false},
                                         Wahrheitsfall{"wahr", false}));

// --- Ausgeben -----------------------------------------------------------------------

std::string geschrieben(const std::function<void(EinUndAusgabe&)>& schreiben) {
  Rohr rohr;
  // Descriptor 0 merely fills the place of the input; the callbacks passed in here write and do
  // not read.
  auto eua = New(0, rohr.Schreiben());
  schreiben(eua);
  // LeseAlles reads up to the end of the pipe, which comes once the writing end is closed. eua is
  // still alive at that point, so text it held back until its destruction would be missing. Nobody
  // reads during schreiben, so the output has to fit into the pipe.
  rohr.SchreibendeSchliessen();
  return LeseAlles(rohr.Lesen());
}

struct Ausgabefall {
  const char* name;
  std::function<void(EinUndAusgabe&)> schreiben;
  std::string text;
};

// The name has to do, since a std::function has no readable form.
void PrintTo(const Ausgabefall& fall, std::ostream* os) { *os << fall.name; }

using Ausgaben = ImGebiet<Ausgabefall>;

TEST_P(Ausgaben, ArriveInTheirPlainForm) { EXPECT_EQ(geschrieben(fall().schreiben), fall().text); }

template <class T>
Ausgabefall ausgabe(const char* name, T wert, std::string text) {
  // The value is captured with its own type T, so that the call picks the Ausgeben overload for
  // exactly that type. A literal passed to ausgabe arrives as const char*, one with the s suffix
  // as std::string.
  return {name, [wert](EinUndAusgabe& eua) { eua.Ausgeben(wert); }, std::move(text)};
}

// The expected texts are the same in both locales: a point and no grouping, even where German
// writes 1.234.567. 0.1f has to give "0.1"; widened to double first it would come out as
// 0.10000000149011612. A signed char prints as a number, a char as a character.
INSTANTIATE_TEST_SUITE_P(
    EinUndAusgabe, Ausgaben,
    testing::Combine(
        gebiete,
        testing::Values(ausgabe("FormatCharactersStay", "100% %d %s\n"s, "100% %d %s\n"),
                        ausgabe("BytesOfAnyValue", "a\0b\x80\xFF\r\n"s, "a\0b\x80\xFF\r\n"s),
                        ausgabe("CString", "ohne Zeilenende", "ohne Zeilenende"),
                        ausgabe("NullCString", static_cast<const char*>(nullptr), ""), ausgabe("EmptyText", ""s, ""),
                        ausgabe("StringView", std::string_view("ab\0c", 4), "ab\0c"s), ausgabe("Char", 'x', "x"),
                        ausgabe("True", true, "true"), ausgabe("False", false, "false"), ausgabe("Int", 42, "42"),
                        ausgabe("NegativeInt", -7, "-7"),
                        ausgabe("SignedCharIsANumber", static_cast<signed char>(-5), "-5"),
                        ausgabe("Int64Min", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"),
                        ausgabe("UInt64Max", std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"),
                        ausgabe("ThousandsUngrouped", 1234567, "1234567"), ausgabe("Double", 1234567.25, "1234567.25"),
                        ausgabe("DoubleShortest", 0.1, "0.1"), ausgabe("FloatShortest", 0.1f, "0.1"),
                        ausgabe("DoubleThird", 1.0 / 3, "0.3333333333333333"), ausgabe("FloatLarge", 1e20f, "1e+20"),
                        ausgabe("FloatMax", std::numeric_limits<float>::max(), "3.4028235e+38"),
                        ausgabe("DoubleSmall", 1e-7, "1e-07"), ausgabe("NegativeZero", -0.0, "-0"),
                        ausgabe("WholeDouble", 2.0, "2"), ausgabe("LongDouble", 0.5L, "0.5"),
                        ausgabe("Infinity", std::numeric_limits<double>::infinity(), "inf"),
                        ausgabe("NaN", std::numeric_limits<double>::quiet_NaN(), "nan"))),
    [](const auto& info) { return std::string(std::get<0>(info.param).kurz) + "_" + std::get<1>(info.param).name; });

// What Ausgeben writes of a float, LeseFloat reads back bit for bit.
using Rueckwege = ImGebiet<float>;

TEST_P(Rueckwege, FloatReadsBackAsWritten) {
  // The float is copied into the callback. The text gets no line end here, because ausEinerZeile
  // adds one.
  const std::string text = geschrieben([wert = fall()](EinUndAusgabe& eua) { eua.Ausgeben(wert); });
  const float gelesen = ausEinerZeile(text, [](EinUndAusgabe& eua) { return eua.LeseFloat(); });
  EXPECT_EQ(std::bit_cast<std::uint32_t>(gelesen), std::bit_cast<std::uint32_t>(fall())) << text;
}

// Besides ordinary values the list holds the edges: negative zero, the largest float, the smallest
// normal one and the smallest subnormal one. The last must be read back and not refused as too
// small, as 1e-50 is.
INSTANTIATE_TEST_SUITE_P(EinUndAusgabe, Rueckwege,
                         testing::Combine(gebiete, testing::Values(0.1f, 1.0f / 3, 1e20f, -1.25e-7f, 16777216.0f,
                                                                   123456.79f, -0.0f, std::numeric_limits<float>::max(),
                                                                   std::numeric_limits<float>::min(),
                                                                   std::numeric_limits<float>::denorm_min())),
                         gebietUndNummer<Rueckwege::ParamType>);

TEST(EinUndAusgabe, HandsOverLargeOutputBeforeReturning) {
  // 1 MiB is far more than a pipe usually holds, so Ausgeben has to go on after partial writes
  // until everything is handed over.
  std::string gross(1 << 20, '\0');
  // 251 is a prime, so the pattern does not line up with blocks whose size is a power of two; a
  // lost or repeated block would show.
  for (std::size_t i = 0; i < gross.size(); ++i) gross[i] = static_cast<char>(i % 251);
  Rohr rohr;
  std::string angekommen;
  // Has to run before Ausgeben starts: with no reader the pipe would fill up and the write would
  // wait forever.
  std::thread leser([&] { angekommen = LeseAlles(rohr.Lesen()); });
  auto eua = New(0, rohr.Schreiben());
  eua.Ausgeben(gross);
  // Gives leser its end of input; without it the join below would never return.
  rohr.SchreibendeSchliessen();
  // angekommen belongs to the other thread until the join, so it may not be looked at earlier.
  leser.join();
  EXPECT_EQ(angekommen, gross);
}

// --- defaults -----------------------------------------------------------------------

TEST(EinUndAusgabe, UsesStandardInputAndOutputByDefault) {
  GefuelltesRohr eingabe("von stdin\n");
  Rohr ausgabe;
  std::string gelesen;
  {
    Umgeleitet ein(0, eingabe.Lesen());
    Umgeleitet aus(1, ausgabe.Schreiben());
    auto eua = New();
    // Only stored here and compared after the block, because a failure message printed now would
    // go into the redirected standard output.
    gelesen = eua.LeseString();
    eua.Ausgeben("nach stdout\n");
  }
  // The block above has to be over first: as long as descriptor 1 still led to this pipe, closing
  // this end would not bring the end that LeseAlles waits for.
  ausgabe.SchreibendeSchliessen();
  EXPECT_EQ(gelesen, "von stdin");
  EXPECT_EQ(LeseAlles(ausgabe.Lesen()), "nach stdout\n");
}

}  // namespace
}  // namespace einUndAusgabe::test
