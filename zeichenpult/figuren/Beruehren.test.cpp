/*
 * Checks that two figures touch exactly when they share a black pixel on the board, whatever their
 * geometry suggests. A table of pairs feeds one parameterised test, which asks in both orders. Two
 * figures derived from Punkt then look at the way to the answer: one counts its drawings, to show
 * that a figure far from the other is not drawn, and one calls Beruehren from inside its own
 * Zeichnen, while the outer call still holds the thread's pictures.
 */
#include "zeichenpult/Geo.h"

#include "zeichenpult/Kreis.h"
#include "zeichenpult/Kreisflaeche.h"
#include "zeichenpult/Linie.h"
#include "zeichenpult/Punkt.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Rechteckflaeche.h"
#include "zeichenpult/Text.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <ostream>

namespace zeichenpult {
namespace {

// A client's own figure: a 3 x 3 square around its point, counting its drawings.
class Kreuz : public Punkt {
public:
  using Punkt::Punkt;
  void Zeichnen(Matrix& punkte) const override {
    ++zeichnungen;
    // Around (50, 50) this blackens columns and rows 49 to 51, so a point at (51, 49) is touched
    // and one at (52, 49) is not.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) punkte.setzePunkt(GetX() + dx, GetY() + dy);
  }
  // Zeichnen is const, so the counter has to be mutable.
  mutable std::atomic<int> zeichnungen{0};
};

struct Paar {
  const char* name;
  std::shared_ptr<Geo> a, b;
  bool beruehrt;
};

// gtest prints the parameter of a failed case with this; without it the message would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& aus, const Paar& p) { return aus << p.name; }

class Beruehrung : public testing::TestWithParam<Paar> {};

TEST_P(Beruehrung, ByTheirDrawnPixels) {
  EXPECT_EQ(Beruehren(*GetParam().a, *GetParam().b), GetParam().beruehrt);
  EXPECT_EQ(Beruehren(*GetParam().b, *GetParam().a), GetParam().beruehrt);
}

// A rectangle's far edge is drawn at corner plus extent: 10 + 20 gives column 30, so a neighbour
// starting at 30 shares pixels and one starting at 31 does not.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Beruehrung,
    testing::Values(
        Paar{"RechteckeMitGemeinsamerKante", NewRechteck(10, 10, 20, 20), NewRechteck(30, 15, 10, 5), true},
        Paar{"RechteckeEinePixelspalteAuseinander", NewRechteck(10, 10, 20, 20), NewRechteck(31, 15, 10, 5), false},
        // The outline is drawn, not its inside.
        Paar{"KreisflaecheImRechteckrand", NewRechteck(100, 100, 50, 50), NewKreisflaeche(125, 125, 10), false},
        Paar{"KreisflaecheInDerRechteckflaeche", NewRechteckflaeche(100, 100, 50, 50), NewKreisflaeche(125, 125, 10),
             true},
        Paar{"KreisflaecheUeberDemRand", NewRechteck(100, 100, 50, 50), NewKreisflaeche(150, 125, 3), true},
        Paar{"KreiseWeitAuseinander", NewKreis(50, 50, 20), NewKreis(300, 400, 20), false},
        Paar{"RingUmDenPunkt", NewKreis(200, 200, 30), std::make_shared<Punkt>(200, 200), false},
        Paar{"PunktAufDemRing", NewKreis(200, 200, 30), std::make_shared<Punkt>(230, 200), true},
        Paar{"LinieDurchDenKreis", NewLinie(0, 200, 399, 200), NewKreis(200, 200, 30), true},
        // Diagonals that cross between pixels: x = y and x + y = 31.
        Paar{"DiagonalenKreuzenZwischenPixeln", NewLinie(10, 10, 20, 20), NewLinie(10, 21, 21, 10), false},
        Paar{"DiagonalenMitGemeinsamemPixel", NewLinie(10, 10, 20, 20), NewLinie(10, 20, 20, 10), true},
        Paar{"NurNebenDemBrett", NewRechteckflaeche(-50, -50, 20, 20), NewRechteckflaeche(-40, -40, 20, 20), false},
        Paar{"AmBrettrand", NewRechteckflaeche(-50, -50, 50, 50), NewRechteckflaeche(0, 0, 5, 5), true},
        // Text of size 3: the A's left column covers columns 10 .. 12, rows 19 .. 33.
        Paar{"PunktImGrossenBuchstaben", NewText(10, 40, "A", 3), std::make_shared<Punkt>(11, 25), true},
        Paar{"PunktInDerLueckeDesBuchstabens", NewText(10, 40, "A", 3), std::make_shared<Punkt>(17, 20), false},
        Paar{"TextWeitLinksReichtAufsBrett", NewText(-7000, 40, std::string(1001, 'I'), 1), NewLinie(0, 0, 0, 499),
             true},
        Paar{"EigeneFigur", std::make_shared<Kreuz>(50, 50), std::make_shared<Punkt>(51, 49), true},
        Paar{"EigeneFigurDaneben", std::make_shared<Kreuz>(50, 50), std::make_shared<Punkt>(52, 49), false},
        Paar{"NegativerRadius", NewKreisflaeche(50, 50, -1), std::make_shared<Punkt>(50, 50), false}),
    [](const auto& info) { return info.param.name; });

// Figures whose boxes lie apart are not drawn at all, whatever the other is.
TEST(Beruehren, FiguresApartAreToldWithoutDrawing) {
  const Kreuz kreuz(50, 50);
  // The circle spans columns 4900 to 5100, off the 400 x 500 board, so the common box is empty
  // whatever box the Kreuz has, and Beruehren returns before drawing.
  EXPECT_FALSE(Beruehren(kreuz, *NewKreis(5000, 5000, 100)));
  EXPECT_FALSE(Beruehren(*NewRechteck(300, 300, 10, 10), *NewKreis(50, 50, 10)));
  EXPECT_EQ(kreuz.zeichnungen, 0);
}

// A figure whose Zeichnen asks Beruehren itself: both answers stay right,
// and the pictures kept are white again for the next call.
class Fragende : public Punkt {
public:
  using Punkt::Punkt;
  void Zeichnen(Matrix& punkte) const override {
    // The two discs reach columns 23 and 22 in row 20, so they overlap and the inner answer must
    // be true.
    innen = Beruehren(*NewKreisflaeche(20, 20, 3), *NewKreisflaeche(25, 20, 3));
    punkte.setzePunkt(GetX(), GetY());
  }
  mutable bool innen = false;
};

TEST(Beruehren, AFigureMayAskItWhileItDraws) {
  const Fragende f(100, 100);
  // The ring's topmost pixel is (100, 103 - 3), just the point f draws; with the centre one row
  // lower it is (100, 101) and misses.
  EXPECT_TRUE(Beruehren(f, *NewKreis(100, 103, 3)));
  EXPECT_TRUE(f.innen);
  EXPECT_FALSE(Beruehren(f, *NewKreis(100, 104, 3)));
  EXPECT_FALSE(Beruehren(*NewKreisflaeche(20, 20, 3), *NewKreisflaeche(30, 20, 3)));
}

}  // namespace
}  // namespace zeichenpult
