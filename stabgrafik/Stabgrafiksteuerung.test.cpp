#include "stabgrafik/Stabgrafiksteuerung.h"

#include "einUndAusgabe/Terminal.testhilfe.h"
#include "stabgrafik/Aufzeichnungsbrett.testhilfe.h"
#include "stabgrafik/Stabgrafik.testhilfe.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <stdexcept>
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
  Konsole(const Konsole&) = delete;
  Konsole& operator=(const Konsole&) = delete;
  ~Konsole() {
    ::close(lesen);
    std::fclose(aus);
  }

  einUndAusgabe::EinUndAusgabe io() const { return einUndAusgabe::New(lesen, ::fileno(aus)); }

  std::string ausgabe() const {  // everything written so far
    std::string alles;
    char stueck[4096];
    ssize_t n;
    for (off_t stelle = 0; (n = ::pread(::fileno(aus), stueck, sizeof stueck, stelle)) > 0; stelle += n)
      alles.append(stueck, static_cast<std::size_t>(n));
    return alles;
  }

private:
  int lesen = -1;
  std::FILE* aus = std::tmpfile();
};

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
  // One redraw per pass, each showing the chart as that pass left it.
  EXPECT_EQ(figurenJeBild(ib), (std::vector<std::size_t>{5, 5, 5, 5, 5, 8, 8}));
}

struct Sitzung {
  const char* name;
  std::string eingabe;
  std::string ausgabe;
  std::vector<Balken> balken;
  std::vector<std::size_t> figurenJeBild;  // one entry per redraw
};

void PrintTo(const Sitzung& s, std::ostream* os) { *os << s.name; }

class StabgrafiksteuerungSitzung : public testing::TestWithParam<Sitzung> {};

TEST_P(StabgrafiksteuerungSitzung, EndsWithTheChartRedrawn) {
  const Sitzung& s = GetParam();
  Konsole konsole(s.eingabe);
  Aufzeichnungsbrett ib;
  auto steuerung = NewStabgrafiksteuerung(ib, konsole.io());
  steuerung.dialog();

  EXPECT_EQ(konsole.ausgabe(), s.ausgabe);
  EXPECT_EQ(balken(steuerung.sd), s.balken);
  EXPECT_EQ(figurenJeBild(ib), s.figurenJeBild);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, StabgrafiksteuerungSitzung,
    testing::Values(
        Sitzung{"AddsBar", "1\nAlpha\n10\n0\n", M + T + W + M, {{"Alpha", 10}}, {5, 5}},
        Sitzung{"UnparsableValueIsMinusOne", "1\nB\nx\n0\n", M + T + W + M, {{"B", -1}}, {5, 5}},
        Sitzung{"EmptyTitle", "1\n\n5\n0\n", M + T + W + M, {{"", 5}}, {5, 5}},
        Sitzung{"TitleKeptAsRead", "1\n  a b \n7\n0\n", M + T + W + M, {{"  a b ", 7}}, {5, 5}},
        Sitzung{"DeletesFirstMatch",
                "1\nA\n1\n1\nB\n2\n1\nA\n3\n2\nA\n0\n",
                M + T + W + M + T + W + M + T + W + M + L + M,
                {{"B", 2}, {"A", 3}},
                {5, 8, 11, 8, 8}},
        Sitzung{"DeleteAbsentTitle", "1\nA\n1\n2\nnix\n0\n", M + T + W + M + L + M, {{"A", 1}}, {5, 5, 5}},
        Sitzung{"UnknownNumber", "3\n0\n", M + M, {}, {0, 0}}, Sitzung{"EmptyChoice", "\n0\n", M + M, {}, {0, 0}},
        Sitzung{"ChoiceWithBlank", " 1\n0\n", M + M, {}, {0, 0}}, Sitzung{"ZeroEndsAtOnce", "0\n1\nA\n1\n", M, {}, {0}},
        Sitzung{"NoInput", "", M, {}, {0}}, Sitzung{"EndWithoutZero", "1\nA\n1\n", M + T + W + M, {{"A", 1}}, {5, 5}},
        Sitzung{"ValueLineWithoutLineFeed", "1\nA\n12", M + T + W + M, {{"A", 12}}, {5, 5}},
        // A bar or deletion cut off by the end of input is dropped.
        Sitzung{"EndBeforeTitle", "1\n", M + T, {}, {0}}, Sitzung{"EndBeforeValue", "1\nA\n", M + T + W, {}, {0}},
        Sitzung{"EndBeforeDeleteTitle", "1\n\n1\n2\n", M + T + W + M + L, {{"", 1}}, {5, 5}}),
    [](const testing::TestParamInfo<Sitzung>& info) { return info.param.name; });

TEST(StabgrafiksteuerungDialog, ReadsNothingAfterZero) {
  Konsole konsole("0\nrest\n");
  Aufzeichnungsbrett ib;
  auto steuerung = NewStabgrafiksteuerung(ib, konsole.io());
  steuerung.dialog();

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
  EXPECT_EQ(figurenJeBild(ib), (std::vector<std::size_t>{5, 5, 8, 8}));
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

}  // namespace
}  // namespace stabgrafik
