/*
 * Drives the surface with taps, drags, zoom changes and clearings and checks the callbacks, the
 * figures' positions, the redraws and the held entry. Most cases are rows of a table: a
 * Zeigerbrett builds the scene, fuehreAus sends each step to the surface, and a Protokollant logs
 * the callbacks and gives prepared answers that let the surface go on or refuse. A second group
 * calls back into the surface from inside a callback, clearing it, removing the entry or adding
 * figures. The last test runs gestures, rebuilding and image generation on three threads that
 * share one surface.
 */
#include "zeichenpult/Malflaeche.h"

#include "zeichenpult/Figuren.testhilfe.h"
#include "zeichenpult/Rechteck.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <latch>
#include <ostream>
#include <thread>

namespace zeichenpult {
namespace {

using test::Pixel;

// Repaint calls Refresh once, so the counter equals the number of repaints. It is atomic because
// the client thread and the gesture thread both cause repaints in the threaded test.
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

  // The log entry is written first, so a callback that clears the surface through nebenbei still
  // appears in the log. The answer is taken after nebenbei has run and is removed from its queue,
  // which the caller passes by reference: with verschoben = {false}, the first step is refused and
  // the second accepted.
  bool melde(const std::string& art, const std::string& name, std::int64_t x, std::int64_t y, std::deque<bool>& antworten) {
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
};
Schritt tippen(float x, float y) { return {Schritt::Tippen, x, y}; }
Schritt ziehen(float x, float y) { return {Schritt::Ziehen, x, y}; }
Schritt zoom(float faktor) { return {Schritt::Zoom, faktor}; }
const Schritt ende{Schritt::Ende};
const Schritt wischen{Schritt::Wischen};

// Tippen, Ziehen and Ende go through the pointer handlers; Zoom and Wischen are direct calls
// between them. SetZoom neither repaints nor moves a figure, so a zoom step shows only in how
// later coordinates are converted, including the last accepted ones that a release converts again.
void fuehreAus(Malflaeche& mal, const Schritt& s) {
  switch (s.art) {
    case Schritt::Tippen: mal.Tapped({s.x, s.y}); break;
    case Schritt::Ziehen: mal.Dragged({s.x, s.y}); break;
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
  // The members' initialisers have run by now, so mal, raster and empfaenger exist. Each entry
  // shares its figure with figuren, which lets lagen read positions even when the surface has
  // dropped the entry.
  explicit Zeigerbrett(const std::vector<Eintrag>& szene) {
    mal->SetzeRaster(raster);
    for (const auto& e : szene) {
      figuren.push_back(NewRechteck(e.x, e.y, e.b, e.h));
      mal->VerschiebbarHinzu(std::make_shared<Verschiebbar>(Verschiebbar{figuren.back(), e.name, empfaenger}));
    }
    // Each VerschiebbarHinzu repainted once; starting from 0 leaves only the refreshes caused by
    // the steps.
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

// One row of the table. Rows use designated initialisers, which must follow the order of the
// members here, and leave out what keeps its default: without szene there is the single entry A,
// and an empty answer queue means yes to everything.
struct Ablauf {
  const char* name;
  std::vector<Eintrag> szene = {{"A", 100, 200, 50, 20}};  // columns 100..150, rows 200..220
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
  // A grab, an accepted step, an accepted release and a clearing refresh once each; taps, refused
  // callbacks and zoom changes refresh nothing.
  EXPECT_EQ(brett.raster->aufrufe, a.auffrischungen);
  EXPECT_EQ(brett.mal->GetDragging(), !a.halter.empty());
  // The tap that ends holding resets only Dragging, so GetSelektiert may still name the entry; the
  // selection and the offset are compared only while holding.
  if (!a.halter.empty()) {
    ASSERT_NE(brett.mal->GetSelektiert(), nullptr);
    EXPECT_EQ(brett.mal->GetSelektiert()->Name, a.halter);
    EXPECT_EQ(Pixel(brett.mal->GetDragX(), brett.mal->GetDragY()), a.versatz);
  }
}

// Callbacks carry the position before the move. In ReleasedOutsideNextGestureMovesTheHeldEntry the
// grab at (110, 205) fixes the offset (10, 5), the step to (150, 300) places A at (140, 295), and
// the release places it there again. The entry is still held, so the drag at (60, 60) moves it at
// once to (50, 55), far from where it lay. The grab, two steps and two releases make five
// refreshes; the first tap only ends the holding, the second clicks.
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
        Ablauf{.name = "ClearingBetweenStepsEndsTheGesture",
               .schritte = {ziehen(110, 205), ziehen(150, 300), wischen, ziehen(200, 300), ende, tippen(145, 300)},
               .protokoll = {"Angeklickt A 100 200", "Verschoben A 100 200"},
               .lagen = {{140, 295}},
               .auffrischungen = 3}),
    [](const testing::TestParamInfo<Ablauf>& info) { return std::string(info.param.name); });

// --- Callbacks that call back into the surface -------------------------------

// A gesture whose callback of one kind clears the surface from inside, or
// removes its own entry.
class WischenImRueckruf : public testing::TestWithParam<std::tuple<std::size_t, bool>> {};

// Each parameter pair names the callback that interferes and how it does so. After it the handler
// must do nothing more, and the remaining steps must find no entry. Clearing and removing repaint
// once each, so both share the same expected counts.
TEST_P(WischenImRueckruf, StopsTheHandlerAndLeavesTheSurfaceIdle) {
  const std::vector<std::string> geste{"Angeklickt A 100 200", "Verschoben A 100 200", "Losgelassen A 140 295"};
  // Where A stands when callback beim stops the gesture: for Verschoben still (100, 200), because
  // ziehe moves the figure only after the callback and a second check that it is held; for
  // Losgelassen (140, 295), from the step before.
  const std::vector<Pixel> lagen{{100, 200}, {100, 200}, {140, 295}};
  const auto [beim, entfernen] = GetParam();
  Zeigerbrett brett({{"A", 100, 200, 50, 20}});
  Malflaeche& mal = *brett.mal;
  const std::string art = geste[beim].substr(0, geste[beim].find(' '));
  brett.empfaenger->nebenbei = [&, entfernen = entfernen](const std::string& gerufen) {
    if (gerufen != art) return;
    // GetKlickbar returns a copy that lives until the call ends, so the reference to its front
    // element stays valid while the surface erases its own. The list is not empty here: once the
    // entry is gone, no further callback arrives.
    if (entfernen)
      mal.VerschiebbarEntfernen(mal.GetKlickbar().front());
    else
      mal.Abwischen();
  };

  // The steps after the first release repeat a drag and a tap where an undisturbed A would stand,
  // to show that no callback comes once the entry is gone.
  for (const auto& s : {ziehen(110, 205), ziehen(150, 300), ende, ziehen(150, 300), ende, tippen(145, 300)})
    fuehreAus(mal, s);

  EXPECT_EQ(brett.empfaenger->protokoll, std::vector<std::string>(geste.begin(), geste.begin() + beim + 1));
  EXPECT_EQ(brett.lagen(), std::vector<Pixel>{lagen[beim]});
  EXPECT_EQ(brett.raster->aufrufe, static_cast<int>(beim) + 1);  // the redraws before it and the clear's own
  EXPECT_FALSE(mal.GetDragging());
  EXPECT_EQ(mal.GetSelektiert(), nullptr);
  EXPECT_TRUE(mal.GetKlickbar().empty());
}

// The order of arten must match geste, since both are indexed by the same parameter. The names
// must differ for all six combinations, as googletest requires, for example VerschobenEntfernt and
// VerschobenWischt.
std::string rueckrufname(const testing::TestParamInfo<std::tuple<std::size_t, bool>>& info) {
  static const char* const arten[] = {"Angeklickt", "Verschoben", "Losgelassen"};
  return std::string(arten[std::get<0>(info.param)]) + (std::get<1>(info.param) ? "Entfernt" : "Wischt");
}
INSTANTIATE_TEST_SUITE_P(Rueckrufe, WischenImRueckruf,
                         testing::Combine(testing::Values(0, 1, 2), testing::Bool()), rueckrufname);

TEST(MalflaecheZeiger, CallbackMayAddFiguresDuringTheGesture) {
  Zeigerbrett brett({{"A", 100, 200, 50, 20}});
  Malflaeche& mal = *brett.mal;
  brett.empfaenger->nebenbei = [&](const std::string&) { mal.NeuesRechteck(300, 400, 0, 0); };

  for (const auto& s : {ziehen(110, 205), ziehen(150, 300), ende, tippen(0, 0), tippen(145, 300)}) fuehreAus(mal, s);

  EXPECT_EQ(brett.empfaenger->protokoll,
            (std::vector<std::string>{"Angeklickt A 100 200", "Verschoben A 100 200", "Losgelassen A 140 295",
                                      "Angeklickt A 140 295", "Losgelassen A 140 295"}));
  EXPECT_EQ(brett.lagen(), (std::vector<Pixel>{{140, 295}}));
  // One rectangle for each of the five callbacks: three from the gesture and two from the last
  // tap. The tap at (0, 0) only ends the holding and calls nothing.
  EXPECT_EQ(mal.GetObjekte().size(), 5u);
  EXPECT_TRUE(mal.GetMatrix().Punkte[300][400]);
  EXPECT_FALSE(mal.GetDragging());
}

// --- Threads -----------------------------------------------------------------

// Counts the callbacks answered inside a drag, all with yes: each one redraws
// the surface once. Called only on the gesture thread, which sets imZug.
struct Zugzaehler : MausInterface {
  bool MitMausAngeklickt(const std::string&, std::int64_t, std::int64_t) override { return zaehle(); }
  bool MitMausLosgelassen(const std::string&, std::int64_t, std::int64_t) override { return zaehle(); }
  bool MitMausVerschoben(const std::string&, std::int64_t, std::int64_t) override { return zaehle(); }
  bool zaehle() {
    neuzeichnungen += imZug;
    return true;
  }
  // A plain bool and int are enough: the callbacks run inside Dragged, DragEnd and Tapped on the
  // calling thread, and the test reads the count only after joining it.
  bool imZug = false;
  int neuzeichnungen = 0;
};

// One thread clears and rebuilds the scene, one performs gestures and the test's own thread
// generates images, all on the same surface. fertig ends the other two once the client has done
// its rounds; the final checks wait for both joins.
TEST(MalflaecheZeigerThreads, GesturesWhileClientRebuildsAndImageRegenerates) {
  constexpr int runden = 40;
  constexpr int figuren = 4;
  constexpr int eintraege = 6;  // side by side along the diagonal, every gesture below meets one
  auto mal = NewMalflaeche();
  auto raster = std::make_shared<ZaehlendesRaster>();
  mal->SetzeRaster(raster);
  auto zaehler = std::make_shared<Zugzaehler>();
  std::latch start(3);
  std::atomic<bool> fertig{false};
  std::atomic<int> gesten{0};

  // Each round waits for one more gesture, so the gestures meet what the
  // client builds. The lock is not fair: the other threads pause between turns
  // so as not to starve the client.
  std::thread client([&] {
    start.arrive_and_wait();
    // A round repaints 11 times from this thread, once for clearing, four times for figures and
    // six times for entries, which makes 440 over the 40 rounds.
    for (int runde = 0; runde < runden; ++runde) {
      mal->Abwischen();
      for (int i = 0; i < figuren; ++i) mal->NeuesRechteck(i * 50, runde, 20, 20);
      for (int i = 0; i < eintraege; ++i)
        mal->VerschiebbarHinzu(std::make_shared<Verschiebbar>(
            Verschiebbar{NewRechteck(i * 30, i * 30, 29, 29), "v" + std::to_string(i), zaehler}));
      // bisher holds the count at the start of the wait. The loop ends because the gesture thread
      // keeps counting until fertig is set, which happens only after the last round.
      for (const int bisher = gesten; gesten == bisher;) std::this_thread::yield();
    }
    fertig = true;
  });
  // Gestures go out and back; most end with the tap of a release, the others
  // leave the entry held for the next gesture.
  std::thread gestik([&] {
    start.arrive_and_wait();
    for (int i = 0; !fertig; ++i) {
      // p runs from 0 to 175 in steps of 5, along the diagonal that the entries cover: entry i
      // spans i * 30 to i * 30 + 29, so on a freshly built board with nothing held p = 85 grabs
      // v2, which spans 60 to 89.
      const float p = static_cast<float>(i % 36) * 5;
      zaehler->imZug = true;
      mal->Dragged({p, p});
      mal->Dragged({p + 7, p + 3});
      mal->Dragged({p, p});
      mal->DragEnd();
      // Reset before the tap, because a tap's callbacks cause no redraw and must not be counted.
      zaehler->imZug = false;
      // Skipped for i = 0, 4, 8 and so on: an entry held by then stays held unless the client
      // clears it, and the next Dragged moves it without a hit test.
      if (i % 4 != 0) mal->Tapped({p, p});
      ++gesten;
      std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
  });
  std::vector<std::uint8_t> bild(200 * 250);
  start.arrive_and_wait();
  while (!fertig) {
    // zeichneBild holds the surface's lock for the whole image, so the client and the gestures can
    // neither exchange the matrix nor draw on it midway.
    mal->zeichneBild(bild.data(), 200, 250, 200);
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  client.join();
  gestik.join();

  EXPECT_EQ(raster->aufrufe, runden * (1 + figuren + eintraege) + zaehler->neuzeichnungen);
  EXPECT_EQ(mal->GetObjekte().size(), std::size_t{figuren});
  EXPECT_EQ(mal->GetKlickbar().size(), std::size_t{eintraege});
}

}  // namespace
}  // namespace zeichenpult
