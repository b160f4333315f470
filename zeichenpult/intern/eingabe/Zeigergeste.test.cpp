#include "zeichenpult/intern/eingabe/Zeigergeste.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zeichenpult {
namespace {

// Records the gesture's results as "T x,y" (a tap; "t x,y" when a drag came
// between its press and release), "D x,y" (followed by "ab x,y" with the
// press it is taken at) and "E", blank-separated, and
// apart from them where the pointer was said to be.
struct Aufzeichnung : Zeigerziel {
  void Tapped(const Zeigerereignis& ev) override { schreibe(ev.NachZug ? "t" : "T", ev.X, ev.Y); }
  void Dragged(const Ziehereignis& ev) override {
    schreibe("D", ev.X, ev.Y);
    if (ev.AmDruck)
      text += " ab" + std::to_string(static_cast<int>(ev.DruckX)) + "," + std::to_string(static_cast<int>(ev.DruckY));
  }
  void DragEnd() override { schreibe("E"); }
  void MouseMoved(const Zeigerbewegung& ev) override {
    zeiger.push_back(std::to_string(static_cast<int>(ev.X)) + "," + std::to_string(static_cast<int>(ev.Y)) +
                     (ev.Ueber ? " ueber" : "") + (ev.Gedrueckt ? " gedrueckt" : ""));
  }
  void MouseOut() override { zeiger.push_back("weg"); }

  void schreibe(const std::string& art, float x = 0, float y = 0) {
    if (!text.empty()) text += ' ';
    text += art;
    if (art != "E") text += std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
  }
  std::string text;
  std::vector<std::string> zeiger;
};

// One pointer event on a 400 x 500 surface; `gehalten` the buttons held after it.
struct Ereignis {
  enum Art { Druck, Zug, Los, Verlust } art;
  Knopf knopf;
  unsigned gehalten;
  double x;
  double y;
  bool anderesZiel = false;
};

Ereignis druck(Knopf k, unsigned gehalten, double x, double y, bool anderesZiel = false) {
  return {Ereignis::Druck, k, gehalten, x, y, anderesZiel};
}
Ereignis zug(unsigned gehalten, double x, double y) { return {Ereignis::Zug, KeinKnopf, gehalten, x, y}; }
Ereignis los(Knopf k, unsigned gehalten, double x, double y) { return {Ereignis::Los, k, gehalten, x, y}; }
Ereignis verlust() { return {Ereignis::Verlust, KeinKnopf, 0, 0, 0}; }  // the capture or the focus lost

struct Fall {
  const char* name;
  std::vector<Ereignis> ereignisse;
  const char* erwartet;
};

std::ostream& operator<<(std::ostream& aus, const Fall& f) { return aus << f.name; }

class Geste : public testing::TestWithParam<Fall> {};

TEST_P(Geste, EndsInTapsAndDrags) {
  Aufzeichnung ziel;
  Zeigergeste geste(ziel);
  for (const Ereignis& e : GetParam().ereignisse) {
    const Zeigerlage lage{e.x, e.y, 400, 500};
    switch (e.art) {
      case Ereignis::Druck: geste.druecken(e.knopf, e.gehalten, lage, e.anderesZiel); break;
      case Ereignis::Zug: geste.bewegen(e.gehalten, lage); break;
      case Ereignis::Los: geste.loslassen(e.knopf, e.gehalten, lage); break;
      case Ereignis::Verlust: geste.verloren(); break;
    }
  }
  EXPECT_EQ(ziel.text, GetParam().erwartet);
  EXPECT_FALSE(geste.ziehend());
}

constexpr unsigned L = KnopfLinks;
constexpr unsigned R = KnopfRechts;

INSTANTIATE_TEST_SUITE_P(
    Faelle, Geste,
    testing::Values(
        Fall{"tap", {druck(KnopfLinks, L, 10, 20), los(KnopfLinks, 0, 10, 20)}, "T10,20"},
        Fall{"tapOnTheLastPixel", {druck(KnopfLinks, L, 399.5, 499.5), los(KnopfLinks, 0, 399.5, 499.5)}, "T399,499"},
        Fall{"pressOverReleaseBeside", {druck(KnopfLinks, L, 10, 20), los(KnopfLinks, 0, 10, 500)}, ""},
        Fall{"pressBesideReleaseOver", {druck(KnopfLinks, L, 400, 20), los(KnopfLinks, 0, 10, 20)}, ""},
        Fall{"rightTapIsNoTap", {druck(KnopfRechts, R, 10, 20), los(KnopfRechts, 0, 10, 20)}, ""},
        Fall{"moveWithoutButton", {zug(0, 10, 20), zug(0, 30, 40)}, ""},
        // The tap after a drag's release reaches the surface, which drops it.
        Fall{"drag",
             {druck(KnopfLinks, L, 10, 20), zug(L, 30, 40), zug(L, 31, 41), los(KnopfLinks, 0, 31, 41)},
             "D30,40 ab10,20 D31,41 E t31,41"},
        Fall{"dragGoesOnOutside",
             {druck(KnopfLinks, L, 10, 20), zug(L, 500, 600), los(KnopfLinks, 0, 500, 600)},
             "D500,600 ab10,20 E"},
        Fall{"dragWithTheRightButton",
             {druck(KnopfRechts, R, 10, 20), zug(R, 30, 40), los(KnopfRechts, 0, 30, 40)},
             "D30,40 ab10,20 E"},
        Fall{"dragWithTheMiddleButton",
             {druck(KnopfMitte, KnopfMitte, 10, 20), zug(KnopfMitte, 30, 40), los(KnopfMitte, 0, 30, 40)},
             "D30,40 ab10,20 E"},
        Fall{"noDragWithAFurtherButton",
             {druck(KnopfAndere, KnopfAndere, 10, 20), zug(KnopfAndere, 30, 40), los(KnopfAndere, 0, 30, 40)},
             ""},
        // A press elsewhere in the window: the drag begins once a movement starts
        // over the surface.
        Fall{"dragAfterAPressBeside",
             {druck(KnopfLinks, L, 10, 505), zug(L, 10, 499), zug(L, 10, 498), los(KnopfLinks, 0, 10, 498)},
             "D10,498 E"},
        // The zoom field lies below the surface; its selection drags over it.
        Fall{"pressOnTheZoomField",
             {druck(KnopfLinks, L, 300, 520, true), zug(L, 300, 499), zug(L, 30, 40), los(KnopfLinks, 0, 30, 40)},
             ""},
        Fall{"theFieldsDragEndsWithItsButtons",
             {druck(KnopfLinks, L, 300, 520, true), los(KnopfLinks, 0, 300, 520), druck(KnopfLinks, L, 10, 20),
              zug(L, 30, 40), los(KnopfLinks, 0, 30, 40)},
             "D30,40 ab10,20 E t30,40"},
        // A second button while the first drags belongs to the same gesture; the
        // first release ends the drag.
        Fall{"secondButtonDuringADrag",
             {druck(KnopfLinks, L, 10, 20), zug(L, 30, 40), druck(KnopfRechts, L | R, 30, 40, true), zug(L | R, 31, 41),
              los(KnopfRechts, L, 31, 41), los(KnopfLinks, 0, 31, 41)},
             "D30,40 ab10,20 D31,41 E t31,41"},
        // A drag of the other buttons ended, the primary press and release is a
        // plain tap again.
        Fall{"tapAfterADragOutside",
             {druck(KnopfRechts, R, 10, 20), zug(R, 30, 40), los(KnopfRechts, 0, 500, 40), druck(KnopfLinks, L, 10, 20),
              los(KnopfLinks, 0, 10, 20)},
             "D30,40 ab10,20 E T10,20"},
        // A release that never came: the drag ends at the next movement with
        // no button held, which moves nothing, or when the capture or the focus
        // is lost; the buttons still held after the loss drag nothing, and their
        // release taps nothing.
        Fall{"lostReleaseEndsAtAMoveWithoutButtons",
             {druck(KnopfLinks, L, 10, 20), zug(L, 30, 40), zug(0, 135, 40), zug(0, 140, 40)},
             "D30,40 ab10,20 E"},
        Fall{"lostReleaseOfTheRightButton",
             {druck(KnopfRechts, R, 10, 20), zug(R, 30, 40), zug(0, 135, 40), druck(KnopfLinks, L, 10, 20),
              los(KnopfLinks, 0, 10, 20)},
             "D30,40 ab10,20 E T10,20"},
        Fall{"captureLostDuringADrag",
             {druck(KnopfLinks, L, 10, 20), zug(L, 30, 40), verlust(), zug(L, 135, 40), zug(L, 140, 40),
              los(KnopfLinks, 0, 140, 40)},
             "D30,40 ab10,20 E"},
        Fall{"captureLostBeforeTheFirstMove",
             {druck(KnopfLinks, L, 10, 20), verlust(), zug(L, 30, 40), los(KnopfLinks, 0, 30, 40)},
             ""},
        Fall{"captureLostWithNoButtonDown",
             {verlust(), druck(KnopfLinks, L, 10, 20), zug(L, 30, 40), los(KnopfLinks, 0, 30, 40)},
             "D30,40 ab10,20 E t30,40"},
        Fall{"aDragAfterALostRelease",
             {druck(KnopfLinks, L, 10, 20), zug(L, 30, 40), verlust(), los(KnopfLinks, 0, 30, 40),
              druck(KnopfLinks, L, 50, 60), zug(L, 55, 65), los(KnopfLinks, 0, 55, 65)},
             "D30,40 ab10,20 E D55,65 ab50,60 E t55,65"}));

// Every event says first where the pointer is, whether over the surface,
// and whether the primary button is down; leaving the window says so.
TEST(Geste, TellsWhereThePointerIs) {
  Aufzeichnung ziel;
  Zeigergeste geste(ziel);
  const auto lage = [](double x, double y) { return Zeigerlage{x, y, 400, 500}; };
  geste.bewegen(0, lage(10, 20));
  geste.druecken(KnopfLinks, L, lage(10, 20), false);
  geste.bewegen(L, lage(450, 20));
  geste.druecken(KnopfRechts, L | R, lage(450, 20), false);
  geste.loslassen(KnopfLinks, R, lage(450, 30));
  geste.loslassen(KnopfRechts, 0, lage(399, 30));
  geste.verlassen();
  EXPECT_EQ(ziel.zeiger, (std::vector<std::string>{"10,20 ueber", "10,20 ueber gedrueckt", "450,20 gedrueckt",
                                                   "450,20 gedrueckt", "450,30", "399,30 ueber", "weg"}));
  EXPECT_EQ(ziel.text, "D450,20 ab10,20 E");  // the pointer news change no tap or drag
}

// Toolkit positions in device pixels: a rounding residue under 1/64 of a
// pixel goes, a true fraction stays.
struct Umrechnung {
  double einheiten;
  double skala;
  double geraet;
};

class Geraetepixel : public testing::TestWithParam<Umrechnung> {};

TEST_P(Geraetepixel, DropsOnlyTheResidue) {
  EXPECT_EQ(geraetepixel(GetParam().einheiten, GetParam().skala), GetParam().geraet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Geraetepixel,
                         testing::Values(Umrechnung{40, 1, 40},
                                         Umrechnung{39.99998, 1, 40},  // 40 / 1.5 * 1.5 in Qt's float ratio
                                         Umrechnung{40 / 1.5, 1.5, 40},
                                         Umrechnung{40.0 * 0.999768, 1 / 0.999768, 40},  // 175 % under the user scale
                                         Umrechnung{(40 + 3.0 / 256) / 3, 3, 40},  // a compositor's 1/256 at scale 3
                                         Umrechnung{-0.01, 1, 0}, Umrechnung{10.5, 1, 10.5},  // a true half pixel
                                         Umrechnung{7, 1.25, 8.75},
                                         Umrechnung{40 + 1.0 / 64, 1, 40 + 1.0 / 64}));  // 1/64 itself is kept

TEST(Zeigerlage, IsOverTheSurfaceInsideItsDevicePixels) {
  EXPECT_TRUE(zeigerlage(0, 0, 1.5, 600, 750).ueber());
  EXPECT_TRUE(zeigerlage(399.9, 499.9, 1.5, 600, 750).ueber());
  EXPECT_FALSE(zeigerlage(400, 100, 1.5, 600, 750).ueber());
  EXPECT_FALSE(zeigerlage(100, 500, 1.5, 600, 750).ueber());
  EXPECT_FALSE(zeigerlage(-0.1, 100, 1.5, 600, 750).ueber());
  EXPECT_TRUE(zeigerlage(-0.001, 100, 1.5, 600, 750).ueber());  // a residue, not a step outside
}

}  // namespace
}  // namespace zeichenpult
