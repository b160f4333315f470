/*
 * Checks that the events of a session become script lines with the waits between them, at three
 * depths. The table cases call the recording directly on a clock the test sets. The Haken tests
 * send pointer, key, wheel and zoom events through the surface that holds the recording, and the
 * last tests write to real files in a temporary folder. The recording is given its clock and its
 * output as functions, which lets a test replace time and file. Texts are compared whole, so a
 * surplus line fails as a missing one does.
 */
#include "zeichenpult/intern/Aufnahme.h"

#include "zeichenpult/intern/Malflaeche.h"
#include "zeichenpult/intern/Probefenster.testhilfe.h"
#include "zeichenpult/intern/Zeigergeste.h"
#include "zeichenpult/intern/Zoomregler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace zeichenpult {
namespace {

// A recording into a text, on a clock the test sets.
struct Mitschrift {
  std::int64_t jetzt = 0;
  std::string text;
  // Both functions capture this, so a Mitschrift must stay where it was made: in a copy they would
  // still use the first object's clock and text. Those two are declared above and so exist before
  // the recording does.
  Aufnahme aufnahme{[this] { return jetzt; }, [this](std::string_view zeile) { text += zeile; }};
};

// At time `ms`, one call of the recording.
struct Schritt {
  // A reading of the clock, not a delay: steps at 40 and 140 leave "warten 100".
  std::int64_t ms;
  std::function<void(Aufnahme&)> tun;
};

struct Fall {
  const char* name;
  std::vector<Schritt> schritte;
  const char* erwartet;
};

// gtest prints a parameter with this. The suite below has no name generator, so its test names end
// in an index and this text tells which case failed.
std::ostream& operator<<(std::ostream& aus, const Fall& f) { return aus << f.name; }

class Zeilen : public testing::TestWithParam<Fall> {};

TEST_P(Zeilen, AreTheScriptsLines) {
  Mitschrift m;
  for (const Schritt& s : GetParam().schritte) {
    // The clock moves before the call, so the wait written reaches up to this step's own time.
    m.jetzt = s.ms;
    s.tun(m.aufnahme);
  }
  EXPECT_EQ(m.text, GetParam().erwartet);
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Toward zero means -0.5 and -1.5 leave 0 and -1, where rounding down would give -1 and -2. In the
// range case 1e12 is held at 2147483647, the largest 32-bit int, and NaN becomes 0. A drag of 0
// steps is written with 1, but a wheel turn of 0 leaves no line. In noWaitBackwards the reading 49
// does not set the clock back: the next wait is 60 - 50 = 10, not 11.
INSTANTIATE_TEST_SUITE_P(Faelle, Zeilen, testing::Values(
  Fall{"tapAfterTheWaitSinceTheStart", {{1234, [](Aufnahme& a) { a.tippen(10, 20); }}}, "warten 1234\ntippen 10 20\n"},
  Fall{"atTimeZeroNoWait", {{0, [](Aufnahme& a) { a.tippen(0, 0); }}}, "tippen 0 0\n"},
  // A fraction goes toward zero, also outside the surface's left edge.
  Fall{"fractionsTowardZero", {{5, [](Aufnahme& a) { a.ziehen(10.9, 20.5, -0.5, -1.5, 3); }}},
       "warten 5\nziehen 10 20 0 -1 3\n"},
  Fall{"positionsHeldInRange", {{0, [](Aufnahme& a) { a.tippen(1e12, nan); }}}, "tippen 2147483647 0\n"},
  Fall{"dragOfAtLeastOneStep", {{0, [](Aufnahme& a) { a.ziehen(1, 2, 3, 4, 0); }}}, "ziehen 1 2 3 4 1\n"},
  Fall{"eventsOfOneMillisecondShareTheirWait",
       {{40, [](Aufnahme& a) { a.halten("LeftShift"); }}, {40, [](Aufnahme& a) { a.halten("A"); }},
        {140, [](Aufnahme& a) { a.loslassen("A"); }}, {141, [](Aufnahme& a) { a.taste("Escape"); }}},
       "warten 40\nhalten LeftShift\nhalten A\nwarten 100\nloslassen A\nwarten 1\ntaste Escape\n"},
  Fall{"wheelWhereThePointerWasLast",
       {{0, [](Aufnahme& a) { a.zeiger(33.7, 44.2); }}, {10, [](Aufnahme& a) { a.rad(1); }},
        {20, [](Aufnahme& a) { a.rad(-1); }}},
       "warten 10\nrad 1 33 44\nwarten 10\nrad -1 33 44\n"},
  Fall{"wheelBeforeAnyPointer", {{0, [](Aufnahme& a) { a.rad(2); }}, {0, [](Aufnahme& a) { a.rad(0); }}},
       "rad 2 0 0\n"},
  Fall{"zoomTextsAsCommitted",
       {{10, [](Aufnahme& a) { a.zoom("2.5"); }}, {20, [](Aufnahme& a) { a.zoom("plus"); }},
        {30, [](Aufnahme& a) { a.zoom("1,5"); }}},
       "warten 10\nzoom 2.5\nwarten 10\nzoom plus\nwarten 10\nzoom 1,5\n"},
  // Texts the field refuses and the script cannot carry: their wait goes
  // to the next event.
  Fall{"zoomTextsLeftOut",
       {{10, [](Aufnahme& a) { a.zoom(""); }}, {20, [](Aufnahme& a) { a.zoom("1 5"); }},
        {30, [](Aufnahme& a) { a.zoom("2#3"); }}, {40, [](Aufnahme& a) { a.zoom("2\n"); }},
        {50, [](Aufnahme& a) { a.zoom(" 2"); }}, {60, [](Aufnahme& a) { a.tippen(1, 1); }}},
       "warten 60\ntippen 1 1\n"},
  Fall{"endWaitsForTheRest", {{10, [](Aufnahme& a) { a.taste("A"); }}, {2510, [](Aufnahme& a) { a.ende(); }}},
       "warten 10\ntaste A\nwarten 2500\n"},
  Fall{"endRightAfterAnEvent", {{10, [](Aufnahme& a) { a.taste("A"); }}, {10, [](Aufnahme& a) { a.ende(); }}},
       "warten 10\ntaste A\n"},
  // A clock read late by one thread never makes a wait negative.
  Fall{"noWaitBackwards", {{50, [](Aufnahme& a) { a.taste("A"); }}, {49, [](Aufnahme& a) { a.taste("B"); }},
                           {60, [](Aufnahme& a) { a.taste("C"); }}},
       "warten 50\ntaste A\ntaste B\nwarten 10\ntaste C\n"}
));

// The window layer's events as they enter the model, from zoom 1 on a 400 x
// 500 surface, and the lines they leave.
class Haken : public testing::Test {
protected:
  Haken() {
    mal->SetzeAufnahme(aufnahme);
    zoom.SetzeFenster(&fenster);
  }
  static Zeigerlage bei(double x, double y) { return {x, y, 400, 500}; }

  // The order of these members matters: clock and text come before the recording that captures
  // them, and mal before zoom and geste, which are built from it.
  std::int64_t jetzt = 0;
  std::string text;
  std::shared_ptr<Aufnahme> aufnahme =
      std::make_shared<Aufnahme>([this] { return jetzt; }, [this](std::string_view zeile) { text += zeile; });
  std::shared_ptr<Malflaeche> mal = NewMalflaeche();
  Zoomregler zoom{mal};
  test::Probefenster fenster;
  Zeigergeste geste{*mal};
};

TEST_F(Haken, PointerGesturesAsTapsAndDrags) {
  geste.bewegen(0, bei(5, 6));
  jetzt = 100;
  geste.druecken(KnopfLinks, KnopfLinks, bei(10.5, 20), false);
  geste.loslassen(KnopfLinks, KeinKnopf, bei(10.5, 20));
  jetzt = 200;
  geste.druecken(KnopfLinks, KnopfLinks, bei(100, 100), false);
  // Five moves of 50 ms take the clock from 200 to 450. The drag becomes one line at its release,
  // so its wait is 450 - 100 = 350, and the 5 at its end counts the moves.
  for (int i = 1; i <= 5; ++i) {
    jetzt += 50;
    geste.bewegen(KnopfLinks, bei(100 + 10 * i, 100));
  }
  geste.loslassen(KnopfLinks, KeinKnopf, bei(150, 100));
  // A right-button drag out of the surface, then taps that are none.
  jetzt = 600;
  geste.druecken(KnopfRechts, KnopfRechts, bei(50, 50), false);
  geste.bewegen(KnopfRechts, bei(50, 40));
  geste.bewegen(KnopfRechts, bei(50, -30));
  geste.loslassen(KnopfRechts, KeinKnopf, bei(50, -30));
  // This release at y = 500 is one row below a surface 500 high, and the right button makes no
  // tap, so neither pair leaves a line.
  geste.druecken(KnopfLinks, KnopfLinks, bei(10, 20), false);
  geste.loslassen(KnopfLinks, KeinKnopf, bei(10, 500));
  geste.druecken(KnopfRechts, KnopfRechts, bei(10, 20), false);
  geste.loslassen(KnopfRechts, KeinKnopf, bei(10, 20));
  EXPECT_EQ(text,
            "warten 100\ntippen 10 20\n"
            "warten 350\nziehen 100 100 150 100 5\n"
            "warten 150\nziehen 50 50 50 -30 2\n");
}

// A held key takes two lines, so the script keeps how long it was down: 90 - 10 = 80.
TEST_F(Haken, KeysAsPressesAndReleases) {
  jetzt = 10;
  mal->KeyDown({"Left"});
  jetzt = 90;
  mal->KeyUp({"Left"});
  jetzt = 95;
  mal->taste({"A"});  // the typed-key hook: no release follows
  EXPECT_EQ(text, "warten 10\nhalten Left\nwarten 80\nloslassen Left\nwarten 5\ntaste A\n");
}

// The wheel's steps reach the zoom rules too, as "plus" and "minus": they
// are wheel lines, never zoom texts as well.
TEST_F(Haken, WheelAndTypedZoomApart) {
  // Leaves no line itself, but gives both wheel lines their position 120 130.
  geste.bewegen(0, bei(120, 130));
  jetzt = 10;
  // The sign turns round: a scroll of -120 is written as rad 1, one of +120 as rad -1.
  mal->Scrolled({0, -120});
  jetzt = 20;
  mal->Scrolled({0, 120});
  jetzt = 30;
  zoom.aendern("2.25");
  EXPECT_EQ(text, "warten 10\nrad 1 120 130\nwarten 10\nrad -1 120 130\nwarten 10\nzoom 2.25\n");
  // The line above keeps the text as typed, 2.25, while the zoom in force is 2.2.
  EXPECT_FLOAT_EQ(zoom.GetZoom(), 2.2f);
}

TEST_F(Haken, NothingWithoutARecording) {
  // The fixture has set a recording, and null takes it off again. The events still act without
  // one: the zoom reaches 2.
  mal->SetzeAufnahme(nullptr);
  geste.druecken(KnopfLinks, KnopfLinks, bei(10, 20), false);
  geste.loslassen(KnopfLinks, KeinKnopf, bei(10, 20));
  mal->KeyDown({"A"});
  mal->Scrolled({0, 1});
  zoom.aendern("2");
  EXPECT_EQ(text, "");
  EXPECT_FLOAT_EQ(zoom.GetZoom(), 2.0f);
}

class Aufnahmedatei : public testing::Test {
protected:
  ~Aufnahmedatei() override { std::filesystem::remove_all(ordner); }
  static std::string lesen(const std::filesystem::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
  }
  // Named after the running test, so tests of this fixture do not share a folder. What an aborted
  // run left behind is removed first.
  std::filesystem::path ordner = [] {
    auto o = std::filesystem::temp_directory_path() /
             ("aufnahme-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(o);
    std::filesystem::create_directories(o);
    return o;
  }();
};

// A session killed before its end keeps every line written: each is on disk
// as soon as it is written, with no close of the file.
TEST_F(Aufnahmedatei, ReplacesTheFileAndKeepsEachLineAtOnce) {
  const auto pfad = ordner / "sitzung.txt";
  // The unnamed stream closes at the end of this statement, so the old lines are on disk before
  // the file is opened again.
  std::ofstream(pfad) << "tippen 1 1\ntippen 2 2\ntippen 3 3\n";
  std::string grund;
  const Aufnahme::Ausgabe ausgabe = aufnahmedatei(pfad.string(), grund);
  ASSERT_TRUE(ausgabe) << grund;
  // Opening alone empties the file, before a first line comes.
  EXPECT_EQ(lesen(pfad), "");
  ausgabe("warten 5\n");
  EXPECT_EQ(lesen(pfad), "warten 5\n");
  ausgabe("taste A\n");
  EXPECT_EQ(lesen(pfad), "warten 5\ntaste A\n");
}

TEST_F(Aufnahmedatei, RefusesWhatIsNoFile) {
  // A folder in the file's place and a path through a missing folder: both must give an empty
  // function and a reason.
  for (const auto& pfad : {ordner, ordner / "fehlt" / "sitzung.txt"}) {
    std::string grund;
    EXPECT_FALSE(aufnahmedatei(pfad.string(), grund)) << pfad;
    EXPECT_FALSE(grund.empty()) << pfad;
  }
  // The refused path still has to be a folder afterwards, not replaced by a file.
  EXPECT_TRUE(std::filesystem::is_directory(ordner));
}

}  // namespace
}  // namespace zeichenpult
