/*
 * Tests the board through its public calls. One test feeds the surface's input handlers directly;
 * the others give NewZeichenpultMit a Probefenster or an OhneFenster and a client function, which
 * runs on its own thread while the test's thread is held until the run ends. Promises and atomics
 * therefore carry values and order between threads, and the returned board shows what the run left
 * behind.
 */
#include "zeichenpult/Zeichenpult.h"

#include "zeichenpult/Rechteck.h"

#include "zeichenpult/intern/Brettzugang.h"
#include "zeichenpult/intern/Malflaeche.h"
#include "zeichenpult/intern/OhneFenster.h"
#include "zeichenpult/intern/Probefenster.testhilfe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <stdexcept>
#include <string>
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
  // At zoom 2 a window position is halved and rounded down: 21, 31 gives board pixel 10, 15, and
  // the taps at 4, 6 further down stand for 2, 3.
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

TEST(Brett, SetZoomFromTheClientThreadGoesThroughTheWindowsField) {
  bool offen = false;
  const auto brett = NewZeichenpultMit(std::make_unique<test::Probefenster>(), [&](Zeichenpult& b) {
    offen = b.Offen();
    // 2.25 is exact in binary and lies halfway between 2.2 and 2.3; board and surface are both
    // expected to settle on 2.2.
    b.SetZoom(2.25f);
    b.Schliessen();
  });
  EXPECT_TRUE(offen);
  EXPECT_EQ(brett->GetZoom(), 2.2f);
  EXPECT_EQ(flaecheVon(*brett)->GetZoom(), 2.2f);
  EXPECT_FALSE(brett->Offen());
  EXPECT_FALSE(brett->Fehlgeschlagen());
}

TEST(Brett, SetZoomOnTheWindowsThreadTakesItAtOnce) {
  std::promise<std::string> feld;
  std::promise<void> gesetzt;
  auto fenster = std::make_unique<test::Probefenster>();
  // Taken before the move, and good only during the run: NewZeichenpultMit destroys the window
  // before it returns.
  test::Probefenster* f = fenster.get();
  const auto brett = NewZeichenpultMit(std::move(fenster), [&](Zeichenpult& b) {
    // A job on the window's thread, as a key listener's callback would be.
    f->einreihen([&] {
      b.SetZoom(3.0f);
      feld.set_value(f->Feld);
      gesetzt.set_value();
    });
    // Closing first could drop the queued job, and feld would never get its value.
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
  // The run may return while the client is still inside SetZoom, so the checks wait for its
  // signal.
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
  // Another thread has to close the board: this one is held in NewZeichenpultMit and the client
  // ends by throwing.
  std::thread schliesser([&] {
    while (!f->ClientFertig) std::this_thread::yield();
    // geworfen is stored before the throw, so it is set by the time the window hears that the
    // client is done.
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

// Gives each test a picture path of its own and deletes the file afterwards; remove merely answers
// false where none was written.
class OhneFensterLauf : public testing::Test {
protected:
  ~OhneFensterLauf() override { std::filesystem::remove(bild); }
  // One file per test: CTest runs them side by side.
  std::string bild =
      testing::TempDir() + "zeichenpult_" + testing::UnitTest::GetInstance()->current_test_info()->name() + ".pbm";
};

TEST_F(OhneFensterLauf, EndsWhenTheClientReturnsAndSavesThePicture) {
  // Starts as true, so that false afterwards proves the client asked: without a window the board
  // is not open even during the run.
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

TEST_F(OhneFensterLauf, EndsWhenTheClientClosesTheBoard) {
  std::promise<void> weiter;
  std::promise<void> fertig;
  const auto brett = NewZeichenpultMit(std::make_unique<OhneFenster>(bild), [&](Zeichenpult& b) {
    b.Schliessen();
    // Held here until the test has seen NewZeichenpultMit return, so the rectangle is certain to
    // be drawn after the run.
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
  // Nothing was written at bild, so the folder below it does not exist and saving has to fail.
  const auto brett = NewZeichenpultMit(std::make_unique<OhneFenster>(bild + "/fehlt/bild.png"), {});
  const std::string meldung = testing::internal::GetCapturedStderr();
  // rfind from position 0 tests for a prefix; the reason after the colon is left open.
  EXPECT_EQ(meldung.rfind("zeichenpult: das Bild liess sich nicht als " + bild + "/fehlt/bild.png speichern: ", 0), 0u)
      << meldung;
  EXPECT_TRUE(brett->Fehlgeschlagen());
}

}  // namespace
}  // namespace zeichenpult
