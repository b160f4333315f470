// Key releases and held keys, taps for the board's tap functions, the
// pointer's state, and removing figures: the surface's side of each.
#include "zeichenpult/Text.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include "zeichenpult/figuren/Figuren.testhilfe.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/intern/eingabe/Zeigergeste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace zeichenpult {
namespace {

using test::schwarzePixel;

struct ZaehlendesRaster : Raster {
  void Refresh() override { ++aufrufe; }
  std::atomic<int> aufrufe{0};
};

// Logs presses as "wer:+name" and releases as "wer:-name", with whether
// the surface counts the key as held at that moment ("*" when it does).
struct Hoerer : TastaturInterface {
  Hoerer(const Malflaeche& mal, std::vector<std::string>& log, std::string wer) : mal(mal), log(log), wer(wer) {}
  void TasteGedrueckt(const std::string& name) override { schreibe("+", name); }
  void TasteLosgelassen(const std::string& name) override { schreibe("-", name); }
  void schreibe(const char* art, const std::string& name) {
    log.push_back(wer + ":" + art + name + (mal.TasteGehalten(name) ? "*" : ""));
  }
  const Malflaeche& mal;
  std::vector<std::string>& log;
  std::string wer;
};

struct WirftBeimLoslassen : TastaturInterface {
  void TasteGedrueckt(const std::string&) override {}
  void TasteLosgelassen(const std::string&) override { throw std::runtime_error("kaputt beim Loslassen"); }
};

class Tastatur : public testing::Test {
protected:
  Tastatur() {
    mal->SetzeRaster(raster);
    mal->TastaturHinzu(std::make_shared<Hoerer>(*mal, log, "1"));
    mal->TastaturHinzu(std::make_shared<Hoerer>(*mal, log, "2"));
  }
  std::shared_ptr<Malflaeche> mal = NewMalflaeche();
  std::shared_ptr<ZaehlendesRaster> raster = std::make_shared<ZaehlendesRaster>();
  std::vector<std::string> log;
};

TEST_F(Tastatur, AReleaseReachesEveryListenerOnceAfterItsPress) {
  mal->KeyDown({"Left"});
  mal->KeyDown({"Left"});  // a repeat that reached the surface
  EXPECT_TRUE(mal->TasteGehalten("Left"));
  EXPECT_FALSE(mal->TasteGehalten("Right"));
  mal->KeyUp({"Left"});
  mal->KeyUp({"Left"});
  mal->KeyUp({"Tab"});  // pressed where no listener heard it
  EXPECT_FALSE(mal->TasteGehalten("Left"));
  EXPECT_EQ(log, (std::vector<std::string>{"1:+Left*", "2:+Left*", "1:+Left*", "2:+Left*", "1:-Left", "2:-Left"}));
  EXPECT_EQ(raster->aufrufe, 0);
}

TEST_F(Tastatur, FocusLossReleasesEveryHeldKeyInPressOrder) {
  mal->KeyDown({"Space"});
  mal->KeyDown({"A"});
  mal->KeyDown({"Up"});
  mal->KeyUp({"A"});
  log.clear();
  mal->FocusLost();
  EXPECT_FALSE(mal->TasteGehalten("Space"));
  EXPECT_FALSE(mal->TasteGehalten("Up"));
  mal->KeyUp({"Space"});  // its real release, after the window lost the focus
  mal->FocusLost();
  EXPECT_EQ(log, (std::vector<std::string>{"1:-Space", "2:-Space", "1:-Up", "2:-Up"}));
}

TEST_F(Tastatur, KeysStayHeldAcrossAClear) {
  mal->KeyDown({"Right"});
  mal->Abwischen();
  EXPECT_TRUE(mal->TasteGehalten("Right"));
}

// Each listener is shielded on its own: the others still hear the release.
TEST_F(Tastatur, AThrowingListenerTakesTheReleaseFromNoOther) {
  mal->TastaturHinzu(std::make_shared<WirftBeimLoslassen>());
  mal->TastaturHinzu(std::make_shared<Hoerer>(*mal, log, "3"));
  mal->KeyDown({"Escape"});
  mal->KeyDown({"Return"});
  log.clear();
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(mal->KeyUp({"Escape"}));
  EXPECT_NO_THROW(mal->FocusLost());
  const std::string fehler = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(fehler.begin(), fehler.end(), '\n'), 2) << fehler;
  EXPECT_NE(fehler.find("kaputt beim Loslassen"), std::string::npos) << fehler;
  EXPECT_EQ(log,
            (std::vector<std::string>{"1:-Escape", "2:-Escape", "3:-Escape", "1:-Return", "2:-Return", "3:-Return"}));
}

TEST_F(Tastatur, HeldKeysAreAskedFromAnyThread) {
  std::atomic<bool> fertig{false};
  std::thread frager([&] {
    while (!fertig) (void)mal->TasteGehalten("Left");
  });
  for (int i = 0; i < 2000; ++i) {
    mal->KeyDown({"Left"});
    if (i % 3 == 0) mal->FocusLost();
    mal->KeyUp({"Left"});
  }
  fertig = true;
  frager.join();
  EXPECT_FALSE(mal->TasteGehalten("Left"));
}

// Pointer gestures through the gesture, as every window layer and the run
// without a window send them: which reach the board's tap functions, and
// what the entry under them hears. Board 400 x 500 at zoom 1; the entry's
// rectangle spans columns 100..150 and rows 200..220.
struct Ereignis {
  enum Art { Druck, Zug, Los } art;
  Knopf knopf;
  unsigned gehalten;
  double x, y;
};
constexpr unsigned L = KnopfLinks;
constexpr unsigned R = KnopfRechts;
Ereignis druck(Knopf k, unsigned gehalten, double x, double y) { return {Ereignis::Druck, k, gehalten, x, y}; }
Ereignis zug(unsigned gehalten, double x, double y) { return {Ereignis::Zug, KeinKnopf, gehalten, x, y}; }
Ereignis los(Knopf k, unsigned gehalten, double x, double y) { return {Ereignis::Los, k, gehalten, x, y}; }

struct Tippfall {
  const char* name;
  std::vector<Ereignis> ereignisse;
  std::vector<std::string> log;  // "Klick x y" from the tap functions, and the entry's callbacks
  float zoom = 1;
};
std::ostream& operator<<(std::ostream& aus, const Tippfall& f) { return aus << f.name; }

// Logs the entry's callbacks by their initials: a tap gives "A" and "L", a
// drag "A", a "V" per step, and "L".
struct Klickzeuge : MausInterface {
  explicit Klickzeuge(std::vector<std::string>& log) : log(log) {}
  bool MitMausAngeklickt(const std::string&, std::int64_t, std::int64_t) override { return melde("A"); }
  bool MitMausLosgelassen(const std::string&, std::int64_t, std::int64_t) override { return melde("L"); }
  bool MitMausVerschoben(const std::string&, std::int64_t, std::int64_t) override { return melde("V"); }
  bool melde(const char* art) {
    log.push_back(art);
    return true;
  }
  std::vector<std::string>& log;
};

class Tippen : public testing::TestWithParam<Tippfall> {};

TEST_P(Tippen, ReachesTheTapFunctionsOnlyWithoutADrag) {
  auto mal = NewMalflaeche();
  mal->SetZoom(GetParam().zoom);
  std::vector<std::string> log;
  mal->VerschiebbarHinzu(std::make_shared<Verschiebbar>(
      Verschiebbar{NewRechteck(100, 200, 50, 20), "A", std::make_shared<Klickzeuge>(log)}));
  mal->KlickHinzu(
      [&](std::int64_t x, std::int64_t y) { log.push_back("Klick " + std::to_string(x) + " " + std::to_string(y)); });
  Zeigergeste geste(*mal);
  const auto breite = static_cast<int>(400 * GetParam().zoom), hoehe = static_cast<int>(500 * GetParam().zoom);
  for (const Ereignis& e : GetParam().ereignisse) {
    const Zeigerlage lage{e.x, e.y, breite, hoehe};
    switch (e.art) {
      case Ereignis::Druck: geste.druecken(e.knopf, e.gehalten, lage, false); break;
      case Ereignis::Zug: geste.bewegen(e.gehalten, lage); break;
      case Ereignis::Los: geste.loslassen(e.knopf, e.gehalten, lage); break;
    }
  }
  EXPECT_EQ(log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Tippen,
    testing::Values(
        Tippfall{"tapOnEmptyBoard",
                 {druck(KnopfLinks, L, 10.7, 20.2), los(KnopfLinks, 0, 10.7, 20.2)},
                 {"Klick 10 20"}},
        // The entry's own handling comes first.
        Tippfall{"tapOnTheEntry",
                 {druck(KnopfLinks, L, 120, 210), los(KnopfLinks, 0, 120, 210)},
                 {"A", "L", "Klick 120 210"}},
        Tippfall{"twoQuickTapsAreTwo",
                 {druck(KnopfLinks, L, 1, 2), los(KnopfLinks, 0, 1, 2), druck(KnopfLinks, L, 3, 4),
                  los(KnopfLinks, 0, 3, 4)},
                 {"Klick 1 2", "Klick 3 4"}},
        Tippfall{"dragOfTheEntry",
                 {druck(KnopfLinks, L, 120, 210), zug(L, 130, 215), zug(L, 131, 215), los(KnopfLinks, 0, 131, 215)},
                 {"A", "V", "L"}},
        // The entry hears the tap after a drag that took nothing; the board's
        // tap functions hear no drag.
        Tippfall{"dragOverEmptyBoardOntoTheEntry",
                 {druck(KnopfLinks, L, 10, 10), zug(L, 20, 20), zug(L, 90, 205), los(KnopfLinks, 0, 120, 210)},
                 {"A", "L"}},
        Tippfall{"secondaryTap", {druck(KnopfRechts, R, 10, 10), los(KnopfRechts, 0, 10, 10)}, {}},
        Tippfall{"pressBesideReleaseOver", {druck(KnopfLinks, L, 10, 505), los(KnopfLinks, 0, 10, 20)}, {}},
        // A drag released outside leaves the entry held: the next tap lets go of
        // it, which the entry does not hear, and is a tap of the board.
        Tippfall{"tapAfterADragReleasedOutside",
                 {druck(KnopfLinks, L, 120, 210), zug(L, 130, 215), zug(L, 500, 600), los(KnopfLinks, 0, 500, 600),
                  druck(KnopfLinks, L, 5, 6), los(KnopfLinks, 0, 5, 6)},
                 {"A", "V", "L", "Klick 5 6"}},
        Tippfall{
            "boardPixelAtTheZoom", {druck(KnopfLinks, L, 21, 9.9), los(KnopfLinks, 0, 21, 9.9)}, {"Klick 10 4"}, 2.0f},
        Tippfall{"lastBoardPixel",
                 {druck(KnopfLinks, L, 399.9, 499.9), los(KnopfLinks, 0, 399.9, 499.9)},
                 {"Klick 399 499"}},
        // Over the image but beyond the board: no board pixel to tell.
        Tippfall{
            "beyondTheBoardAtASmallZoom", {druck(KnopfLinks, L, 300, 10), los(KnopfLinks, 0, 300, 10)}, {}, 0.5f}));

TEST(Klicks, RemovedRegisteredAgainAndThrowingFunctions) {
  auto mal = NewMalflaeche();
  std::vector<std::string> log;
  const auto a = mal->KlickHinzu([&](std::int64_t, std::int64_t) { log.push_back("a"); });
  const auto wirft = mal->KlickHinzu([](std::int64_t, std::int64_t) { throw std::runtime_error("kaputt im Klick"); });
  // One that removes itself and another: both still hear this tap.
  std::uint64_t b = 0;
  b = mal->KlickHinzu([&](std::int64_t, std::int64_t) {
    log.push_back("b");
    mal->KlickEntfernen(b);
    mal->KlickEntfernen(a);
  });
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  testing::internal::CaptureStderr();
  mal->Tapped({5, 5});
  const std::string fehler = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(fehler.begin(), fehler.end(), '\n'), 1) << fehler;
  EXPECT_NE(fehler.find("kaputt im Klick"), std::string::npos) << fehler;
  mal->KlickEntfernen(wirft);
  mal->KlickEntfernen(wirft);
  mal->KlickEntfernen(12345);
  mal->Tapped({5, 5});
  mal->KlickHinzu(nullptr);
  mal->Tapped({5, 5});
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

// Zeiger answers from the last pointer event at the zoom of the moment of
// asking: a zoom change moves the board pixel under a pointer that stands.
TEST(Zeiger, BoardPixelAtTheCurrentZoomOverFlagAndButton) {
  auto mal = NewMalflaeche();
  const auto stand = [&] {
    const Zeigerstand z = mal->Zeiger();
    return std::to_string(z.x) + " " + std::to_string(z.y) + (z.ueberBild ? " ueber" : "") +
           (z.gedrueckt ? " gedrueckt" : "");
  };
  EXPECT_EQ(stand(), "0 0");
  mal->MouseMoved({21.5f, 9.9f, true, false});
  EXPECT_EQ(stand(), "21 9 ueber");
  mal->SetZoom(2.0f);
  EXPECT_EQ(stand(), "10 4 ueber");
  mal->MouseMoved({-3, 1200, false, true});
  EXPECT_EQ(stand(), "-1 600 gedrueckt");
  mal->MouseMoved({30, 40, true, false});
  mal->MouseOut();
  EXPECT_EQ(stand(), "15 20");
}

// Removing: what stays in the lists, whether the picture and generation
// changed, and that the picture is a full rebuild of what stays.
struct Entfernfall {
  const char* name;
  void (*vorbereiten)(Malflaeche&, const std::shared_ptr<Geo>& figur);
  std::size_t objekte;  // left in Objekte
  bool geaendert;       // picture redrawn, refresh asked
};
std::ostream& operator<<(std::ostream& aus, const Entfernfall& f) { return aus << f.name; }

struct Stumm : MausInterface {
  bool MitMausAngeklickt(const std::string&, std::int64_t, std::int64_t) override { return true; }
  bool MitMausLosgelassen(const std::string&, std::int64_t, std::int64_t) override { return true; }
  bool MitMausVerschoben(const std::string&, std::int64_t, std::int64_t) override { return true; }
};

void eintragMit(Malflaeche& mal, const std::shared_ptr<Geo>& figur) {
  mal.VerschiebbarHinzu(std::make_shared<Verschiebbar>(Verschiebbar{figur, "e", std::make_shared<Stumm>()}));
}

class Entfernen : public testing::TestWithParam<Entfernfall> {};

TEST_P(Entfernen, TakesOutThePlainFigureAndRedrawsOnlyWhenThere) {
  auto mal = NewMalflaeche();
  auto raster = std::make_shared<ZaehlendesRaster>();
  mal->SetzeRaster(raster);
  mal->Hinzu(NewRechteck(10, 10, 30, 30));
  mal->Hinzu(NewText(50, 100, "bleibt"));
  const auto figur = NewRechteck(12, 12, 40, 5);  // overlaps the first rectangle's edge
  GetParam().vorbereiten(*mal, figur);
  const std::size_t eintraege = mal->GetKlickbar().size();
  raster->aufrufe = 0;
  const auto generation = mal->Generation();
  const auto vorher = mal->GetMatrix();

  mal->Entfernen(figur);

  const auto objekte = mal->GetObjekte();
  EXPECT_EQ(objekte.size(), GetParam().objekte);
  EXPECT_EQ(std::count(objekte.begin(), objekte.end(), figur), 0);
  EXPECT_EQ(mal->GetKlickbar().size(), eintraege);
  EXPECT_EQ(raster->aufrufe, GetParam().geaendert ? 1 : 0);
  EXPECT_EQ(mal->Generation() != generation, GetParam().geaendert);
  auto neubau = NewMatrix();
  for (const auto& o : objekte) o->Zeichnen(*neubau);
  for (const auto& v : mal->GetKlickbar()) v->Objekt->Zeichnen(*neubau);
  EXPECT_EQ(schwarzePixel(mal->GetMatrix()), schwarzePixel(*neubau));
  if (!GetParam().geaendert) {
    EXPECT_EQ(mal->GetMatrix().Punkte, vorher.Punkte);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Entfernen,
    testing::Values(Entfernfall{"added", [](Malflaeche& m, const std::shared_ptr<Geo>& f) { m.Hinzu(f); }, 2, true},
                    Entfernfall{"addedTwice",
                                [](Malflaeche& m, const std::shared_ptr<Geo>& f) {
                                  m.Hinzu(f);
                                  m.Hinzu(NewRechteck(300, 300, 5, 5));
                                  m.Hinzu(f);
                                },
                                3, true},
                    Entfernfall{"absent", [](Malflaeche&, const std::shared_ptr<Geo>&) {}, 2, false},
                    Entfernfall{"onlyAnEntrysFigure",
                                [](Malflaeche& m, const std::shared_ptr<Geo>& f) { eintragMit(m, f); }, 2, false},
                    // Still drawn, as the entry's figure.
                    Entfernfall{"alsoAnEntrysFigure",
                                [](Malflaeche& m, const std::shared_ptr<Geo>& f) {
                                  m.Hinzu(f);
                                  eintragMit(m, f);
                                },
                                2, true},
                    Entfernfall{"movedSinceItWasAdded",
                                [](Malflaeche& m, const std::shared_ptr<Geo>& f) {
                                  m.Hinzu(f);
                                  f->Verschieben(100, 200);
                                },
                                2, true},
                    Entfernfall{"addedAfterAClear",
                                [](Malflaeche& m, const std::shared_ptr<Geo>& f) {
                                  m.Hinzu(f);
                                  m.Abwischen();
                                  m.Hinzu(NewRechteck(10, 10, 30, 30));
                                  m.Hinzu(NewText(50, 100, "bleibt"));
                                },
                                2, false}));

// The client adds and removes figures while the window drags an entry and
// regenerates its image: at the end the picture is a full rebuild of what
// stays.
TEST(Entfernen, WhileTheWindowDragsAndRegenerates) {
  auto mal = NewMalflaeche();
  const auto bleibt = NewRechteck(5, 400, 30, 30);
  mal->Hinzu(bleibt);
  eintragMit(*mal, NewRechteck(100, 200, 50, 20));
  std::atomic<bool> fertig{false};
  std::thread fenster([&] {
    std::vector<std::uint8_t> bild(400 * 500);
    for (int i = 0; !fertig; ++i) {
      mal->Dragged({110.0f + static_cast<float>(i % 50), 205});
      mal->zeichneBild(bild.data(), 400, 500, 400);
      if (i % 10 == 9) {
        mal->DragEnd();
        mal->Tapped({110, 205, true});
      }
    }
  });
  for (int i = 0; i < 300; ++i) {
    const auto figur = NewRechteck(i % 300, 50, 10, 10);
    mal->Hinzu(figur);
    mal->Hinzu(NewRechteck(i % 200, 100, 3, 3));
    mal->Entfernen(figur);
    if (i % 50 == 49) mal->Entfernen(mal->GetObjekte().back());
  }
  fertig = true;
  fenster.join();
  mal->DragEnd();
  auto neubau = NewMatrix();
  for (const auto& o : mal->GetObjekte()) o->Zeichnen(*neubau);
  for (const auto& v : mal->GetKlickbar()) v->Objekt->Zeichnen(*neubau);
  EXPECT_EQ(mal->GetObjekte().size(), 1u + 300 - 6);
  EXPECT_EQ(mal->GetMatrix().Punkte, neubau->Punkte);
}

TEST(Entfernen, AnAbsentPointerChangesNothing) {
  auto mal = NewMalflaeche();
  mal->Hinzu(NewRechteck(1, 1, 3, 3));
  const auto generation = mal->Generation();
  mal->Entfernen(nullptr);
  EXPECT_EQ(mal->GetObjekte().size(), 1u);
  EXPECT_EQ(mal->Generation(), generation);
}

}  // namespace
}  // namespace zeichenpult
