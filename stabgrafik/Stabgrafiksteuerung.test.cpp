#include "stabgrafik/Stabgrafiksteuerung.h"

#include "einUndAusgabe/EinUndAusgabe.testhilfe.h"
#include "einUndAusgabe/Terminal.testhilfe.h"
#include "stabgrafik/Aufzeichnungsbrett.testhilfe.h"
#include "stabgrafik/Stabgrafik.testhilfe.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace stabgrafik {
namespace {

using test::Aufzeichnungsbrett;
using test::Balken;
using test::balken;
using test::Flaechenbrett;

// A scripted console: the input waits in a pipe whose writing end is already
// closed, so that reading past it meets end of input; the output collects in
// an unnamed temporary file.
class Konsole {
public:
  // The member initializers have run before this body, so aus is already open or null here.
  // Closing the writing end is what turns the end of the script into end of input; left open, a
  // read past the script would block forever.
  explicit Konsole(std::string_view eingabe) {
    int enden[2];
    if (::pipe(enden) != 0) throw std::runtime_error("pipe");
    lesen = enden[0];
    // Scripts are far below a pipe's capacity, so this write never blocks.
    if (::write(enden[1], eingabe.data(), eingabe.size()) != static_cast<ssize_t>(eingabe.size()))
      throw std::runtime_error("write");
    ::close(enden[1]);
    if (aus == nullptr) throw std::runtime_error("tmpfile");
  }
  // The destructor closes the descriptor and the file, so a copy would close both a second time.
  Konsole(const Konsole&) = delete;
  Konsole& operator=(const Konsole&) = delete;
  ~Konsole() {
    ::close(lesen);
    std::fclose(aus);
  }

  // The reader works on this object's descriptors, so the Konsole is declared before the
  // controller and destroyed after it.
  einUndAusgabe::EinUndAusgabe io() const { return einUndAusgabe::New(lesen, ::fileno(aus)); }

  std::string ausgabe() const {  // everything written so far
    std::string alles;
    char stueck[4096];
    ssize_t n;
    // pread takes its own offset and leaves the file position alone, so output written after a
    // call still lands at the end. A return of 0 marks the end of the file.
    for (off_t stelle = 0; (n = ::pread(::fileno(aus), stueck, sizeof stueck, stelle)) > 0; stelle += n)
      alles.append(stueck, static_cast<std::size_t>(n));
    return alles;
  }

private:
  int lesen = -1;
  std::FILE* aus = std::tmpfile();
};

// The expected counts follow the number of bars: none gives 0 figures, one gives 5, two give 8 and
// three give 11. A count therefore tells how many bars a redraw showed.
std::vector<std::size_t> figurenJeBild(const Aufzeichnungsbrett& ib) {
  std::vector<std::size_t> anzahlen;
  for (const auto& bild : ib.bilder()) anzahlen.push_back(bild.size());
  return anzahlen;
}

// The dialog's texts, to spell out the expected output of the sessions below.
const std::string M = "0 - Programm beenden\n1 - Saeule hinzufuegen\n2 - Saeule loeschen\n";
const std::string T = "neuer Titel: ";
const std::string W = "Wert: ";
const std::string L = "zu loeschender Titel: ";

TEST(StabgrafiksteuerungDialog, ScriptedSessionWritesOnlyMenuAndPrompts) {
  Konsole konsole("1\nAlpha\n10\n2\nnix\n3\n\n 1\n1\nB\nx\n0\n");
  Aufzeichnungsbrett ib;
  auto steuerung = NewStabgrafiksteuerung(ib, konsole.io());
  steuerung.dialog();

  EXPECT_EQ(konsole.ausgabe(),
            "0 - Programm beenden\n1 - Saeule hinzufuegen\n2 - Saeule loeschen\n"
            "neuer Titel: Wert: "
            "0 - Programm beenden\n1 - Saeule hinzufuegen\n2 - Saeule loeschen\n"
            "zu loeschender Titel: "
            "0 - Programm beenden\n1 - Saeule hinzufuegen\n2 - Saeule loeschen\n"
            "0 - Programm beenden\n1 - Saeule hinzufuegen\n2 - Saeule loeschen\n"
            "0 - Programm beenden\n1 - Saeule hinzufuegen\n2 - Saeule loeschen\n"
            "0 - Programm beenden\n1 - Saeule hinzufuegen\n2 - Saeule loeschen\n"
            "neuer Titel: Wert: "
            "0 - Programm beenden\n1 - Saeule hinzufuegen\n2 - Saeule loeschen\n");
  EXPECT_EQ(balken(steuerung.sd), (std::vector<Balken>{{"Alpha", 10}, {"B", -1}}));
  // All input was there: the pictures in between would have been replaced at once.
  EXPECT_EQ(figurenJeBild(ib), (std::vector<std::size_t>{8}));
}

// The chart as a fresh redraw shows it.
std::vector<std::vector<std::string>> frischGezeichnet(const Stabgrafik& sd) {
  Aufzeichnungsbrett frisch;
  sd.zeichnen(frisch);
  return frisch.bilder();
}

struct Sitzung {
  const char* name;
  std::string eingabe;
  std::string ausgabe;
  std::vector<Balken> balken;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Sitzung's namespace;
// failures then show the row's name.
void PrintTo(const Sitzung& s, std::ostream* os) { *os << s.name; }

class StabgrafiksteuerungSitzung : public testing::TestWithParam<Sitzung> {};

// The whole input waits in the pipe: only the last picture is drawn, and it
// is the chart's.
TEST_P(StabgrafiksteuerungSitzung, EndsWithTheChartDrawnOnce) {
  const Sitzung& s = GetParam();
  Konsole konsole(s.eingabe);
  Aufzeichnungsbrett ib;
  auto steuerung = NewStabgrafiksteuerung(ib, konsole.io());
  steuerung.dialog();

  EXPECT_EQ(konsole.ausgabe(), s.ausgabe);
  EXPECT_EQ(balken(steuerung.sd), s.balken);
  EXPECT_EQ(ib.bilder(), frischGezeichnet(steuerung.sd));
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, StabgrafiksteuerungSitzung,
    testing::Values(Sitzung{"AddsBar", "1\nAlpha\n10\n0\n", M + T + W + M, {{"Alpha", 10}}},
                    Sitzung{"UnparsableValueIsMinusOne", "1\nB\nx\n0\n", M + T + W + M, {{"B", -1}}},
                    Sitzung{"EmptyTitle", "1\n\n5\n0\n", M + T + W + M, {{"", 5}}},
                    Sitzung{"TitleKeptAsRead", "1\n  a b \n7\n0\n", M + T + W + M, {{"  a b ", 7}}},
                    Sitzung{"DeletesFirstMatch",
                            "1\nA\n1\n1\nB\n2\n1\nA\n3\n2\nA\n0\n",
                            M + T + W + M + T + W + M + T + W + M + L + M,
                            {{"B", 2}, {"A", 3}}},
                    Sitzung{"DeleteAbsentTitle", "1\nA\n1\n2\nnix\n0\n", M + T + W + M + L + M, {{"A", 1}}},
                    Sitzung{"UnknownNumber", "3\n0\n", M + M, {}}, Sitzung{"EmptyChoice", "\n0\n", M + M, {}},
                    Sitzung{"ChoiceWithBlank", " 1\n0\n", M + M, {}}, Sitzung{"ZeroEndsAtOnce", "0\n1\nA\n1\n", M, {}},
                    Sitzung{"NoInput", "", M, {}}, Sitzung{"EndWithoutZero", "1\nA\n1\n", M + T + W + M, {{"A", 1}}},
                    Sitzung{"ValueLineWithoutLineFeed", "1\nA\n12", M + T + W + M, {{"A", 12}}},
                    // A bar or deletion cut off by the end of input is dropped.
                    Sitzung{"EndBeforeTitle", "1\n", M + T, {}}, Sitzung{"EndBeforeValue", "1\nA\n", M + T + W, {}},
                    Sitzung{"EndBeforeDeleteTitle", "1\n\n1\n2\n", M + T + W + M + L, {{"", 1}}}),
    [](const testing::TestParamInfo<Sitzung>& info) { return info.param.name; });

TEST(StabgrafiksteuerungDialog, ReadsNothingAfterZero) {
  Konsole konsole("0\nrest\n");
  Aufzeichnungsbrett ib;
  auto steuerung = NewStabgrafiksteuerung(ib, konsole.io());
  steuerung.dialog();

  // The line after 0 is still there for the controller's own reader, so the dialog did not consume
  // it.
  EXPECT_EQ(steuerung.io.LeseString(), "rest");
  EXPECT_EQ(konsole.ausgabe(), M);
}

// Ctrl+D at a terminal ends the input once, not for good: as a menu choice it
// does nothing, as a title it is an empty one, and the dialog goes on.
TEST(StabgrafiksteuerungDialog, AtATerminalCtrlDIsAnEmptyLine) {
  einUndAusgabe::test::Terminal terminal;
  std::FILE* aus = std::tmpfile();
  ASSERT_NE(aus, nullptr);
  Aufzeichnungsbrett ib;
  auto steuerung = NewStabgrafiksteuerung(ib, einUndAusgabe::New(terminal.Programmseite(), ::fileno(aus)));
  terminal.Tippen(
      "1\nA\n5\n\x04"
      "1\n\x04"
      "7\n0\n");
  steuerung.dialog();

  std::string ausgabe(4096, '\0');
  ausgabe.resize(static_cast<std::size_t>(::pread(::fileno(aus), ausgabe.data(), ausgabe.size(), 0)));
  std::fclose(aus);
  EXPECT_EQ(ausgabe, M + T + W + M + M + T + W + M);
  EXPECT_EQ(balken(steuerung.sd), (std::vector<Balken>{{"A", 5}, {"", 7}}));
  EXPECT_EQ(figurenJeBild(ib), (std::vector<std::size_t>{8}));  // all typed ahead
}

TEST(StabgrafiksteuerungDialog, DrawsOntoTheRealSurface) {
  Konsole konsole("1\nA\n10\n1\nB\n20\n");
  const std::shared_ptr<zeichenpult::Malflaeche> mal = zeichenpult::NewMalflaeche();
  Flaechenbrett brett(*mal);
  auto steuerung = NewStabgrafiksteuerung(brett, konsole.io());
  steuerung.dialog();

  const std::shared_ptr<zeichenpult::Malflaeche> vergleich = zeichenpult::NewMalflaeche();
  Flaechenbrett vergleichsbrett(*vergleich);
  steuerung.sd.zeichnen(vergleichsbrett);
  EXPECT_EQ(mal->GetObjekte().size(), 8u);
  EXPECT_TRUE(mal->GetMatrix().Punkte == vergleich->GetMatrix().Punkte);
}

// More input than one read of the reader's buffer takes, all of it waiting:
// still one picture, the last.
TEST(StabgrafiksteuerungDialog, ManyBarsAtOnceDrawOnlyTheLastPicture) {
  std::string eingabe;
  for (int i = 0; i < 1000; ++i) eingabe += "1\nS" + std::to_string(i) + "\n" + std::to_string(i % 97) + "\n";
  Konsole konsole(eingabe);
  Aufzeichnungsbrett ib;
  auto steuerung = NewStabgrafiksteuerung(ib, konsole.io());
  steuerung.dialog();

  EXPECT_EQ(steuerung.sd.GetSaeulen().size(), 1000u);
  EXPECT_EQ(figurenJeBild(ib), (std::vector<std::size_t>{2 + 3 * 1000}));
}

// The recording board for a dialog on a thread of its own, read by the test
// between the dialog's steps.
class GeteiltesBrett {
public:
  void Abwischen() {
    const std::lock_guard sperre(m);
    ib.Abwischen();
  }
  void NeuesRechteck(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h) {
    const std::lock_guard sperre(m);
    ib.NeuesRechteck(x, y, b, h);
  }
  void NeuerText(std::int64_t x, std::int64_t y, std::string s) {
    const std::lock_guard sperre(m);
    ib.NeuerText(x, y, std::move(s));
  }
  std::vector<std::size_t> figurenJeBild() const {
    const std::lock_guard sperre(m);
    return stabgrafik::figurenJeBild(ib);
  }

private:
  mutable std::mutex m;
  Aufzeichnungsbrett ib;
};

// The user's side of a dialog answered step by step: a terminal, or a pipe
// whose writer stays.
class Gegenueber {
public:
  explicit Gegenueber(bool amTerminal) {
    if (amTerminal)
      terminal.emplace();
    else
      rohr.emplace();
  }
  int Programmseite() const { return terminal ? terminal->Programmseite() : rohr->Lesen(); }
  void Schreiben(std::string_view text) {
    if (terminal)
      terminal->Tippen(text);
    else
      einUndAusgabe::test::SchreibeAlles(rohr->Schreiben(), text);
  }
  void Beenden() {  // input ends for good
    if (terminal)
      terminal->Auflegen();
    else
      rohr->SchreibendeSchliessen();
  }

private:
  std::optional<einUndAusgabe::test::Terminal> terminal;
  std::optional<einUndAusgabe::test::Rohr> rohr;
};

class StabgrafiksteuerungSchritte : public testing::TestWithParam<bool> {};

// Each step's input arrives once the dialog has asked for it: before the
// next prompt the board shows the chart of every pass that ended, also when
// a step brings a pass and a half.
TEST_P(StabgrafiksteuerungSchritte, ShowsEachPassBeforeAskingOn) {
  struct Schritt {
    std::string eingabe;
    std::string ausgabe;               // the whole output once the dialog waits again
    std::vector<std::size_t> figuren;  // per picture drawn by then
  };
  const std::vector<Schritt> schritte{
      {"1\nA\n5\n", M + T + W + M, {5}},
      {"1\nB\n-3\n", T + W + M, {5, 8}},
      {"2\nA\n", L + M, {5, 8, 5}},
      {"3\n", M, {5, 8, 5, 5}},
      {"1\nC\n1\n1\nD\n", T + W + M + T + W, {5, 8, 5, 5, 8}},
      {"2\n", M, {5, 8, 5, 5, 8, 11}},
  };
  Gegenueber gegenueber(GetParam());
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> aus(std::tmpfile(), &std::fclose);
  ASSERT_NE(aus, nullptr);
  GeteiltesBrett ib;
  auto steuerung = NewStabgrafiksteuerung(ib, einUndAusgabe::New(gegenueber.Programmseite(), ::fileno(aus.get())));
  std::thread dialog([&] { steuerung.dialog(); });
  struct Ende {  // a failed step still ends the dialog's thread
    Gegenueber& gegenueber;
    std::thread& dialog;
    ~Ende() {
      gegenueber.Beenden();
      if (dialog.joinable()) dialog.join();
    }
  } ende{gegenueber, dialog};
  const auto ausgabe = [&aus] {
    std::string alles(4096, '\0');
    alles.resize(
        static_cast<std::size_t>(std::max<ssize_t>(0, ::pread(::fileno(aus.get()), alles.data(), alles.size(), 0))));
    return alles;
  };

  std::string bisher;
  for (const Schritt& schritt : schritte) {
    gegenueber.Schreiben(schritt.eingabe);
    bisher += schritt.ausgabe;
    for (auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         ausgabe() != bisher && std::chrono::steady_clock::now() < frist;)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(ausgabe(), bisher) << "after " << testing::PrintToString(schritt.eingabe);
    EXPECT_EQ(ib.figurenJeBild(), schritt.figuren) << "after " << testing::PrintToString(schritt.eingabe);
  }
  gegenueber.Schreiben("0\n");
  dialog.join();
  EXPECT_EQ(ib.figurenJeBild(), (std::vector<std::size_t>{5, 8, 5, 5, 8, 11, 11}));
}

INSTANTIATE_TEST_SUITE_P(Eingabe, StabgrafiksteuerungSchritte, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Terminal" : "Pipe"; });

}  // namespace
}  // namespace stabgrafik
