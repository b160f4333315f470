// The example programs run without a window, as a check script runs them,
// and the pictures they save are compared pixel for pixel with a model
// drawn here from the examples' rules, or with a checked-in picture.
#include "zeichenpult/system/Bildleser.h"
#include "vergleich/Bildvergleich.h"
#include "zeichenpult/intern/flaeche/Brettbild.h"
#include "zeichenpult/Zeichenpult.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <regex>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Lauf {
  int status = -1;
  std::string ausgabe;
};

// A fresh folder per test, and the programs run in it with nothing of the
// caller's environment but PATH, a German locale as students have it, and
// the board's variables.
class Beispiel : public testing::Test {
protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    ordner = fs::temp_directory_path() / ("zeichenpult-beispiele-" + std::to_string(getpid())) / name;
    fs::remove_all(ordner);
    fs::create_directories(ordner);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(ordner);
  }

  // The program with these arguments, its picture going to bild; a script
  // of input when one is given.
  Lauf laufen(const std::string& programm, const std::string& argumente, const std::string& bild,
              const std::string& skript = {}) const {
    std::string umgebung = "env -i PATH=/usr/bin:/bin LANG=de_DE.UTF-8 ZEICHENPULT_OHNE_FENSTER='" + pfad(bild) + "'";
    if (!skript.empty()) {
      std::ofstream(ordner / "eingabe.txt") << skript;
      umgebung += " ZEICHENPULT_EINGABE='" + pfad("eingabe.txt") + "'";
    }
    const std::string aufruf = "cd '" + ordner.string() + "' && " + umgebung + " '" + programm + "' " + argumente +
                               " > ausgabe.txt 2> fehler.txt";
    const int roh = std::system(aufruf.c_str());
    std::ifstream gelesen(ordner / "ausgabe.txt");
    return {WIFEXITED(roh) ? WEXITSTATUS(roh) : -1, {std::istreambuf_iterator<char>(gelesen), {}}};
  }

  std::string pfad(const std::string& datei) const { return (ordner / datei).string(); }

  // Empty when the saved picture has exactly the model's pixels, else the
  // compare tool's line.
  static std::string abweichung(const std::string& datei, const zeichenpult::Schwarzweissbild& soll) {
    const zeichenpult::Gelesen ist = zeichenpult::BildLesen(datei);
    if (!ist.Bild) return datei + ": " + ist.Fehler;
    const auto v = vergleich::Bildvergleich::Vergleichen(soll, *ist.Bild);
    return v.Gleich() ? std::string() : v.Bericht();
  }

  fs::path ordner;
};

// The board's picture of a model surface, at zoom 1 with its frame.
zeichenpult::Schwarzweissbild bildVon(const zeichenpult::Malflaeche& mal) {
  const zeichenpult::Bilddatei bild = zeichenpult::brettbild(mal);
  zeichenpult::Schwarzweissbild sw{bild.Breite, bild.Hoehe, {}};
  for (const std::uint8_t grau : bild.Pixel) sw.Schwarz.push_back(grau == 0 ? 1 : 0);
  return sw;
}

// --- the clock --------------------------------------------------------------

struct Uhrzeit {
  const char* start;
  const char* skript;                                                   // the input, none for a run that ends at once
  const char* zeigt;                                                    // the time it shows at the end
  std::int64_t stundeX, stundeY, minuteX, minuteY, sekundeX, sekundeY;  // the hands' outer ends
};

// Centre (200, 220); the hour hand 80 long and on by the minute, the
// minute hand 120, the second hand 135.
const Uhrzeit uhrzeiten[] = {
    {"00:00:00", "", "00:00:00", 200, 140, 200, 100, 200, 85},   // all three up
    {"03:00:45", "", "03:00:45", 280, 220, 200, 100, 65, 220},   // right, up, left
    {"06:00:30", "", "06:00:30", 200, 300, 200, 100, 200, 355},  // down, up, down
    {"09:15:00", "", "09:15:00", 121, 210, 320, 220, 200, 85},   // the hour hand a quarter on from 9
    {"23:59:59", "", "23:59:59", 199, 140, 187, 101, 186, 86},   // a step before midnight
    // On the board's clock: a second hand that moves each second, and midnight.
    {"00:00:00", "warten 15000\n", "00:00:15", 200, 140, 200, 100, 335, 220},
    {"00:00:00", "warten 999\n", "00:00:00", 200, 140, 200, 100, 200, 85},
    {"23:59:59", "warten 1000\n", "00:00:00", 200, 140, 200, 100, 200, 85},
    {"02:59:00", "warten 60000\n", "03:00:00", 280, 220, 200, 100, 200, 85},
};

class Uhr : public Beispiel, public testing::WithParamInterface<Uhrzeit> {};

// The dial: a circle of radius 150 and a stroke at each hour from radius
// 140 (130 at 12, 3, 6 and 9) to 148.
std::shared_ptr<zeichenpult::Malflaeche> zifferblatt() {
  auto mal = zeichenpult::NewMalflaeche();
  mal->Hinzu(zeichenpult::NewKreis(200, 220, 150));
  const auto punkt = [](int stunde, double laenge) {
    const double w = std::numbers::pi * stunde / 6;
    return std::pair{200 + std::lround(laenge * std::sin(w)), 220 - std::lround(laenge * std::cos(w))};
  };
  for (int i = 0; i < 12; ++i) {
    const auto [x1, y1] = punkt(i, i % 3 == 0 ? 130 : 140);
    const auto [x2, y2] = punkt(i, 148);
    mal->Hinzu(zeichenpult::NewLinie(x1, y1, x2, y2));
  }
  mal->Hinzu(zeichenpult::NewKreisflaeche(200, 220, 4));
  return mal;
}

TEST_P(Uhr, showsTheTime) {
  const Uhrzeit& z = GetParam();
  const Lauf l = laufen(UHR, z.start, "uhr.pbm", z.skript);
  ASSERT_EQ(l.status, 0);
  auto mal = zifferblatt();
  mal->Hinzu(zeichenpult::NewLinie(200, 220, z.stundeX, z.stundeY));
  mal->Hinzu(zeichenpult::NewLinie(200, 220, z.minuteX, z.minuteY));
  mal->Hinzu(zeichenpult::NewLinie(200, 220, z.sekundeX, z.sekundeY));
  mal->Hinzu(zeichenpult::NewText(172, 400, z.zeigt));
  EXPECT_EQ(abweichung(pfad("uhr.pbm"), bildVon(*mal)), "");
}

std::string uhrname(const testing::TestParamInfo<Uhrzeit>& info) {
  const std::string start = info.param.start;
  std::string name = *info.param.skript ? "von" + start + "bis" + info.param.zeigt : "um" + start;
  std::erase(name, ':');
  return name;
}
INSTANTIATE_TEST_SUITE_P(Zeiten, Uhr, testing::ValuesIn(uhrzeiten), uhrname);

TEST_F(Beispiel, uhrRefusesWhatIsNoTime) {
  for (const char* falsch : {"24:00:00", "12:60:00", "12:00:60", "-1:00:00", "1:00:00", "12:00:00 x", "12-00-00"}) {
    const Lauf l = laufen(UHR, std::string("'") + falsch + "'", "uhr.pbm");
    EXPECT_EQ(l.status, 2) << falsch;
    EXPECT_FALSE(fs::exists(pfad("uhr.pbm"))) << falsch;  // it ended before the board started
  }
}

// --- the hand-out -----------------------------------------------------------

TEST_F(Beispiel, zeichnungSavesTheHandOut) {
  const Lauf l = laufen(ZEICHNUNG, "blatt.pbm", "ende.png");
  ASSERT_EQ(l.status, 0);
  EXPECT_EQ(l.ausgabe, "gespeichert: blatt.pbm\n");
  const zeichenpult::Gelesen erwartet = zeichenpult::BildLesen(ZEICHNUNG_ERWARTET);
  ASSERT_TRUE(erwartet.Bild) << erwartet.Fehler;
  EXPECT_EQ(abweichung(pfad("blatt.pbm"), *erwartet.Bild), "");
  EXPECT_EQ(abweichung(pfad("ende.png"), *erwartet.Bild), "");  // the board's own save at the end
}

TEST_F(Beispiel, zeichnungFailsWhenItCannotSave) {
  const Lauf l = laufen(ZEICHNUNG, "blatt.jpg", "ende.png");
  EXPECT_EQ(l.status, 1);
  EXPECT_EQ(l.ausgabe, "");
}

// --- the game ---------------------------------------------------------------

// The box from (20, 40) to (379, 479), the score above it, the paddle's
// top row at 458.
std::shared_ptr<zeichenpult::Malflaeche> spielfeld(std::int64_t ballX, std::int64_t ballY, std::int64_t schlaegerX,
                                                   const std::string& punkte) {
  auto mal = zeichenpult::NewMalflaeche();
  mal->Hinzu(zeichenpult::NewRechteck(20, 40, 359, 439));
  mal->Hinzu(zeichenpult::NewKreisflaeche(ballX, ballY, 5));
  mal->Hinzu(zeichenpult::NewRechteckflaeche(schlaegerX, 458, 60, 5));
  mal->Hinzu(zeichenpult::NewText(21, 29, punkte));
  return mal;
}

struct Spielzug {
  const char* name;
  const char* skript;
  std::int64_t ballX, ballY, schlaegerX;
  const char* punkte;
};

// The game's rules, frame by frame: one step before the first frame, then
// one per frame; the ball starts at (200, 120) and moves by (3, 2), turning
// at the walls (its edge on column 21 or 378) and on the paddle's top row;
// the paddle starts at 170 and moves 4 a frame while Left or Right is held,
// within columns 21 .. 378.
const Spielzug spielzuege[] = {
    {"ohneEingabe", "", 200, 120, 170, "Punkte: 0"},
    // 30 frames with Left held, after the first step.
    {"linksGehalten", "halten Left\nwarten 500\nloslassen Left\n", 293, 182, 50, "Punkte: 0"},
    // 60 frames to the right: the paddle stops at the wall, the ball turns at
    // it after 58 steps.
    {"rechtsBisZurWand", "halten Right\nwarten 1000\n", 365, 242, 318, "Punkte: 0"},
    // The ball reaches the paddle's row at (47, 454) after 167 steps, over the
    // paddle held at the left wall, and is sent back: one point.
    {"einPunkt", "halten Left\nwarten 3000\n", 47, 426, 21, "Punkte: 1"},
    // Past the paddle held at the right wall: the ball reaches the box's
    // bottom after 177 steps and starts again at the top, still moving right.
    {"vorbei", "halten Right\nwarten 3000\n", 212, 128, 318, "Punkte: 0"},
    // Escape after 6 frames ends the game, whatever the script would go on with.
    {"escape", "warten 100\ntaste Escape\nwarten 10000\n", 221, 134, 170, "Punkte: 0"},
};

class Spiel : public Beispiel, public testing::WithParamInterface<Spielzug> {};

TEST_P(Spiel, playsByItsRules) {
  const Spielzug& z = GetParam();
  const Lauf l = laufen(SPIEL, "", "spiel.pbm", z.skript);
  ASSERT_EQ(l.status, 0);
  EXPECT_EQ(abweichung(pfad("spiel.pbm"), bildVon(*spielfeld(z.ballX, z.ballY, z.schlaegerX, z.punkte))), "");
}

INSTANTIATE_TEST_SUITE_P(Zuege, Spiel, testing::ValuesIn(spielzuege),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the first-steps page ----------------------------------------------------

std::string gelesen(const fs::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), {}};
}

// Each C++ block of the page follows the line that names its file, and holds
// exactly that file; every step file is shown once.
TEST(ErsteSchritte, showsEachStepFileExactly) {
  const std::string seite = gelesen(SEITE);
  const std::regex block(R"(Datei: \[`examples/schritte/([a-z0-9]+\.cpp)`\]\(\.\./examples/schritte/\1\)\n\n```cpp\n)");
  std::multiset<std::string> gezeigt;
  for (auto treffer = std::sregex_iterator(seite.begin(), seite.end(), block); treffer != std::sregex_iterator();
       ++treffer) {
    const std::string name = (*treffer)[1];
    const auto anfang = static_cast<std::size_t>(treffer->position() + treffer->length());
    const std::size_t ende = seite.find("\n```\n", anfang);
    ASSERT_NE(ende, std::string::npos) << name;
    EXPECT_EQ(seite.substr(anfang, ende + 1 - anfang), gelesen(fs::path(SCHRITTE) / name)) << name;
    gezeigt.insert(name);
  }
  std::size_t bloecke = 0;
  for (std::size_t i = seite.find("```cpp\n"); i != std::string::npos; i = seite.find("```cpp\n", i + 1)) ++bloecke;
  EXPECT_EQ(bloecke, gezeigt.size()) << "a C++ block names no step file";
  std::multiset<std::string> dateien;
  for (const auto& eintrag : fs::directory_iterator(SCHRITTE)) dateien.insert(eintrag.path().filename().string());
  EXPECT_EQ(gezeigt, dateien);
}

struct Schritt {
  const char* name;
  const char* ausgabe;      // what it writes on standard output
  const char* gespeichert;  // the picture it saves itself, or none
};

class Schritte : public Beispiel, public testing::WithParamInterface<Schritt> {};

// Each step runs without a window to its end, and a picture it saves is the
// one the board saves at the end.
TEST_P(Schritte, runWithoutAWindow) {
  const Schritt& s = GetParam();
  const Lauf l = laufen(std::string(SCHRITTE_PROGRAMME) + "/zeichenpult_" + s.name, "", "ende.pbm");
  ASSERT_EQ(l.status, 0);
  EXPECT_EQ(l.ausgabe, s.ausgabe);
  const zeichenpult::Gelesen ende = zeichenpult::BildLesen(pfad("ende.pbm"));
  ASSERT_TRUE(ende.Bild) << ende.Fehler;
  if (s.gespeichert) {
    EXPECT_EQ(abweichung(pfad(s.gespeichert), *ende.Bild), "");
  }
}

const Schritt schritte[] = {
    {"schritt1", "", nullptr}, {"schritt2", "", nullptr}, {"schritt3", "", nullptr},
    {"schritt4", "", nullptr}, {"schritt5", "", nullptr}, {"schritt6", "kreise.png ist gespeichert.\n", "kreise.png"},
};
INSTANTIATE_TEST_SUITE_P(ErsteSchritte, Schritte, testing::ValuesIn(schritte),
                         [](const auto& info) { return std::string(info.param.name); });

// The page's script for the keys step: the text changed by a key press, and
// the box moved 3 a frame for 30 frames while Left was held.
TEST_F(Beispiel, schritt4FollowsThePagesScript) {
  const Lauf l = laufen(std::string(SCHRITTE_PROGRAMME) + "/zeichenpult_schritt4", "", "kasten.pbm",
                        "taste Space\nhalten Left\nwarten 500\nloslassen Left\n");
  ASSERT_EQ(l.status, 0);
  auto mal = zeichenpult::NewMalflaeche();
  mal->Hinzu(zeichenpult::NewRechteckflaeche(90, 400, 40, 20));
  mal->Hinzu(zeichenpult::NewText(20, 40,
                                  "Leertaste gedr\xC3\xBC"
                                  "ckt."));
  EXPECT_EQ(abweichung(pfad("kasten.pbm"), bildVon(*mal)), "");
}

}  // namespace
