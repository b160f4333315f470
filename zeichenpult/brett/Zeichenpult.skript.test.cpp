#include "zeichenpult/Zeichenpult.h"

#include "zeichenpult/intern/bild/Bilddatei.h"
#include "zeichenpult/intern/flaeche/Brettbild.h"
#include "zeichenpult/brett/Brettzugang.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/intern/skript/OhneFenster.h"
#include "zeichenpult/brett/Skriptspiel.testhilfe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace zeichenpult {
namespace {

// Runs without a window driven by an input script, in this process.
class Skriptlauf : public testing::Test {
protected:
  ~Skriptlauf() override {
    for (const auto& d : {bild, a, b, erwartet}) std::filesystem::remove(d);
  }
  static std::string datei(const std::string& endung) {
    return testing::TempDir() + "zeichenpult_" + testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
           std::to_string(std::random_device{}()) + endung;
  }
  std::shared_ptr<Zeichenpult> laufen(const std::string& skript, Zeichenpult::Lauf f) {
    Eingabeskript gelesen = Eingabeskript::pruefen(skript, "s.txt");
    EXPECT_TRUE(gelesen.Gut());
    return NewZeichenpultMit(std::make_unique<OhneFenster>(bild, std::move(gelesen)), std::move(f));
  }
  static std::string inhalt(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
  }
  // The picture of the game's three figures where the rules put them.
  std::string vorhergesagt(std::int64_t kisteX, std::int64_t kisteY, std::int64_t ziehX, std::int64_t ziehY,
                           std::int64_t punktX) {
    const auto mal = NewMalflaeche();
    mal->Hinzu(NewRechteck(kisteX, kisteY, 20, 20));
    mal->Hinzu(NewRechteck(punktX, 400, 0, 0));
    mal->Hinzu(NewRechteckflaeche(ziehX, ziehY, 30, 30));
    EXPECT_TRUE(brettbild(*mal).speichern(erwartet));
    return inhalt(erwartet);
  }

  const std::string bild = datei(".pbm"), a = datei("_a.pbm"), b = datei("_b.pbm"), erwartet = datei("_soll.pbm");
};

// Keys, a held key, a drag, waits, wheel steps, zoom entries and two saves,
// 20 times: every run the same, and as the rules say. Up is held from frame
// 60 to 90: the box moves up 30 pixels. The box's drag takes it where it
// is pressed, (205, 205), 5 pixels into it, and moves it by the drag's way,
// (50, 20): to (250, 220). The frames tick at 60 a
// second of the script's waits: 90 after 1.5 s, 96 after 1.6 s.
TEST_F(Skriptlauf, AGameGivesThePredictedPicturesEveryRun) {
  const std::string skript =
      "taste Right\ntaste Right\nwarten 1000\nziehen 205 205 255 225 5\ntaste Left\n"
      "halten Up\nwarten 500\nspeichern " +
      a +
      "\nloslassen Up\nrad 2 10 10\nzoom 2.25\n"
      "rad -1 10 10\ntaste Left\nwarten 100\nspeichern " +
      b + "\n";
  const std::string sollA = vorhergesagt(60, 70, 250, 220, 90);
  const std::string sollB = vorhergesagt(50, 70, 250, 220, 96);
  for (int lauf = 0; lauf < 20; ++lauf) {
    test::Skriptspiel spiel;
    const auto brett = laufen(skript, std::ref(spiel));
    EXPECT_EQ(spiel.protokoll,
              "0 Right\n0 -Right\n0 Right\n0 -Right\n60 Left\n60 -Left\n60 Up\n90 -Up\n90 Left\n90 -Left\n");
    EXPECT_EQ(brett->GetZoom(), 2.1f);  // 1.2 by the wheel, 2.2 as the field shows 2.25, one step out
    EXPECT_EQ(brett->Zeit(), 1600);
    ASSERT_TRUE(inhalt(a) == sollA) << "run " << lauf;
    ASSERT_TRUE(inhalt(b) == sollB) << "run " << lauf;
    EXPECT_TRUE(inhalt(bild) == sollB);  // the final picture, as the run without a window saves it
    EXPECT_EQ(spiel.ziehkiste->GetX(), 250);
    EXPECT_EQ(spiel.ziehkiste->GetY(), 220);
    EXPECT_FALSE(brett->Offen());
  }
}

// A script's drag moves the figure under its start by exactly its way, in
// any number of steps, one included, and from any point of the figure.
TEST_F(Skriptlauf, ADragMovesTheFigureUnderItsStartByItsWay) {
  for (const char* schritte : {"1", "2", "5", "10", ""}) {
    for (const auto& [x, y] : {std::pair{200, 200}, std::pair{229, 229}, std::pair{215, 203}}) {
      const auto kiste = NewRechteckflaeche(200, 200, 30, 30);
      const std::string zeile = "ziehen " + std::to_string(x) + " " + std::to_string(y) + " " +
                                std::to_string(x + 240) + " " + std::to_string(y + 175) + " " + schritte + "\n";
      laufen(zeile, [&](Zeichenpult& z) { z.VerschiebbarHinzu(NewVerschiebbar(kiste, "Kiste", NewEmpfaenger())); });
      EXPECT_EQ(kiste->GetX(), 440) << zeile;
      EXPECT_EQ(kiste->GetY(), 375) << zeile;
    }
  }
}

// The script begins at the client's first wait, or its return: a client
// that only registers a listener and returns still gets every key, and the
// board is open until the last line.
TEST_F(Skriptlauf, RunsOnAfterTheClientReturns) {
  std::string tasten;
  std::shared_ptr<Zeichenpult> brett;
  const auto ende = laufen("taste A\nwarten 10000\ntaste B\n", [&](Zeichenpult& z) {
    z.TastaturHinzu(NewTastatur([&](const std::string& name) { tasten += name + (z.Offen() ? "+" : "-"); }));
  });
  EXPECT_EQ(tasten, "A+B+");
  EXPECT_EQ(ende->Zeit(), 10000);
  EXPECT_FALSE(ende->Offen());
}

// A listener runs on the script's thread, as on a window's: its own waits
// cannot wait for the script's clock, so they return at once.
TEST_F(Skriptlauf, AWaitInAListenerReturnsAtOnce) {
  std::vector<std::int64_t> zeiten;
  laufen("warten 100\ntaste A\nwarten 100\n", [&](Zeichenpult& z) {
    z.TastaturHinzu(NewTastatur([&](const std::string&) {
      z.Pause(1000);
      z.NaechstesBild();
      zeiten.push_back(z.Zeit());
    }));
    while (z.Offen()) z.Pause(10);
  });
  EXPECT_EQ(zeiten, std::vector<std::int64_t>{100});
}

// A client that draws after each frame, closed by a key: the final
// picture is the one the board had when the key was handled, every run.
TEST_F(Skriptlauf, TheFinalPictureIsTakenBeforeTheClientRunsOn) {
  const std::string soll = [&] {
    const auto mal = NewMalflaeche();
    for (int x = 1; x <= 6; ++x) mal->Hinzu(NewRechteck(x, 10, 0, 0));
    EXPECT_TRUE(brettbild(*mal).speichern(erwartet));
    return inhalt(erwartet);
  }();
  for (int lauf = 0; lauf < 20; ++lauf) {
    laufen("warten 100\ntaste Escape\n", [](Zeichenpult& z) {
      z.TastaturHinzu(NewTastatur([&z](const std::string&) { z.Schliessen(); }));
      for (int x = 1; z.Offen(); ++x) {
        z.NaechstesBild();
        z.NeuesRechteck(x, 10, 0, 0);
      }
    });
    ASSERT_TRUE(inhalt(bild) == soll) << "run " << lauf;
  }
}

TEST_F(Skriptlauf, ClosingTheBoardEndsTheScript) {
  std::string tasten;
  const auto brett = laufen("taste Escape\ntaste A\nspeichern " + a + "\n", [&](Zeichenpult& z) {
    z.TastaturHinzu(NewTastatur([&](const std::string& name) {
      tasten += name;
      if (name == "Escape") z.Schliessen();
    }));
    while (z.Offen()) z.Pause(1000);
  });
  EXPECT_EQ(tasten, "Escape");
  EXPECT_FALSE(std::filesystem::exists(a));
  EXPECT_TRUE(std::filesystem::exists(bild));
}

// Pause and NaechstesBild wait for the script's clock: a pause of 250 ms
// ends within a `warten 1000` at 250 ms, and a frame after it at the next
// tick.
TEST_F(Skriptlauf, WaitsEndAtTheirTimeOnTheScriptsClock) {
  std::vector<std::int64_t> zeiten;
  std::vector<double> bilder;
  laufen("warten 1000\n", [&](Zeichenpult& z) {
    z.Pause(250);
    zeiten.push_back(z.Zeit());
    bilder.push_back(z.NaechstesBild());
    zeiten.push_back(z.Zeit());
    z.Pause(2000);  // beyond the script: ends when the script ends
    zeiten.push_back(z.Zeit());
  });
  EXPECT_EQ(zeiten, (std::vector<std::int64_t>{250, 266, 1000}));
  ASSERT_EQ(bilder.size(), 1u);
  EXPECT_DOUBLE_EQ(bilder[0], 0.266666667);  // tick 16 at 16/60 s, rounded up to the nanosecond
}

TEST_F(Skriptlauf, ASaveThatFailsEndsTheProgramWithStatus2) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(laufen("warten 10\nspeichern " + bild + "/fehlt/a.png\ntaste A\n",
                     [](Zeichenpult& z) {
                       while (z.Offen()) z.NaechstesBild();
                     }),
              testing::ExitedWithCode(2), "s.txt:2: das Bild liess sich nicht als .*/fehlt/a.png speichern: ");
}

}  // namespace
}  // namespace zeichenpult
