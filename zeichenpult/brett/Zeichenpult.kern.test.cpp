#include "zeichenpult/Zeichenpult.h"

#include "zeichenpult/Rechteck.h"

#include "zeichenpult/brett/Brettzugang.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/intern/skript/OhneFenster.h"
#include "zeichenpult/intern/fenster/Probefenster.testhilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace zeichenpult {

// The window of the layer linked in: this program links none.
std::unique_ptr<Fenster> NewFenster() { return std::make_unique<test::Probefenster>(); }

namespace {

// The board facade with a window of no toolkit (Probefenster): the window's
// thread is the test's main thread, which runs the window's jobs until it is
// closed.

// The board's input calls answer from its surface, as the window layers
// and the run without a window feed it.
TEST(Brett, RemovingHeldKeysThePointerAndTapsGoThroughTheSurface) {
  Zeichenpult brett;
  const auto mal = flaecheVon(brett);
  const auto figur = NewRechteck(1, 1, 3, 3);
  brett.Hinzu(figur);
  brett.Entfernen(figur);
  EXPECT_TRUE(mal->GetObjekte().empty());
  mal->KeyDown({"Left"});
  EXPECT_TRUE(brett.TasteGehalten("Left"));
  mal->FocusLost();
  EXPECT_FALSE(brett.TasteGehalten("Left"));
  brett.SetZoom(2.0f);
  mal->MouseMoved({21, 31, true, true});
  const Zeigerstand z = brett.Zeiger();
  EXPECT_EQ(std::tie(z.x, z.y, z.ueberBild, z.gedrueckt), std::make_tuple(10, 15, true, true));
  std::vector<std::pair<std::int64_t, std::int64_t>> klicks;
  const auto nummer = brett.KlickHinzu([&](std::int64_t x, std::int64_t y) { klicks.emplace_back(x, y); });
  mal->Tapped({4, 6});
  brett.KlickEntfernen(nummer);
  mal->Tapped({4, 6});
  EXPECT_EQ(klicks, (std::vector<std::pair<std::int64_t, std::int64_t>>{{2, 3}}));
}

// Each shortcut answers the figure it put on the board, so that the client
// can change it there.
TEST(Brett, TheShortcutsAnswerTheFiguresTheyAdd) {
  Zeichenpult brett;
  const auto mal = flaecheVon(brett);
  const std::vector<std::shared_ptr<Geo>> figuren{
      brett.NeuesRechteck(1, 2, 3, 4), brett.NeuerText(5, 20, "A"),       brett.NeueLinie(1, 1, 9, 9),
      brett.NeuerKreis(50, 50, 5),     brett.NeueKreisflaeche(80, 80, 5), brett.NeueRechteckflaeche(9, 9, 2, 2)};
  EXPECT_EQ(mal->GetObjekte(), figuren);
  auto text = brett.NeuerText(30, 40, "vorher");
  text->SetInhalt("nachher");
  brett.NeuZeichen();
  Matrix erwartet{};
  for (const auto& f : figuren) f->Zeichnen(erwartet);
  NewText(30, 40, "nachher")->Zeichnen(erwartet);
  EXPECT_EQ(mal->GetMatrix().Punkte, erwartet.Punkte);
}

// A press answers true once, a repeat never; a wrong name answers false
// and is named once, with the name meant.
TEST(Brett, NewPressesAndWrongKeyNames) {
  Zeichenpult brett;
  const auto mal = flaecheVon(brett);
  EXPECT_FALSE(brett.TasteNeuGedrueckt("Space"));
  mal->KeyDown({"Space"});
  mal->KeyDown({"Space"});  // a repeat
  EXPECT_TRUE(brett.TasteNeuGedrueckt("Space"));
  EXPECT_FALSE(brett.TasteNeuGedrueckt("Space"));
  mal->KeyUp({"Space"});
  mal->KeyDown({"Space"});
  mal->KeyUp({"Space"});
  EXPECT_TRUE(brett.TasteNeuGedrueckt("Space"));

  testing::internal::CaptureStderr();
  mal->KeyDown({"Left"});
  EXPECT_FALSE(brett.TasteGehalten("links"));
  EXPECT_FALSE(brett.TasteNeuGedrueckt("links"));
  EXPECT_FALSE(brett.TasteGehalten("leertaste"));
  EXPECT_TRUE(brett.TasteGehalten("Left"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "zeichenpult: \"links\" ist kein Tastenname; gemeint ist vielleicht \"Left\"\n"
            "zeichenpult: \"leertaste\" ist kein Tastenname; gemeint ist vielleicht \"Space\"\n");
}

TEST(Brett, SetZoomFromTheClientThreadGoesThroughTheWindowsField) {
  bool offen = false;
  const auto brett = NewZeichenpultMit(std::make_unique<test::Probefenster>(), [&](Zeichenpult& b) {
    offen = b.Offen();
    b.SetZoom(2.25f);
    b.Schliessen();
  });
  EXPECT_TRUE(offen);
  EXPECT_EQ(brett->GetZoom(), 2.2f);
  EXPECT_EQ(flaecheVon(*brett)->GetZoom(), 2.2f);
  EXPECT_FALSE(brett->Offen());
  EXPECT_FALSE(brett->Fehlgeschlagen());
}

// The title goes to the window, on its thread.
TEST(Brett, SetTitelReachesTheWindow) {
  auto fenster = std::make_unique<test::Probefenster>();
  test::Probefenster* f = fenster.get();
  std::promise<std::string> titel;
  NewZeichenpultMit(std::move(fenster), [&](Zeichenpult& b) {
    b.SetTitel("Grüße");
    f->einreihen([&] { titel.set_value(f->Titel); });  // after the title's job
    const std::string gesehen = titel.get_future().get();
    b.Schliessen();
    EXPECT_EQ(gesehen, "Grüße");
  });
}

TEST(Brett, SetZoomOnTheWindowsThreadTakesItAtOnce) {
  std::promise<std::string> feld;
  std::promise<void> gesetzt;
  auto fenster = std::make_unique<test::Probefenster>();
  test::Probefenster* f = fenster.get();
  const auto brett = NewZeichenpultMit(std::move(fenster), [&](Zeichenpult& b) {
    // A job on the window's thread, as a key listener's callback would be.
    f->einreihen([&] {
      b.SetZoom(3.0f);
      feld.set_value(f->Feld);
      gesetzt.set_value();
    });
    gesetzt.get_future().wait();
    b.Schliessen();
  });
  EXPECT_EQ(feld.get_future().get(), "3.0");
  EXPECT_EQ(brett->GetZoom(), 3.0f);
}

TEST(Brett, SetZoomAfterTheCloseEndsWithoutAField) {
  std::promise<void> zu;
  std::promise<void> fertig;
  const auto brett = NewZeichenpultMit(std::make_unique<test::Probefenster>(), [&](Zeichenpult& b) {
    b.Schliessen();
    b.SetZoom(2.25f);  // the window drops the job, or is gone already
    fertig.set_value();
  });
  fertig.get_future().wait();
  EXPECT_EQ(brett->GetZoom(), 2.2f);
  EXPECT_EQ(flaecheVon(*brett)->GetZoom(), 2.2f);
  brett->SetZoom(0.05f);  // refused
  EXPECT_EQ(brett->GetZoom(), 2.2f);
}

TEST(Brett, AnExceptionFailsTheRunAndLeavesTheWindowOpen) {
  std::atomic<Zeichenpult*> geworfen{nullptr};
  auto fenster = std::make_unique<test::Probefenster>();
  test::Probefenster* f = fenster.get();
  testing::internal::CaptureStderr();
  std::thread schliesser([&] {
    while (!f->ClientFertig) std::this_thread::yield();
    EXPECT_TRUE(geworfen.load()->Offen());
    geworfen.load()->Schliessen();
  });
  const auto brett = NewZeichenpultMit(std::move(fenster), [&](Zeichenpult& b) {
    geworfen = &b;
    throw std::runtime_error("kaputt");
  });
  schliesser.join();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "zeichenpult: die Client-Funktion endete mit einer Ausnahme: std::runtime_error: kaputt\n");
  EXPECT_TRUE(brett->Fehlgeschlagen());
}

template <class Basis>
class OhneFensterLaufAuf : public Basis {
protected:
  ~OhneFensterLaufAuf() override { std::filesystem::remove(bild); }
  // One file per test and run: CTest runs them side by side, and two test
  // runs may share the folder.
  std::string bild = dateiname();

private:
  static std::string dateiname() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "_" + test->name();
    std::replace(name.begin(), name.end(), '/', '_');  // from a table's name
    return testing::TempDir() + "zeichenpult_" + name + "_" + std::to_string(std::random_device{}()) + ".pbm";
  }
};
using OhneFensterLauf = OhneFensterLaufAuf<testing::Test>;
template <class Fall>
using OhneFensterLaufMit = OhneFensterLaufAuf<testing::TestWithParam<Fall>>;

TEST_F(OhneFensterLauf, EndsWhenTheClientReturnsAndSavesThePicture) {
  bool offen = true;
  const auto brett = NewZeichenpultMit(std::make_unique<OhneFenster>(bild), [&](Zeichenpult& b) {
    offen = b.Offen();
    b.NeuesRechteck(10, 10, 5, 5);
    b.SetZoom(2.25f);
  });
  EXPECT_FALSE(offen);
  EXPECT_FALSE(brett->Fehlgeschlagen());
  EXPECT_EQ(brett->GetZoom(), 2.2f);
  std::ifstream datei(bild, std::ios::binary);
  std::string kopf;
  std::getline(datei, kopf);
  EXPECT_EQ(kopf, "P4");
}

// Without a window the dice start at 0, so two runs throw alike; a start
// value set begins its own sequence.
TEST_F(OhneFensterLauf, DiceStartAtZeroAndFollowTheStartValue) {
  const auto wuerfe = [](Zeichenpult& b) {
    std::vector<std::int64_t> w;
    for (int i = 0; i < 10; ++i) w.push_back(b.Zufall(1, 6));
    return w;
  };
  std::vector<std::int64_t> ohne, mitSieben, nochmals;
  NewZeichenpultMit(std::make_unique<OhneFenster>(bild), [&](Zeichenpult& b) {
    ohne = wuerfe(b);
    b.SetZufallsstart(7);
    mitSieben = wuerfe(b);
    b.SetZufallsstart(7);
    nochmals = wuerfe(b);
  });
  EXPECT_EQ(ohne, (std::vector<std::int64_t>{3, 3, 5, 5, 4, 3, 3, 2, 2, 2}));
  EXPECT_EQ(mitSieben, (std::vector<std::int64_t>{1, 3, 1, 5, 3, 6, 5, 5, 5, 2}));
  EXPECT_EQ(nochmals, mitSieben);
}

// Each pixel a block: the frame's corner and a point become squares; a
// factor that is no whole number from 1 to 16 writes nothing.
TEST_F(OhneFensterLauf, SavesLargerByAWholeFactor) {
  const std::string gross = bild + ".gross.pbm", falsch = bild + ".falsch.pbm";
  bool gut = false;
  std::vector<bool> abgelehnt;
  std::string meldungen;
  NewZeichenpultMit(std::make_unique<OhneFenster>(bild), [&](Zeichenpult& b) {
    b.Hinzu(std::make_shared<Punkt>(10, 20));
    gut = b.Speichern(gross, 3);
    testing::internal::CaptureStderr();
    for (const double faktor : {0.0, 2.5, 17.0, -1.0, std::nan("")}) abgelehnt.push_back(b.Speichern(falsch, faktor));
    meldungen = testing::internal::GetCapturedStderr();
  });
  ASSERT_TRUE(gut);
  const std::string inhalt = [&] {
    std::ifstream datei(gross, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
  }();  // closed before the remove: Windows removes no open file
  std::filesystem::remove(gross);
  const std::string kopf = "P4\n1200 1500\n";
  ASSERT_EQ(inhalt.size(), kopf.size() + 150u * 1500u);
  EXPECT_EQ(inhalt.substr(0, kopf.size()), kopf);
  const auto schwarz = [&](std::size_t x, std::size_t y) {
    return (static_cast<unsigned char>(inhalt[kopf.size() + y * 150 + x / 8]) >> (7 - x % 8) & 1) == 1;
  };
  std::size_t punkt = 0, rand = 0;
  for (std::size_t y = 0; y < 1500; ++y)
    for (std::size_t x = 0; x < 1200; ++x)
      if (schwarz(x, y)) (x >= 30 && x < 33 && y >= 60 && y < 63 ? punkt : rand) += 1;
  EXPECT_EQ(punkt, 9u);
  EXPECT_EQ(rand, 2u * 3 * 1200 + 2u * 3 * (1500 - 6));  // the frame, 3 pixels thick
  EXPECT_TRUE(schwarz(2, 2) && schwarz(1199, 1499) && !schwarz(3, 3) && !schwarz(33, 63));
  EXPECT_EQ(abgelehnt, std::vector<bool>(5, false));
  EXPECT_FALSE(std::filesystem::exists(falsch));
  const std::string zeile = "zeichenpult: das Bild liess sich nicht als " + falsch +
                            " speichern: der Faktor muss eine ganze Zahl von 1 bis 16 sein\n";
  EXPECT_EQ(meldungen, zeile + zeile + zeile + zeile + zeile);
}

TEST_F(OhneFensterLauf, EndsWhenTheClientClosesTheBoard) {
  std::promise<void> weiter;
  std::promise<void> fertig;
  const auto brett = NewZeichenpultMit(std::make_unique<OhneFenster>(bild), [&](Zeichenpult& b) {
    b.Schliessen();
    weiter.get_future().wait();
    b.NeuesRechteck(10, 10, 5, 5);
    fertig.set_value();
  });
  EXPECT_TRUE(std::filesystem::exists(bild));
  weiter.set_value();
  fertig.get_future().wait();  // the board outlives the run for its client thread
  EXPECT_EQ(flaecheVon(*brett)->GetObjekte().size(), 1u);
}

TEST_F(OhneFensterLauf, APictureThatCannotBeSavedFailsTheRun) {
  testing::internal::CaptureStderr();
  const auto brett = NewZeichenpultMit(std::make_unique<OhneFenster>(bild + "/fehlt/bild.png"), {});
  const std::string meldung = testing::internal::GetCapturedStderr();
  EXPECT_EQ(meldung.rfind("zeichenpult: das Bild liess sich nicht als " + bild + "/fehlt/bild.png speichern: ", 0), 0u)
      << meldung;
  EXPECT_TRUE(brett->Fehlgeschlagen());
}

// The README's loop: every wait ends when the window closes, however long
// it was to be.
TEST(Brett, WaitsEndWhenTheWindowCloses) {
  auto fenster = std::make_unique<test::Probefenster>();
  test::Probefenster* f = fenster.get();
  std::atomic<int> runden{0};
  std::atomic<bool> zurueck{false};
  std::thread schliesser([&] {
    while (runden < 3) std::this_thread::yield();
    f->schliessen();
  });
  const auto brett = NewZeichenpultMit(std::move(fenster), [&](Zeichenpult& b) {
    while (b.Offen()) {
      ++runden;
      b.NaechstesBild();
      if (runden >= 3) b.Pause(3'600'000);
    }
    b.Pause(3'600'000);  // after the close: at once
    b.NaechstesBild();
    zurueck = true;
  });
  schliesser.join();
  EXPECT_TRUE(zurueck);  // NewZeichenpultMit waits a second for the client at most
}

// Frames and pauses on the virtual clock of a run without a window and
// without a script: each wait moves it on to its end at once. `ablauf` is a
// sequence of "B" (NaechstesBild) and "Pn" (Pause(n)); the last frame's
// answer and Zeit() after the sequence.
struct Zeitfall {
  std::vector<std::string> ablauf;
  double letztesBild;
  std::int64_t zeit;
};

class VirtuelleZeit : public OhneFensterLaufMit<Zeitfall> {};

TEST_P(VirtuelleZeit, FollowsTheTicksAndPauses) {
  double antwort = -1;
  const auto brett = NewZeichenpultMit(std::make_unique<OhneFenster>(bild), [&](Zeichenpult& b) {
    EXPECT_EQ(b.Zeit(), 0);
    for (const std::string& schritt : GetParam().ablauf) {
      if (schritt == "B")
        antwort = b.NaechstesBild();
      else
        b.Pause(std::stoll(schritt.substr(1)));
    }
  });
  EXPECT_DOUBLE_EQ(antwort, GetParam().letztesBild);
  EXPECT_EQ(brett->Zeit(), GetParam().zeit);
}

INSTANTIATE_TEST_SUITE_P(
    Brett, VirtuelleZeit,
    testing::Values(
        Zeitfall{{"B"}, 0.016666667, 16},            // the first answer: since the start
        Zeitfall{{"B", "B", "B"}, 0.016666666, 50},  // 3/60 s less 2/60 s, each rounded up to the ns
        Zeitfall{{"P40", "B"}, 0.05, 50},            // late: the next tick, none made up
        Zeitfall{{"B", "P40", "B"}, 0.05, 66}, Zeitfall{{"B", "P0", "P-5", "B"}, 0.016666667, 33},  // no pause at all
        Zeitfall{{"P1000", "B"}, 1.016666667, 1016},
        Zeitfall{{"P9223372036854775807", "B"}, 9223372036.854775807, 9223372036854}));  // as far as it goes

}  // namespace
}  // namespace zeichenpult
