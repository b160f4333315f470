#include "zeichenpult/intern/eingabe/Aufnahme.h"

#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/intern/fenster/Probefenster.testhilfe.h"
#include "zeichenpult/intern/eingabe/Zeigergeste.h"
#include "zeichenpult/intern/fenster/Zoomregler.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace zeichenpult {
namespace {

using namespace std::chrono_literals;
using std::chrono::nanoseconds;

// A recording into a text, on a clock the test sets.
struct Mitschrift {
  nanoseconds jetzt{0};
  std::string text;
  Aufnahme aufnahme{[this] { return jetzt; }, [this](std::string_view zeile) { text += zeile; }};
};

// At time `zeit`, one call of the recording.
struct Schritt {
  nanoseconds zeit;
  std::function<void(Aufnahme&)> tun;
};

struct Fall {
  const char* name;
  std::vector<Schritt> schritte;
  const char* erwartet;
};

std::ostream& operator<<(std::ostream& aus, const Fall& f) { return aus << f.name; }

class Zeilen : public testing::TestWithParam<Fall> {};

TEST_P(Zeilen, AreTheScriptsLines) {
  Mitschrift m;
  for (const Schritt& s : GetParam().schritte) {
    m.jetzt = s.zeit;
    s.tun(m.aufnahme);
  }
  EXPECT_EQ(m.text, GetParam().erwartet);
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Faelle, Zeilen,
    testing::Values(
        Fall{"tapAfterTheWaitSinceTheStart",
             {{1234ms, [](Aufnahme& a) { a.tippen(10, 20); }}},
             "warten 1234\ntippen 10 20\n"},
        // Frame ticks lie at k/60 s, rounded up to the nanosecond: 16666667 ns is
        // the first, 50 ms the third. An event in the millisecond of the tick
        // before it comes after that tick.
        Fall{"justBeforeATick", {{16'666'666ns, [](Aufnahme& a) { a.halten("A"); }}}, "warten 16\nhalten A\n"},
        Fall{"onATick", {{16'666'667ns, [](Aufnahme& a) { a.halten("A"); }}}, "warten 17\nhalten A\n"},
        Fall{"inTheTicksMillisecond", {{16'900us, [](Aufnahme& a) { a.halten("A"); }}}, "warten 17\nhalten A\n"},
        Fall{"onAWholeMillisecondTick", {{50ms, [](Aufnahme& a) { a.halten("A"); }}}, "warten 51\nhalten A\n"},
        Fall{"inALaterSecond",
             {{1016'900us, [](Aufnahme& a) { a.halten("A"); }}, {1033'400us, [](Aufnahme& a) { a.halten("B"); }}},
             "warten 1017\nhalten A\nwarten 17\nhalten B\n"},
        Fall{"atTheStart", {{0ns, [](Aufnahme& a) { a.tippen(0, 0); }}}, "warten 1\ntippen 0 0\n"},
        // A fraction goes toward zero, also outside the surface's left edge.
        Fall{"fractionsTowardZero",
             {{5ms, [](Aufnahme& a) { a.ziehen(10.9, 20.5, -0.5, -1.5, 3); }}},
             "warten 5\nziehen 10 20 0 -1 3\n"},
        Fall{"positionsHeldInRange",
             {{5ms, [](Aufnahme& a) { a.tippen(1e12, nan); }}},
             "warten 5\ntippen 2147483647 0\n"},
        Fall{"dragOfAtLeastOneStep",
             {{5ms, [](Aufnahme& a) { a.ziehen(1, 2, 3, 4, 0); }}},
             "warten 5\nziehen 1 2 3 4 1\n"},
        Fall{"eventsOfOneMillisecondShareTheirWait",
             {{40ms, [](Aufnahme& a) { a.halten("LeftShift"); }},
              {40ms, [](Aufnahme& a) { a.halten("A"); }},
              {140ms, [](Aufnahme& a) { a.loslassen("A"); }},
              {141ms, [](Aufnahme& a) { a.halten("Escape"); }}},
             "warten 40\nhalten LeftShift\nhalten A\nwarten 100\nloslassen A\nwarten 1\nhalten Escape\n"},
        Fall{"wheelSteps",
             {{10ms, [](Aufnahme& a) { a.rad(1, 33.7, 44.2); }},
              {20ms, [](Aufnahme& a) { a.rad(-2, 33.7, 44.2); }},
              {25ms, [](Aufnahme& a) { a.rad(0, 1, 1); }}},
             "warten 10\nrad 1 33 44\nwarten 10\nrad -2 33 44\n"},
        Fall{"zoomTextsAsCommitted",
             {{10ms, [](Aufnahme& a) { a.zoom("2.5"); }},
              {20ms, [](Aufnahme& a) { a.zoom("plus"); }},
              {30ms, [](Aufnahme& a) { a.zoom("1,5"); }}},
             "warten 10\nzoom 2.5\nwarten 10\nzoom plus\nwarten 10\nzoom 1,5\n"},
        // Texts the field refuses and the script cannot carry: their wait goes
        // to the next event.
        Fall{"zoomTextsLeftOut",
             {{10ms, [](Aufnahme& a) { a.zoom(""); }},
              {20ms, [](Aufnahme& a) { a.zoom("1 5"); }},
              {30ms, [](Aufnahme& a) { a.zoom("2#3"); }},
              {40ms, [](Aufnahme& a) { a.zoom("2\n"); }},
              {45ms, [](Aufnahme& a) { a.zoom(" 2"); }},
              {60ms, [](Aufnahme& a) { a.tippen(1, 1); }}},
             "warten 60\ntippen 1 1\n"},
        Fall{"endWaitsForTheRest",
             {{10ms, [](Aufnahme& a) { a.halten("A"); }}, {2510ms, [](Aufnahme& a) { a.ende(); }}},
             "warten 10\nhalten A\nwarten 2500\n"},
        Fall{"endRightAfterAnEvent",
             {{10ms, [](Aufnahme& a) { a.halten("A"); }}, {10ms, [](Aufnahme& a) { a.ende(); }}},
             "warten 10\nhalten A\n"},
        // A client that waits for frames got the one at 1000 ms; the window
        // closed after the next tick (1016.667 ms), before the client had that
        // frame, and the playback ends before it.
        Fall{"endBeforeAFrameTheClientMissed",
             {{1000'100us, [](Aufnahme& a) { a.bild(1000'100us); }}, {1020ms, [](Aufnahme& a) { a.ende(); }}},
             "warten 1016\n"},
        Fall{"endAfterTheFrameTheClientGot",
             {{1017ms, [](Aufnahme& a) { a.bild(1017ms); }}, {1020ms, [](Aufnahme& a) { a.ende(); }}},
             "warten 1020\n"},
        Fall{"endNeverBeforeTheLastEvent",
             {{1000'100us, [](Aufnahme& a) { a.bild(1000'100us); }},
              {1017'500us, [](Aufnahme& a) { a.halten("A"); }},
              {1020ms, [](Aufnahme& a) { a.ende(); }}},
             "warten 1017\nhalten A\n"},
        // A clock read late by one thread never makes a wait negative.
        Fall{"noWaitBackwards",
             {{45ms, [](Aufnahme& a) { a.halten("A"); }},
              {44ms, [](Aufnahme& a) { a.halten("B"); }},
              {55ms, [](Aufnahme& a) { a.halten("C"); }}},
             "warten 45\nhalten A\nhalten B\nwarten 10\nhalten C\n"}));

// The window layer's events as they enter the model, from zoom 1 on a 400 x
// 500 surface, and the lines they leave.
class Haken : public testing::Test {
protected:
  Haken() {
    mal->SetzeAufnahme(aufnahme);
    zoom.SetzeFenster(&fenster);
  }
  static Zeigerlage bei(double x, double y) { return {x, y, 400, 500}; }

  nanoseconds jetzt{0};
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
  jetzt = 110ms;
  geste.druecken(KnopfLinks, KnopfLinks, bei(10.5, 20), false);
  geste.loslassen(KnopfLinks, KeinKnopf, bei(10.5, 20));
  jetzt = 210ms;
  geste.druecken(KnopfLinks, KnopfLinks, bei(100, 100), false);
  for (int i = 1; i <= 5; ++i) {
    jetzt += 50ms;
    geste.bewegen(KnopfLinks, bei(100 + 10 * i, 100));
  }
  geste.loslassen(KnopfLinks, KeinKnopf, bei(150, 100));
  // A right-button drag out of the surface, then taps that are none.
  jetzt = 610ms;
  geste.druecken(KnopfRechts, KnopfRechts, bei(50, 50), false);
  geste.bewegen(KnopfRechts, bei(50, 40));
  geste.bewegen(KnopfRechts, bei(50, -30));
  geste.loslassen(KnopfRechts, KeinKnopf, bei(50, -30));
  geste.druecken(KnopfLinks, KnopfLinks, bei(10, 20), false);
  geste.loslassen(KnopfLinks, KeinKnopf, bei(10, 500));
  geste.druecken(KnopfRechts, KnopfRechts, bei(10, 20), false);
  geste.loslassen(KnopfRechts, KeinKnopf, bei(10, 20));
  EXPECT_EQ(text,
            "warten 110\ntippen 10 20\n"
            "warten 350\nziehen 100 100 150 100 5\n"
            "warten 150\nziehen 50 50 50 -30 2\n");
}

// Releases of keys not held change nothing and leave no line; losing the
// focus releases the held keys, which a playback gets as releases.
TEST_F(Haken, KeysAsPressesAndReleases) {
  jetzt = 10ms;
  mal->KeyDown({"Left"});
  jetzt = 90ms;
  mal->KeyUp({"Left"});
  mal->KeyUp({"Up"});
  jetzt = 95ms;
  mal->KeyDown({"A"});
  mal->KeyDown({"A"});  // an auto-repeat where the window lets one through
  mal->KeyDown({"B"});
  jetzt = 120ms;
  mal->FocusLost();
  EXPECT_EQ(text,
            "warten 10\nhalten Left\nwarten 80\nloslassen Left\nwarten 5\nhalten A\nhalten A\nhalten B\n"
            "warten 25\nloslassen A\nloslassen B\n");
}

// The wheel's steps reach the zoom rules too, as "plus" and "minus": they
// are wheel lines, never zoom texts as well.
TEST_F(Haken, WheelAndTypedZoomApart) {
  geste.bewegen(0, bei(120, 130));
  jetzt = 10ms;
  mal->Scrolled({0, -120});
  jetzt = 20ms;
  mal->Scrolled({0, 120});
  jetzt = 30ms;
  zoom.aendern("2.25");
  EXPECT_EQ(text, "warten 10\nrad 1 120 130\nwarten 10\nrad -1 120 130\nwarten 10\nzoom 2.25\n");
  EXPECT_FLOAT_EQ(zoom.GetZoom(), 2.2f);
}

TEST_F(Haken, NothingWithoutARecording) {
  mal->SetzeAufnahme(nullptr);
  geste.druecken(KnopfLinks, KnopfLinks, bei(10, 20), false);
  geste.loslassen(KnopfLinks, KeinKnopf, bei(10, 20));
  mal->KeyDown({"A"});
  mal->Scrolled({0, 120});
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
  std::filesystem::path ordner = [] {
    auto o = std::filesystem::temp_directory_path() /
             ("aufnahme-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
              std::to_string(std::random_device{}()));
    std::filesystem::remove_all(o);
    std::filesystem::create_directories(o);
    return o;
  }();
};

// A session killed before its end keeps every line written: each is on disk
// as soon as it is written, with no close of the file.
TEST_F(Aufnahmedatei, ReplacesTheFileAndKeepsEachLineAtOnce) {
  const auto pfad = ordner / "sitzung.txt";
  std::ofstream(pfad) << "tippen 1 1\ntippen 2 2\ntippen 3 3\n";
  std::string grund;
  const Aufnahme::Ausgabe ausgabe = aufnahmedatei(pfad.string(), grund);
  ASSERT_TRUE(ausgabe) << grund;
  EXPECT_EQ(lesen(pfad), "");
  ausgabe("warten 5\n");
  EXPECT_EQ(lesen(pfad), "warten 5\n");
  ausgabe("taste A\n");
  EXPECT_EQ(lesen(pfad), "warten 5\ntaste A\n");
}

TEST_F(Aufnahmedatei, RefusesWhatIsNoFile) {
  for (const auto& pfad : {ordner, ordner / "fehlt" / "sitzung.txt"}) {
    std::string grund;
    EXPECT_FALSE(aufnahmedatei(pfad.string(), grund)) << pfad;
    EXPECT_FALSE(grund.empty()) << pfad;
  }
  EXPECT_TRUE(std::filesystem::is_directory(ordner));
}

#ifndef _WIN32
// A disk that fills up, here a size limit of 20 bytes, which fails a write
// as a full disk does: the script ends with its last complete line, one
// message says so, and the lines after it are left out without another
// word. In a child, which the limit binds alone.
TEST_F(Aufnahmedatei, AFullDiskEndsTheScriptAtItsLastCompleteLine) {
  const auto pfad = ordner / "sitzung.txt";
  int rohr[2];
  ASSERT_EQ(::pipe(rohr), 0);
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    ::dup2(rohr[1], STDERR_FILENO);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit grenze{20, 20};
    if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0) ::_exit(3);
    std::string grund;
    const Aufnahme::Ausgabe ausgabe = aufnahmedatei(pfad.string(), grund);
    if (!ausgabe) ::_exit(4);
    for (const char* zeile : {"warten 5\n", "taste A\n", "taste B\n", "warten 1\n", "taste C\n"}) ausgabe(zeile);
    ::_exit(0);
  }
  ::close(rohr[1]);
  std::string meldungen;
  char puffer[512];
  for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
    meldungen.append(puffer, static_cast<std::size_t>(n));
  ::close(rohr[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "3: no limit, 4: no file";
  EXPECT_EQ(lesen(pfad), "warten 5\ntaste A\n");
  EXPECT_EQ(meldungen, "zeichenpult: die Aufnahme nach " + pfad.string() +
                           " endet hier, die Datei liess sich nicht weiter schreiben: die Datei waere groesser, als "
                           "das System erlaubt\n");
}
#endif

}  // namespace
}  // namespace zeichenpult
