/*
 * Checks the text of a Verschiebbar against a table of figures and receivers, where small client
 * types bring out the ways a text is found: a form of its own, the Punkt form, the bare interface
 * name, or "nil" for null.
 */
#include "zeichenpult/Verschiebbar.h"

#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Text.h"

#include <gtest/gtest.h>

#include <vector>

namespace zeichenpult {
namespace {

struct Stumm : MausInterface {  // a receiver with no form of its own
  bool MitMausAngeklickt(const std::string&, std::int64_t, std::int64_t) override { return true; }
  bool MitMausLosgelassen(const std::string&, std::int64_t, std::int64_t) override { return true; }
  bool MitMausVerschoben(const std::string&, std::int64_t, std::int64_t) override { return true; }
};

// Textform is a second base beside MausInterface here, so the receiver's text is found by a cast
// across to a sibling base.
struct Benannt : Stumm, Textform {
  explicit Benannt(std::string form) : form(std::move(form)) {}
  std::string String() const override { return form; }
  std::string form;
};

struct Kreuz : Geo {  // a client figure outside the Punkt family
  std::int64_t GetX() const override { return 0; }
  std::int64_t GetY() const override { return 0; }
  bool IstEnthalten(std::int64_t, std::int64_t) const override { return false; }
  void SetX(std::int64_t) override {}
  void SetY(std::int64_t) override {}
  void Verschieben(std::int64_t, std::int64_t) override {}
  void Zeichnen(Matrix&) const override {}
};

struct Marke : Punkt {  // a client Punkt that adds no form
  using Punkt::Punkt;
};

// Fits both the Textform and the Punkt branch of form(); the expected "Stern bei 5" holds the
// order in which they are tried.
struct Stern : Punkt, Textform {  // a client Punkt with a form of its own
  using Punkt::Punkt;
  std::string String() const override { return "Stern bei " + std::to_string(X); }
};

struct Form {
  Verschiebbar v;
  std::string erwartet;
};

TEST(Verschiebbar, StringJoinsNameFigureAndReceiver) {
  // With the name " a b " the blanks add up: the fixed one after the colon and the name's own give
  // two before the a, and two follow the b.
  const std::vector<Form> faelle{
      {{NewRechteck(30, 250, 85, 140), "Balken", std::make_shared<Benannt>("Empf")},
       "Verschiebbar: Balken Rechteck: 30 250 85 140 Empf"},
      {{NewText(3, -4, "zwei Worte"), "t", std::make_shared<Stumm>()},
       "Verschiebbar: t Text: 3 -4 zwei Worte MausInterface"},
      {{std::make_shared<Punkt>(-7, 8), "p", nullptr}, "Verschiebbar: p Punkt: -7 8 nil"},
      {{std::make_shared<Marke>(1, 2), "m", std::make_shared<Stumm>()}, "Verschiebbar: m Punkt: 1 2 MausInterface"},
      {{std::make_shared<Stern>(5, 6), "s", nullptr}, "Verschiebbar: s Stern bei 5 nil"},
      {{std::make_shared<Kreuz>(), "k", std::make_shared<Benannt>("")}, "Verschiebbar: k Geo "},
      {{nullptr, "", nullptr}, "Verschiebbar:  nil nil"},
      // The parts are joined as they are, nothing trimmed or quoted.
      {{NewText(0, 0, ""), " a b ", std::make_shared<Benannt>("x\ny")}, "Verschiebbar:  a b  Text: 0 0  x\ny"},
  };
  // EXPECT rather than ASSERT, so a failing row does not hide the rows after it.
  for (const auto& f : faelle) EXPECT_EQ(f.v.String(), f.erwartet);
}

}  // namespace
}  // namespace zeichenpult
