#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include "zeichenpult/intern/fenster/Bildstand.h"
#include "zeichenpult/figuren/Figuren.testhilfe.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <deque>
#include <functional>
#include <future>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <thread>

namespace zeichenpult {
namespace {

using test::Pixel;

constexpr std::int64_t kleinste = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t groesste = std::numeric_limits<std::int64_t>::max();

struct ZaehlendesRaster : Raster {
  void Refresh() override { ++aufrufe; }
  std::atomic<int> aufrufe{0};
};

// Logs every callback as "Art name x y" and answers from one queue per kind,
// yes once a queue is empty. `nebenbei` runs inside each callback before it
// answers, to call back into the surface.
struct Protokollant : MausInterface {
  bool MitMausAngeklickt(const std::string& name, std::int64_t x, std::int64_t y) override {
    return melde("Angeklickt", name, x, y, angeklickt);
  }
  bool MitMausLosgelassen(const std::string& name, std::int64_t x, std::int64_t y) override {
    return melde("Losgelassen", name, x, y, losgelassen);
  }
  bool MitMausVerschoben(const std::string& name, std::int64_t x, std::int64_t y) override {
    return melde("Verschoben", name, x, y, verschoben);
  }

  bool melde(const std::string& art, const std::string& name, std::int64_t x, std::int64_t y,
             std::deque<bool>& antworten) {
    protokoll.push_back(art + " " + name + " " + std::to_string(x) + " " + std::to_string(y));
    if (nebenbei) nebenbei(art);
    if (antworten.empty()) return true;
    const bool antwort = antworten.front();
    antworten.pop_front();
    return antwort;
  }

  std::deque<bool> angeklickt, losgelassen, verschoben;
  std::function<void(const std::string& art)> nebenbei;
  std::vector<std::string> protokoll;
};

// One input to the surface, in toolkit units; a zoom step carries the factor in x.
struct Schritt {
  enum Art { Tippen, Ziehen, Ende, Zoom, Wischen } art;
  float x = 0;
  float y = 0;
  bool amDruck = false;  // a drag's first step after a press at (druckX, druckY)
  float druckX = 0;
  float druckY = 0;
};
Schritt tippen(float x, float y) { return {Schritt::Tippen, x, y}; }
Schritt ziehen(float x, float y) { return {Schritt::Ziehen, x, y}; }
Schritt ziehenAb(float druckX, float druckY, float x, float y) { return {Schritt::Ziehen, x, y, true, druckX, druckY}; }
Schritt zoom(float faktor) { return {Schritt::Zoom, faktor}; }
const Schritt ende{Schritt::Ende};
const Schritt wischen{Schritt::Wischen};

void fuehreAus(Malflaeche& mal, const Schritt& s) {
  switch (s.art) {
    case Schritt::Tippen: mal.Tapped({s.x, s.y}); break;
    case Schritt::Ziehen: mal.Dragged({s.x, s.y, s.amDruck, s.druckX, s.druckY}); break;
    case Schritt::Ende: mal.DragEnd(); break;
    case Schritt::Zoom: mal.SetZoom(s.x); break;
    case Schritt::Wischen: mal.Abwischen(); break;
  }
}

struct Eintrag {  // a draggable Rechteck, registered in table order
  std::string name;
  std::int64_t x, y, b, h;
};

// A surface with entries, one receiver for all of them, and a refresh counter.
struct Zeigerbrett {
  explicit Zeigerbrett(const std::vector<Eintrag>& szene) {
    mal->SetzeRaster(raster);
    for (const auto& e : szene) {
      figuren.push_back(NewRechteck(e.x, e.y, e.b, e.h));
      mal->VerschiebbarHinzu(std::make_shared<Verschiebbar>(Verschiebbar{figuren.back(), e.name, empfaenger}));
    }
    raster->aufrufe = 0;
  }
  std::vector<Pixel> lagen() const {
    std::vector<Pixel> l;
    for (const auto& f : figuren) l.emplace_back(f->X, f->Y);
    return l;
  }

  std::shared_ptr<Malflaeche> mal = NewMalflaeche();
  std::shared_ptr<ZaehlendesRaster> raster = std::make_shared<ZaehlendesRaster>();
  std::shared_ptr<Protokollant> empfaenger = std::make_shared<Protokollant>();
  std::vector<std::shared_ptr<Rechteck>> figuren;
};

struct Ablauf {
  const char* name;
  std::vector<Eintrag> szene = {{"A", 100, 200, 50, 20}};      // columns 100..150, rows 200..220
  std::deque<bool> angeklickt{}, verschoben{}, losgelassen{};  // the receiver's answers, in order
  std::vector<Schritt> schritte{};
  std::vector<std::string> protokoll{};
  std::vector<Pixel> lagen{};  // every figure's final position, in scene order
  int auffrischungen = 0;      // image refreshes during the steps
  std::string halter{};        // the entry still held at the end, "" when idle
  Pixel versatz{};             // the grab offset, while one is held
};
void PrintTo(const Ablauf& a, std::ostream* os) { *os << a.name; }

class Zeigerablauf : public testing::TestWithParam<Ablauf> {};

TEST_P(Zeigerablauf, CallbacksPositionsAndState) {
  const Ablauf& a = GetParam();
  Zeigerbrett brett(a.szene);
  brett.empfaenger->angeklickt = a.angeklickt;
  brett.empfaenger->verschoben = a.verschoben;
  brett.empfaenger->losgelassen = a.losgelassen;

  for (const auto& s : a.schritte) fuehreAus(*brett.mal, s);

  EXPECT_EQ(brett.empfaenger->protokoll, a.protokoll);
  EXPECT_EQ(brett.lagen(), a.lagen);
  EXPECT_EQ(brett.raster->aufrufe, a.auffrischungen);
  EXPECT_EQ(brett.mal->GetDragging(), !a.halter.empty());
  if (!a.halter.empty()) {
    ASSERT_NE(brett.mal->GetSelektiert(), nullptr);
    EXPECT_EQ(brett.mal->GetSelektiert()->Name, a.halter);
    EXPECT_EQ(Pixel(brett.mal->GetDragX(), brett.mal->GetDragY()), a.versatz);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Zeigerablauf,
    testing::Values(
        Ablauf{.name = "EmptyBoardCallsNothing",
               .szene = {},
               .schritte = {tippen(110, 205), ziehen(110, 205), ziehen(150, 300), ende, tippen(5, 5)}},
        // Edges are inclusive; the answers of a tap change nothing.
        Ablauf{.name = "TapReportsClickAndReleaseAtTheFiguresPosition",
               .angeklickt = {false},
               .losgelassen = {false},
               .schritte = {tippen(150.9f, 220.5f), tippen(151, 205)},
               .protokoll = {"Angeklickt A 100 200", "Losgelassen A 100 200"},
               .lagen = {{100, 200}}},
        Ablauf{.name = "OverlapGoesToTheLaterEntry",
               .szene = {{"A", 100, 200, 50, 20}, {"B", 120, 210, 50, 20}},
               .schritte = {tippen(130, 215), tippen(105, 205), ziehen(130, 215), ziehen(140, 225)},
               .protokoll = {"Angeklickt B 120 210", "Losgelassen B 120 210", "Angeklickt A 100 200",
                             "Losgelassen A 100 200", "Angeklickt B 120 210", "Verschoben B 120 210"},
               .lagen = {{100, 200}, {130, 220}},
               .auffrischungen = 2,
               .halter = "B",
               .versatz = {10, 5}},
        // 10.5 and 4.95 truncate to (10, 4); rounding would miss the pixel.
        Ablauf{.name = "ZoomTwoTruncates",
               .szene = {{"P", 10, 4, 0, 0}},
               .schritte = {zoom(2), tippen(21.0f, 9.9f)},
               .protokoll = {"Angeklickt P 10 4", "Losgelassen P 10 4"},
               .lagen = {{10, 4}}},
        Ablauf{.name = "ZoomBelowOneTruncates",
               .szene = {{"P", 6, 0, 0, 0}},
               .schritte = {zoom(0.3f), tippen(2.0f, 0.2f)},
               .protokoll = {"Angeklickt P 6 0", "Losgelassen P 6 0"},
               .lagen = {{6, 0}}},
        // 11 / 1.1f is exactly 10 in single precision, 9.99... in double.
        Ablauf{.name = "ZoomDividesInSinglePrecision",
               .szene = {{"P", 10, 10, 0, 0}},
               .schritte = {zoom(1.1f), tippen(11, 11)},
               .protokoll = {"Angeklickt P 10 10", "Losgelassen P 10 10"},
               .lagen = {{10, 10}}},
        Ablauf{.name = "GrabKeepsTheFigureAndRecordsTheOffset",
               .schritte = {ziehen(110, 205)},
               .protokoll = {"Angeklickt A 100 200"},
               .lagen = {{100, 200}},
               .auffrischungen = 1,
               .halter = "A",
               .versatz = {10, 5}},
        // A drag's first step after a press takes the entry where it was
        // pressed, and the figure stays; its drag end then applies that step.
        Ablauf{.name = "FirstStepTakesAtThePress",
               .schritte = {ziehenAb(110, 205, 170, 250), ende},
               .protokoll = {"Angeklickt A 100 200", "Losgelassen A 100 200"},
               .lagen = {{160, 245}},
               .auffrischungen = 2,
               .halter = "A",
               .versatz = {10, 5}},
        Ablauf{.name = "TakenAtThePressMovesByThePointersWay",
               .schritte = {ziehenAb(110, 205, 111, 206), ziehen(150, 300), ende},
               .protokoll = {"Angeklickt A 100 200", "Verschoben A 100 200", "Losgelassen A 140 295"},
               .lagen = {{140, 295}},
               .auffrischungen = 3,
               .halter = "A",
               .versatz = {10, 5}},
        // Pressed on empty board, or on an entry that refuses: the step tries
        // at its own position, and asks no receiver twice.
        Ablauf{.name = "PressBesideTriesAtTheStep",
               .schritte = {ziehenAb(90, 205, 110, 205)},
               .protokoll = {"Angeklickt A 100 200"},
               .lagen = {{100, 200}},
               .auffrischungen = 1,
               .halter = "A",
               .versatz = {10, 5}},
        Ablauf{.name = "RefusedAtThePressAskedOnceAStep",
               .angeklickt = {false},
               .schritte = {ziehenAb(105, 205, 110, 205), ziehen(120, 210)},
               .protokoll = {"Angeklickt A 100 200", "Angeklickt A 100 200"},
               .lagen = {{100, 200}},
               .auffrischungen = 1,
               .halter = "A",
               .versatz = {20, 10}},
        Ablauf{.name = "RefusedAtThePressTheStepTakesAnother",
               .szene = {{"A", 100, 200, 50, 20}, {"B", 300, 200, 50, 20}},
               .angeklickt = {false},
               .schritte = {ziehenAb(105, 205, 310, 205)},
               .protokoll = {"Angeklickt A 100 200", "Angeklickt B 300 200"},
               .lagen = {{100, 200}, {300, 200}},
               .auffrischungen = 1,
               .halter = "B",
               .versatz = {10, 5}},
        Ablauf{.name = "StepMovesByTheOffset",
               .schritte = {ziehen(110, 205), ziehen(150, 300)},
               .protokoll = {"Angeklickt A 100 200", "Verschoben A 100 200"},
               .lagen = {{140, 295}},
               .auffrischungen = 2,
               .halter = "A",
               .versatz = {10, 5}},
        Ablauf{.name = "RefusedStepThenAcceptedStepUsesTheGrabOffset",
               .verschoben = {false},
               .schritte = {ziehen(110, 205), ziehen(150, 300), ziehen(160, 310)},
               .protokoll = {"Angeklickt A 100 200", "Verschoben A 100 200", "Verschoben A 100 200"},
               .lagen = {{150, 305}},
               .auffrischungen = 2,
               .halter = "A",
               .versatz = {10, 5}},
        // The end places from the last accepted step, at the zoom of the end:
        // (150, 300) / 0.5 - (10, 5).
        Ablauf{.name = "EndPlacesFromTheLastAcceptedStepAtTheCurrentZoom",
               .verschoben = {true, false},
               .schritte = {ziehen(110, 205), ziehen(150, 300), ziehen(300, 400), zoom(0.5f), ende},
               .protokoll = {"Angeklickt A 100 200", "Verschoben A 100 200", "Verschoben A 140 295",
                             "Losgelassen A 140 295"},
               .lagen = {{290, 595}},
               .auffrischungen = 3,
               .halter = "A",
               .versatz = {10, 5}},
        Ablauf{.name = "StepUsesTheCurrentZoom",
               .schritte = {ziehen(110, 205), zoom(2), ziehen(300, 600)},
               .protokoll = {"Angeklickt A 100 200", "Verschoben A 100 200"},
               .lagen = {{140, 295}},
               .auffrischungen = 2,
               .halter = "A",
               .versatz = {10, 5}},
        Ablauf{.name = "RefusedGrabRecordsNothing",
               .angeklickt = {false},
               .schritte = {ziehen(110, 205), ende},
               .protokoll = {"Angeklickt A 100 200"},
               .lagen = {{100, 200}}},
        Ablauf{.name = "RefusedGrabAsksAgainOnTheNextStep",
               .angeklickt = {false},
               .schritte = {ziehen(110, 205), ziehen(120, 210)},
               .protokoll = {"Angeklickt A 100 200", "Angeklickt A 100 200"},
               .lagen = {{100, 200}},
               .auffrischungen = 1,
               .halter = "A",
               .versatz = {20, 10}},
        Ablauf{.name = "DragFromEmptyBoardGrabsWhereItFirstReachesTheEntry",
               .schritte = {ziehen(50, 50), ziehen(80, 150), ziehen(105, 203), ziehen(200, 300)},
               .protokoll = {"Angeklickt A 100 200", "Verschoben A 100 200"},
               .lagen = {{195, 297}},
               .auffrischungen = 2,
               .halter = "A",
               .versatz = {5, 3}},
        // The tap that follows a release only ends the holding; the next one clicks.
        Ablauf{.name = "GestureThenTapEndsHolding",
               .schritte = {ziehen(110, 205), ziehen(150, 300), ende, tippen(145, 300), ende, tippen(145, 300)},
               .protokoll = {"Angeklickt A 100 200", "Verschoben A 100 200", "Losgelassen A 140 295",
                             "Angeklickt A 140 295", "Losgelassen A 140 295"},
               .lagen = {{140, 295}},
               .auffrischungen = 3},
        Ablauf{.name = "RefusedReleaseLeavesTheFigureAndKeepsHolding",
               .losgelassen = {false},
               .schritte = {ziehen(110, 205), ziehen(150, 300), zoom(0.5f), ende},
               .protokoll = {"Angeklickt A 100 200", "Verschoben A 100 200", "Losgelassen A 140 295"},
               .lagen = {{140, 295}},
               .auffrischungen = 2,
               .halter = "A",
               .versatz = {10, 5}},
        Ablauf{.name = "RefusedReleaseHoldsUntilTheNextTap",
               .losgelassen = {false},
               .schritte = {ziehen(110, 205), ziehen(150, 300), zoom(0.5f), ende, tippen(0, 0), ende, tippen(75, 150)},
               .protokoll = {"Angeklickt A 100 200", "Verschoben A 100 200", "Losgelassen A 140 295",
                             "Angeklickt A 140 295", "Losgelassen A 140 295"},
               .lagen = {{140, 295}},
               .auffrischungen = 2},
        // Released outside: no tap came, so the next gesture moves the held
        // entry from wherever it starts, without a hit test.
        Ablauf{.name = "ReleasedOutsideNextGestureMovesTheHeldEntry",
               .schritte = {ziehen(110, 205), ziehen(150, 300), ende, ziehen(60, 60), ende, tippen(55, 60),
                            tippen(55, 60)},
               .protokoll = {"Angeklickt A 100 200", "Verschoben A 100 200", "Losgelassen A 140 295",
                             "Verschoben A 140 295", "Losgelassen A 50 55", "Angeklickt A 50 55",
                             "Losgelassen A 50 55"},
               .lagen = {{50, 55}},
               .auffrischungen = 5},
        Ablauf{.name = "DragThatTookNothingLeavesTapsAlone",
               .schritte = {ziehen(10, 10), ziehen(20, 20), ende, tippen(110, 205)},
               .protokoll = {"Angeklickt A 100 200", "Losgelassen A 100 200"},
               .lagen = {{100, 200}}},
        // -0.9 truncates to column 0, -1.5 to column -1.
        Ablauf{.name = "NegativePointerTruncatesTowardZero",
               .schritte = {ziehen(110, 205), ziehen(-0.9f, 50), ziehen(-1.5f, 50)},
               .protokoll = {"Angeklickt A 100 200", "Verschoben A 100 200", "Verschoben A -10 45"},
               .lagen = {{-11, 45}},
               .auffrischungen = 3,
               .halter = "A",
               .versatz = {10, 5}},
        // Pointer positions far off the board are held at the 64-bit limits,
        // and so is the figure placed from them; NaN counts as column 0.
        Ablauf{.name = "DragFarLeftHoldsAtTheLowerLimit",
               .schritte = {ziehen(110, 205), ziehen(-1e30f, 50), ziehen(-std::numeric_limits<float>::infinity(), 50)},
               .protokoll = {"Angeklickt A 100 200", "Verschoben A 100 200",
                             "Verschoben A " + std::to_string(kleinste) + " 45"},
               .lagen = {{kleinste, 45}},
               .auffrischungen = 3,
               .halter = "A",
               .versatz = {10, 5}},
        Ablauf{.name = "DragFarRightHoldsAtTheUpperLimit",
               .schritte = {ziehen(110, 205), ziehen(1e30f, 1e30f)},
               .protokoll = {"Angeklickt A 100 200", "Verschoben A 100 200"},
               .lagen = {{groesste - 10, groesste - 5}},
               .auffrischungen = 2,
               .halter = "A",
               .versatz = {10, 5}},
        Ablauf{.name = "DragToNaNCountsAsColumnZero",
               .schritte = {ziehen(110, 205), ziehen(std::nanf(""), 50), ende},
               .protokoll = {"Angeklickt A 100 200", "Verschoben A 100 200", "Losgelassen A -10 45"},
               .lagen = {{-10, 45}},
               .auffrischungen = 3,
               .halter = "A",
               .versatz = {10, 5}},
        Ablauf{.name = "ClearingBetweenStepsEndsTheGesture",
               .schritte = {ziehen(110, 205), ziehen(150, 300), wischen, ziehen(200, 300), ende, tippen(145, 300)},
               .protokoll = {"Angeklickt A 100 200", "Verschoben A 100 200"},
               .lagen = {{140, 295}},
               .auffrischungen = 3}),
    [](const testing::TestParamInfo<Ablauf>& info) { return std::string(info.param.name); });

// A client figure hit everywhere, its point far from the pointer: the grab
// offset and the placement are held at the 64-bit limits.
struct Ueberall : Punkt {
  using Punkt::Punkt;
  bool IstEnthalten(std::int64_t, std::int64_t) const override { return true; }
};

TEST(MalflaecheZeiger, GrabFarFromTheFiguresPointHoldsAtTheLimits) {
  auto mal = NewMalflaeche();
  auto figur = std::make_shared<Ueberall>(kleinste, groesste);
  mal->VerschiebbarHinzu(std::make_shared<Verschiebbar>(Verschiebbar{figur, "U", std::make_shared<Protokollant>()}));

  mal->Dragged({5, -10});
  EXPECT_EQ(Pixel(mal->GetDragX(), mal->GetDragY()), Pixel(groesste, kleinste));
  mal->Dragged({5, 5});
  EXPECT_EQ(Pixel(figur->GetX(), figur->GetY()), Pixel(5 - groesste, groesste));
}

// --- Callbacks that call back into the surface -------------------------------

// A gesture whose callback of one kind clears the surface from inside, or
// removes its own entry.
class WischenImRueckruf : public testing::TestWithParam<std::tuple<std::size_t, bool>> {};

TEST_P(WischenImRueckruf, StopsTheHandlerAndLeavesTheSurfaceIdle) {
  const std::vector<std::string> geste{"Angeklickt A 100 200", "Verschoben A 100 200", "Losgelassen A 140 295"};
  const std::vector<Pixel> lagen{{100, 200}, {100, 200}, {140, 295}};
  const auto [beim, entfernen] = GetParam();
  Zeigerbrett brett({{"A", 100, 200, 50, 20}});
  Malflaeche& mal = *brett.mal;
  const std::string art = geste[beim].substr(0, geste[beim].find(' '));
  brett.empfaenger->nebenbei = [&, entfernen = entfernen](const std::string& gerufen) {
    if (gerufen != art) return;
    if (entfernen)
      mal.VerschiebbarEntfernen(mal.GetKlickbar().front());
    else
      mal.Abwischen();
  };

  for (const auto& s : {ziehen(110, 205), ziehen(150, 300), ende, ziehen(150, 300), ende, tippen(145, 300)})
    fuehreAus(mal, s);

  EXPECT_EQ(brett.empfaenger->protokoll, std::vector<std::string>(geste.begin(), geste.begin() + beim + 1));
  EXPECT_EQ(brett.lagen(), std::vector<Pixel>{lagen[beim]});
  EXPECT_EQ(brett.raster->aufrufe, static_cast<int>(beim) + 1);  // the redraws before it and the clear's own
  EXPECT_FALSE(mal.GetDragging());
  EXPECT_EQ(mal.GetSelektiert(), nullptr);
  EXPECT_TRUE(mal.GetKlickbar().empty());
}

std::string rueckrufname(const testing::TestParamInfo<std::tuple<std::size_t, bool>>& info) {
  static const char* const arten[] = {"Angeklickt", "Verschoben", "Losgelassen"};
  return std::string(arten[std::get<0>(info.param)]) + (std::get<1>(info.param) ? "Entfernt" : "Wischt");
}
INSTANTIATE_TEST_SUITE_P(Rueckrufe, WischenImRueckruf, testing::Combine(testing::Values(0, 1, 2), testing::Bool()),
                         rueckrufname);

TEST(MalflaecheZeiger, CallbackMayAddFiguresDuringTheGesture) {
  Zeigerbrett brett({{"A", 100, 200, 50, 20}});
  Malflaeche& mal = *brett.mal;
  brett.empfaenger->nebenbei = [&](const std::string&) { mal.Hinzu(NewRechteck(300, 400, 0, 0)); };

  for (const auto& s : {ziehen(110, 205), ziehen(150, 300), ende, tippen(0, 0), tippen(145, 300)}) fuehreAus(mal, s);

  EXPECT_EQ(brett.empfaenger->protokoll,
            (std::vector<std::string>{"Angeklickt A 100 200", "Verschoben A 100 200", "Losgelassen A 140 295",
                                      "Angeklickt A 140 295", "Losgelassen A 140 295"}));
  EXPECT_EQ(brett.lagen(), (std::vector<Pixel>{{140, 295}}));
  EXPECT_EQ(mal.GetObjekte().size(), 5u);
  EXPECT_TRUE(mal.GetMatrix().Punkte[300][400]);
  EXPECT_FALSE(mal.GetDragging());
}

// A client figure that changes the surface from inside its own Zeichnen or
// IstEnthalten, once armed; it draws after the change, into the matrix it was
// given, so a walk that lost its list, its matrix or the figure itself shows.
enum class Eingriff { Hinzu, VerschiebbarHinzu, Abwischen };

struct Eingreifer : Punkt {
  Eingreifer(Malflaeche& mal, Eingriff eingriff, bool imZeichnen)
      : Punkt(60, 60), mal(mal), eingriff(eingriff), imZeichnen(imZeichnen) {}
  bool IstEnthalten(std::int64_t x, std::int64_t y) const override {
    if (!imZeichnen) greifeEin();
    return Punkt::IstEnthalten(x, y);
  }
  void Zeichnen(Matrix& punkte) const override {
    if (imZeichnen) greifeEin();
    Punkt::Zeichnen(punkte);
  }
  void greifeEin() const {
    if (!scharf) return;
    scharf = false;
    if (eingriff == Eingriff::Abwischen) {
      mal.Abwischen();
      return;
    }
    for (std::int64_t i = 0; i < 8; ++i)  // enough for either list to move its storage
      if (eingriff == Eingriff::Hinzu)
        mal.Hinzu(NewRechteck(300 + i, 10, 0, 0));
      else
        mal.VerschiebbarHinzu(std::make_shared<Verschiebbar>(
            Verschiebbar{NewRechteck(300 + i, 20, 0, 0), "neu", std::make_shared<Protokollant>()}));
  }

  Malflaeche& mal;
  Eingriff eingriff;
  bool imZeichnen;
  mutable bool scharf = false;
};

struct Wiedereintritt {
  const char* name;
  Eingriff eingriff;
  bool imZeichnen;                 // else inside IstEnthalten
  bool alsEintrag;                 // the figure is a draggable entry's, else a plain one
  std::optional<Schritt> schritt;  // the event that walks the list; none: NeuZeichen
  std::size_t objekte, eintraege;  // the lists' sizes afterwards
  std::vector<std::string> protokoll{};
  std::vector<Pixel> schwarz{};  // pixels black afterwards; a surface left empty must be blank
};
void PrintTo(const Wiedereintritt& w, std::ostream* os) { *os << w.name; }

class FigurGreiftEin : public testing::TestWithParam<Wiedereintritt> {};

TEST_P(FigurGreiftEin, TheWalkSurvivesAndTheResultIsDefined) {
  const Wiedereintritt& w = GetParam();
  Zeigerbrett brett({});
  Malflaeche& mal = *brett.mal;
  // Only the surface keeps the figure: a clear from inside it ends its life.
  auto figur = std::make_shared<Eingreifer>(mal, w.eingriff, w.imZeichnen);
  const auto hinzu = [&] {
    if (w.alsEintrag)
      mal.VerschiebbarHinzu(std::make_shared<Verschiebbar>(Verschiebbar{figur, "E", brett.empfaenger}));
    else
      mal.Hinzu(figur);
  };
  // The figure is walked before the others: a redraw walks forwards, a hit
  // test backwards.
  if (w.imZeichnen) hinzu();
  mal.Hinzu(NewRechteck(10, 10, 2, 2));
  mal.Hinzu(NewRechteck(20, 10, 2, 2));
  mal.VerschiebbarHinzu(
      std::make_shared<Verschiebbar>(Verschiebbar{NewRechteck(100, 200, 50, 20), "A", brett.empfaenger}));
  if (!w.imZeichnen) hinzu();
  figur->scharf = true;
  figur.reset();

  if (w.schritt)
    fuehreAus(mal, *w.schritt);
  else
    mal.NeuZeichen();

  EXPECT_EQ(mal.GetObjekte().size(), w.objekte);
  EXPECT_EQ(mal.GetKlickbar().size(), w.eintraege);
  EXPECT_EQ(brett.empfaenger->protokoll, w.protokoll);
  const auto bild = mal.GetMatrix();
  for (const auto& [x, y] : w.schwarz) EXPECT_TRUE(bild.Punkte[x][y]) << x << "," << y;
  if (w.objekte == 0 && w.eintraege == 0) {
    EXPECT_TRUE(test::schwarzePixel(bild).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FigurGreiftEin,
    testing::Values(Wiedereintritt{"ZeichnenAddsFigures",
                                   Eingriff::Hinzu,
                                   true,
                                   false,
                                   {},
                                   3 + 8,
                                   1,
                                   {},
                                   {{60, 60}, {10, 10}, {20, 10}, {300, 10}, {307, 10}, {100, 200}}},
                    Wiedereintritt{"ZeichnenClearsAmongFigures", Eingriff::Abwischen, true, false, {}, 0, 0},
                    Wiedereintritt{"ZeichnenAddsEntries",
                                   Eingriff::VerschiebbarHinzu,
                                   true,
                                   true,
                                   {},
                                   2,
                                   2 + 8,
                                   {},
                                   {{60, 60}, {300, 20}, {307, 20}, {100, 200}}},
                    Wiedereintritt{"ZeichnenClearsAmongEntries", Eingriff::Abwischen, true, true, {}, 0, 0},
                    Wiedereintritt{"IstEnthaltenAddsEntriesDuringATap",
                                   Eingriff::VerschiebbarHinzu,
                                   false,
                                   true,
                                   tippen(110, 205),
                                   2,
                                   2 + 8,
                                   {"Angeklickt A 100 200", "Losgelassen A 100 200"}},
                    Wiedereintritt{"IstEnthaltenAddsFiguresDuringAGrab",
                                   Eingriff::Hinzu,
                                   false,
                                   true,
                                   ziehen(110, 205),
                                   2 + 8,
                                   2,
                                   {"Angeklickt A 100 200"},
                                   {{300, 10}, {60, 60}}},
                    // The entry hit is gone by the end of the walk: no callback.
                    Wiedereintritt{"IstEnthaltenClearsDuringAGrab", Eingriff::Abwischen, false, true, ziehen(110, 205),
                                   0, 0}),
    [](const testing::TestParamInfo<Wiedereintritt>& info) { return std::string(info.param.name); });

// --- Exceptions from client code ---------------------------------------------

// The receiver throws at one callback, counted from 1 over the whole run; the
// handler reports it in one line on standard error and refuses the event.
struct Wurf {
  const char* name;
  int beiAufruf;
  std::vector<Schritt> schritte;
  std::string handler;  // named in the report
  std::vector<std::string> protokoll;
  Pixel lage;
  std::string halter{};
  Pixel versatz{};
};
void PrintTo(const Wurf& w, std::ostream* os) { *os << w.name; }

class WurfImRueckruf : public testing::TestWithParam<Wurf> {};

TEST_P(WurfImRueckruf, StaysInsideTheHandlerAndRefusesTheEvent) {
  const Wurf& w = GetParam();
  Zeigerbrett brett({{"A", 100, 200, 50, 20}});
  int aufrufe = 0;
  brett.empfaenger->nebenbei = [&](const std::string&) {
    if (++aufrufe == w.beiAufruf) throw std::runtime_error("kaputt im Empfaenger");
  };

  testing::internal::CaptureStderr();
  for (const auto& s : w.schritte) EXPECT_NO_THROW(fuehreAus(*brett.mal, s));
  const std::string fehler = testing::internal::GetCapturedStderr();

  EXPECT_EQ(std::count(fehler.begin(), fehler.end(), '\n'), 1) << fehler;
  EXPECT_NE(fehler.find("kaputt im Empfaenger"), std::string::npos) << fehler;
  EXPECT_NE(fehler.find(w.handler), std::string::npos) << fehler;
  EXPECT_EQ(brett.empfaenger->protokoll, w.protokoll);
  EXPECT_EQ(brett.lagen(), std::vector<Pixel>{w.lage});
  EXPECT_EQ(brett.mal->GetDragging(), !w.halter.empty());
  if (!w.halter.empty()) {
    ASSERT_NE(brett.mal->GetSelektiert(), nullptr);
    EXPECT_EQ(Pixel(brett.mal->GetDragX(), brett.mal->GetDragY()), w.versatz);
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, WurfImRueckruf,
                         testing::Values(
                             // The grab that threw took nothing; the next step grabs afresh.
                             Wurf{"GrabIsRefused",
                                  1,
                                  {ziehen(110, 205), ziehen(120, 210), ende, tippen(120, 210)},
                                  "Dragged",
                                  {"Angeklickt A 100 200", "Angeklickt A 100 200", "Losgelassen A 100 200"},
                                  {100, 200}},
                             Wurf{"StepIsRefusedTheNextOneMoves",
                                  2,
                                  {ziehen(110, 205), ziehen(150, 300), ziehen(160, 310), ende, tippen(155, 305)},
                                  "Dragged",
                                  {"Angeklickt A 100 200", "Verschoben A 100 200", "Verschoben A 100 200",
                                   "Losgelassen A 150 305"},
                                  {150, 305}},
                             Wurf{"ReleaseIsRefusedTheEntryStaysHeld",
                                  3,
                                  {ziehen(110, 205), ziehen(150, 300), ende},
                                  "DragEnd",
                                  {"Angeklickt A 100 200", "Verschoben A 100 200", "Losgelassen A 140 295"},
                                  {140, 295},
                                  "A",
                                  {10, 5}},
                             Wurf{"TapEndsAtTheClick",
                                  1,
                                  {tippen(110, 205), tippen(110, 205)},
                                  "Tapped",
                                  {"Angeklickt A 100 200", "Angeklickt A 100 200", "Losgelassen A 100 200"},
                                  {100, 200}}),
                         [](const testing::TestParamInfo<Wurf>& info) { return std::string(info.param.name); });

// A client figure that throws from IstEnthalten, or from Zeichnen after it
// has drawn its outline, while armed.
struct Werfer : Rechteck {
  Werfer(std::int64_t x, std::int64_t y, bool imZeichnen = false) : Rechteck(x, y, 50, 20), imZeichnen(imZeichnen) {}
  bool IstEnthalten(std::int64_t x, std::int64_t y) const override {
    if (imTreffer) throw std::logic_error("kaputt im Treffer");
    return Rechteck::IstEnthalten(x, y);
  }
  void Zeichnen(Matrix& punkte) const override {
    Rechteck::Zeichnen(punkte);
    if (imZeichnen) throw std::logic_error("kaputt im Zeichnen");
  }
  std::atomic<bool> imTreffer{false};
  std::atomic<bool> imZeichnen{false};
};

TEST(MalflaecheZeiger, ThrowingHitTestRefusesTheEventAndTheSurfaceGoesOn) {
  auto mal = NewMalflaeche();
  auto figur = std::make_shared<Werfer>(100, 200);
  auto empfaenger = std::make_shared<Protokollant>();
  mal->VerschiebbarHinzu(std::make_shared<Verschiebbar>(Verschiebbar{figur, "W", empfaenger}));

  testing::internal::CaptureStderr();
  figur->imTreffer = true;
  mal->Tapped({110, 205});
  figur->imTreffer = false;
  const std::string fehler = testing::internal::GetCapturedStderr();

  EXPECT_EQ(std::count(fehler.begin(), fehler.end(), '\n'), 1) << fehler;
  EXPECT_NE(fehler.find("kaputt im Treffer"), std::string::npos) << fehler;
  EXPECT_TRUE(empfaenger->protokoll.empty());
  mal->Dragged({110, 205});
  mal->Dragged({150, 300});
  mal->DragEnd();
  EXPECT_EQ(Pixel(figur->GetX(), figur->GetY()), Pixel(140, 295));
  EXPECT_TRUE(mal->GetMatrix().Punkte[140][295]);
}

// A figure of the client's own type that has no stamp: its surface redraws in full.
struct Ungestempelt : Punkt {
  using Punkt::Punkt;
  const Stempel* GetStempel() const override { return nullptr; }
};

// A board with a plain rectangle and a figure that throws from Zeichnen once
// armed, a draggable entry's or a plain one.
struct Wurfbrett {
  explicit Wurfbrett(bool alsEintrag) {
    mal->Hinzu(NewRechteck(20, 20, 30, 30));
    mal->Hinzu(kasten);
    if (alsEintrag)
      mal->VerschiebbarHinzu(
          std::make_shared<Verschiebbar>(Verschiebbar{werfer, "W", std::make_shared<Protokollant>()}));
    else
      mal->Hinzu(werfer);
  }
  std::shared_ptr<Malflaeche> mal = NewMalflaeche();
  std::shared_ptr<Rechteck> kasten = NewRechteck(300, 300, 20, 20);
  std::shared_ptr<Werfer> werfer = std::make_shared<Werfer>(100, 200);
};

// The picture as a save writes it: grey, zoom 1, frame included.
std::vector<std::uint8_t> gespeichert(const Malflaeche& mal) {
  std::vector<std::uint8_t> bild(400 * 500);
  mal.zeichneBild(bild.data(), 400, 500, 400, 1.0f);
  return bild;
}

Matrix vollerNeubau(const Malflaeche& mal) {
  Matrix m = basis;
  for (const auto& o : mal.GetObjekte()) o->Zeichnen(m);
  for (const auto& v : mal.GetKlickbar()) v->Objekt->Zeichnen(m);
  return m;
}

struct Zeichenwurf {
  const char* name;
  bool alsEintrag;
  std::function<void(Wurfbrett&)> vorher;  // unarmed
  std::function<void(Wurfbrett&)> tat;     // armed: the call whose drawing throws
  bool anDenAufrufer;                      // the exception reaches the caller, else one line on stderr
  Pixel lage;                              // where the throwing figure stands afterwards
  bool haelt = false;                      // an entry is held afterwards
  std::size_t objekte = 3, eintraege = 0;
  bool brettWirft = true;  // else only a new figure throws, and the picture is drawn anew without it
};
void PrintTo(const Zeichenwurf& z, std::ostream* os) { *os << z.name; }

class ZeichnenWirft : public testing::TestWithParam<Zeichenwurf> {};

// Whatever throws, picture, saved picture and the window's image stay as they
// were, and so does the generation unless the picture was drawn anew; the
// call takes back what it began, and the next redraw is a true one.
TEST_P(ZeichnenWirft, LeavesTheBoardAsItWas) {
  const Zeichenwurf& z = GetParam();
  Wurfbrett brett(z.alsEintrag);
  Malflaeche& mal = *brett.mal;
  if (z.vorher) z.vorher(brett);
  const Matrix bild = mal.GetMatrix();
  const std::uint64_t generation = mal.Generation();
  const std::vector<std::uint8_t> datei = gespeichert(mal);
  std::vector<std::uint32_t> fenster(400 * 500);  // the window's image, kept between regenerations
  Bildstand stand;
  stand.zeichne(fenster.data(), 400 * 4, stand.folgen(mal, 400, 500), 0xFF000000, 0xFFFFFFFF);
  const std::vector<std::uint32_t> fensterVorher = fenster;

  brett.werfer->imZeichnen = z.brettWirft;
  testing::internal::CaptureStderr();
  if (z.anDenAufrufer)
    EXPECT_THROW(z.tat(brett), std::logic_error);
  else
    EXPECT_NO_THROW(z.tat(brett));
  const std::string fehler = testing::internal::GetCapturedStderr();
  brett.werfer->imZeichnen = false;

  EXPECT_EQ(std::count(fehler.begin(), fehler.end(), '\n'), z.anDenAufrufer ? 0 : 1) << fehler;
  EXPECT_TRUE(mal.GetMatrix().Punkte == bild.Punkte);
  EXPECT_EQ(mal.Generation() != generation, !z.brettWirft);
  EXPECT_TRUE(gespeichert(mal) == datei);
  EXPECT_TRUE(stand.folgen(mal, 400, 500).leer());  // nothing to repaint
  stand.zeichne(fenster.data(), 400 * 4, stand.Ganz(), 0xFF000000, 0xFFFFFFFF);
  EXPECT_TRUE(fenster == fensterVorher);
  EXPECT_EQ(Pixel(brett.werfer->GetX(), brett.werfer->GetY()), z.lage);
  EXPECT_EQ(mal.GetDragging(), z.haelt);
  EXPECT_EQ(mal.GetObjekte().size(), z.objekte);
  EXPECT_EQ(mal.GetKlickbar().size(), z.eintraege);
  mal.NeuZeichen();
  EXPECT_TRUE(mal.GetMatrix().Punkte == vollerNeubau(mal).Punkte);
}

void greifen(Wurfbrett& b) { b.mal->Dragged({110, 205}); }
void gezogen(Wurfbrett& b) {
  greifen(b);
  b.mal->Dragged({150, 300});  // the figure at (140, 295)
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZeichnenWirft,
    testing::Values(
        Zeichenwurf{"GrabIsRefused", true, nullptr, greifen, false, {100, 200}, false, 2, 1},
        Zeichenwurf{"StepLeavesTheFigure",
                    true,
                    greifen,
                    [](Wurfbrett& b) {
                      b.mal->Dragged({150, 300});
                    },
                    false,
                    {100, 200},
                    true,
                    2,
                    1},
        // The client moved the held figure since the last step; the
        // placement would put it back under the pointer.
        Zeichenwurf{"PlacementLeavesTheFigure",
                    true,
                    [](Wurfbrett& b) {
                      gezogen(b);
                      b.werfer->SetX(10);
                      b.mal->NeuZeichen();
                    },
                    [](Wurfbrett& b) { b.mal->DragEnd(); },
                    false,
                    {10, 295},
                    true,
                    2,
                    1},
        Zeichenwurf{"RedrawOfAKeptLayer",
                    false,
                    [](Wurfbrett& b) { b.mal->NeuZeichen(); },
                    [](Wurfbrett& b) {
                      b.kasten->SetX(200);
                      b.mal->NeuZeichen();
                    },
                    true,
                    {100, 200}},
        Zeichenwurf{"RedrawOfAnEntryOverTheLayer",
                    true,
                    [](Wurfbrett& b) { b.mal->NeuZeichen(); },
                    [](Wurfbrett& b) {
                      b.werfer->SetX(200);
                      b.mal->NeuZeichen();
                    },
                    true,
                    {200, 200},
                    false,
                    2,
                    1},
        Zeichenwurf{"FullRedraw",
                    false,
                    [](Wurfbrett& b) { b.mal->Hinzu(std::make_shared<Ungestempelt>(5, 5)); },
                    [](Wurfbrett& b) {
                      b.kasten->SetX(200);
                      b.mal->NeuZeichen();
                    },
                    true,
                    {100, 200},
                    false,
                    4},
        Zeichenwurf{"AlleZeichnen", false, nullptr, [](Wurfbrett& b) { b.mal->AlleZeichnen(); }, true, {100, 200}},
        Zeichenwurf{"HinzuAddsNothing",
                    false,
                    nullptr,
                    [](Wurfbrett& b) { b.mal->Hinzu(std::make_shared<Werfer>(250, 50, true)); },
                    true,
                    {100, 200},
                    false,
                    3,
                    0,
                    false},
        Zeichenwurf{"VerschiebbarHinzuAddsNothing",
                    true,
                    nullptr,
                    [](Wurfbrett& b) {
                      b.mal->VerschiebbarHinzu(
                          std::make_shared<Verschiebbar>(Verschiebbar{std::make_shared<Werfer>(250, 50, true), "neu",
                                                                      std::make_shared<Protokollant>()}));
                    },
                    true,
                    {100, 200},
                    false,
                    2,
                    1,
                    false}),
    [](const testing::TestParamInfo<Zeichenwurf>& info) { return std::string(info.param.name); });

// --- Threads -----------------------------------------------------------------

// The threads of a test start together. Not std::latch: its wait in MinGW's
// libstdc++, which has no futex to wait on, hung here now and then under Wine.
class Startlinie {
public:
  explicit Startlinie(int threads) : fehlend(threads) {}
  void ankommen() {
    --fehlend;
    while (fehlend > 0) std::this_thread::yield();
  }

private:
  std::atomic<int> fehlend;
};

// Counts the callbacks answered inside a drag, all with yes: each one redraws
// the surface once, unless its entry is gone by then. Called only on the gesture thread, which sets imZug.
struct Zugzaehler : MausInterface {
  bool MitMausAngeklickt(const std::string&, std::int64_t, std::int64_t) override { return zaehle(); }
  bool MitMausLosgelassen(const std::string&, std::int64_t, std::int64_t) override { return zaehle(); }
  bool MitMausVerschoben(const std::string&, std::int64_t, std::int64_t) override { return zaehle(); }
  bool zaehle() {
    neuzeichnungen += imZug;
    return true;
  }
  bool imZug = false;
  int neuzeichnungen = 0;
};

TEST(MalflaecheZeigerThreads, GesturesWhileClientRebuildsAndImageRegenerates) {
  constexpr int runden = 40;
  constexpr int figuren = 4;
  constexpr int eintraege = 6;  // side by side along the diagonal, every gesture below meets one
  auto mal = NewMalflaeche();
  auto raster = std::make_shared<ZaehlendesRaster>();
  mal->SetzeRaster(raster);
  auto zaehler = std::make_shared<Zugzaehler>();
  Startlinie start(3);
  std::atomic<bool> fertig{false};
  std::atomic<int> gesten{0};

  // Each round waits for one more gesture, so the gestures meet what the
  // client builds. The lock is not fair: the other threads pause between turns
  // so as not to starve the client.
  std::thread client([&] {
    start.ankommen();
    for (int runde = 0; runde < runden; ++runde) {
      mal->Abwischen();
      for (int i = 0; i < figuren; ++i) mal->Hinzu(NewRechteck(i * 50, runde, 20, 20));
      for (int i = 0; i < eintraege; ++i)
        mal->VerschiebbarHinzu(std::make_shared<Verschiebbar>(
            Verschiebbar{NewRechteck(i * 30, i * 30, 29, 29), "v" + std::to_string(i), zaehler}));
      for (const int bisher = gesten; gesten == bisher;) std::this_thread::yield();
    }
    fertig = true;
  });
  // Gestures go out and back; most end with the tap of a release, the others
  // leave the entry held for the next gesture.
  std::thread gestik([&] {
    start.ankommen();
    for (int i = 0; !fertig; ++i) {
      const float p = static_cast<float>(i % 36) * 5;
      zaehler->imZug = true;
      mal->Dragged({p, p});
      mal->Dragged({p + 7, p + 3});
      mal->Dragged({p, p});
      mal->DragEnd();
      zaehler->imZug = false;
      if (i % 4 != 0) mal->Tapped({p, p});
      ++gesten;
      std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
  });
  std::vector<std::uint8_t> bild(200 * 250);
  start.ankommen();
  while (!fertig) {
    mal->zeichneBild(bild.data(), 200, 250, 200);
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  client.join();
  gestik.join();

  // The client's own refreshes, and one for each yes unless the client
  // cleared the surface between that callback and its redraw (callbacks run
  // without the lock, so a clear can come in between).
  EXPECT_GE(raster->aufrufe, runden * (1 + figuren + eintraege));
  EXPECT_LE(raster->aufrufe, runden * (1 + figuren + eintraege) + zaehler->neuzeichnungen);
  EXPECT_EQ(mal->GetObjekte().size(), std::size_t{figuren});
  EXPECT_EQ(mal->GetKlickbar().size(), std::size_t{eintraege});
}

// Every callback waits for another thread that draws on the surface, as a
// receiver that hands work to the client thread does. The callbacks run
// without the surface's lock, so the drawing finishes inside the callback.
TEST(MalflaecheZeigerThreads, CallbackMayWaitForAThreadThatDraws) {
  Zeigerbrett brett({{"A", 100, 200, 50, 20}});
  Malflaeche& mal = *brett.mal;
  std::vector<std::future<void>> zeichner;  // joined only after the handlers returned
  int fertig = 0;
  brett.empfaenger->nebenbei = [&](const std::string&) {
    zeichner.push_back(std::async(std::launch::async, [&mal] { mal.Hinzu(NewRechteck(300, 10, 5, 5)); }));
    fertig += zeichner.back().wait_for(std::chrono::seconds(2)) == std::future_status::ready;
  };

  for (const auto& s : {ziehen(110, 205), ziehen(150, 300), ende, tippen(145, 300), tippen(145, 300)})
    fuehreAus(mal, s);
  zeichner.clear();

  EXPECT_EQ(brett.empfaenger->protokoll.size(), 5u);
  EXPECT_EQ(fertig, 5);
  EXPECT_EQ(mal.GetObjekte().size(), 5u);
}

// The client moves the figures it keeps, a Punkt, a Rechteck and a Text, from
// its own thread while gestures drag them and redraw, and images regenerate.
TEST(MalflaecheZeigerThreads, ClientMovesKeptFiguresWhileDragsAndRegenerationsRun) {
  auto mal = NewMalflaeche();
  auto punkt = std::make_shared<Punkt>(5, 5);
  auto rechteck = NewRechteck(20, 20, 30, 30);
  auto text = NewText(60, 80, "Hallo");
  mal->Hinzu(punkt);
  auto empfaenger = std::make_shared<Zugzaehler>();
  mal->VerschiebbarHinzu(std::make_shared<Verschiebbar>(Verschiebbar{rechteck, "R", empfaenger}));
  mal->VerschiebbarHinzu(std::make_shared<Verschiebbar>(Verschiebbar{text, "T", empfaenger}));
  Startlinie start(3);
  std::atomic<bool> fertig{false};

  std::thread client([&] {
    start.ankommen();
    for (int i = 0; i < 3000; ++i) {
      rechteck->SetX(i % 60);
      rechteck->SetY(i % 70);
      text->Verschieben(i % 2 ? 1 : -1, 0);
      punkt->SetY(i % 100);
      const Punkt kopie = *punkt;  // a copy reads the position too
      EXPECT_EQ(kopie.GetX(), 5);
    }
    fertig = true;
  });
  std::thread gestik([&] {
    start.ankommen();
    for (int i = 0; !fertig; ++i) {
      const float p = static_cast<float>(20 + i % 50);
      mal->Dragged({p, p});
      mal->Dragged({p + 3, p + 1});
      mal->DragEnd();
      mal->Tapped({p, p});
    }
  });
  std::vector<std::uint8_t> bild(400 * 500);
  start.ankommen();
  while (!fertig) {
    mal->zeichneBild(bild.data(), 400, 500, 400);
    mal->NeuZeichen();
  }
  client.join();
  gestik.join();

  rechteck->SetX(200);
  rechteck->SetY(300);
  mal->NeuZeichen();
  EXPECT_TRUE(mal->GetMatrix().Punkte[200][300]);
}

}  // namespace
}  // namespace zeichenpult
