#include "zeichenpult/Funktionsempfaenger.h"

#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Funktionstastatur.h"
#include "zeichenpult/Verschiebbar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeichenpult {
namespace {

using Protokoll = std::vector<std::string>;

// One drag of a registered rectangle at (100, 200), 50 x 20: grabbed at board
// position (110, 205), one step to (150, 300), then the drag's end. A granted
// gesture leaves the rectangle at (140, 295).
struct Zug {
  std::shared_ptr<Rechteck> kasten = NewRechteck(100, 200, 50, 20);
  std::shared_ptr<Malflaeche> mal = NewMalflaeche();

  std::pair<std::int64_t, std::int64_t> ziehe(std::shared_ptr<MausInterface> empfaenger) {
    mal->VerschiebbarHinzu(NewVerschiebbar(kasten, "Kasten", std::move(empfaenger)));
    mal->Dragged({110, 205});
    mal->Dragged({150, 300});
    mal->DragEnd();
    return {kasten->GetX(), kasten->GetY()};
  }
};

std::pair<std::int64_t, std::int64_t> ungezogen{100, 200};
std::pair<std::int64_t, std::int64_t> gezogen{140, 295};

TEST(EmpfaengerTest, WithNoFunctionsEveryGrabStepAndDropIsGranted) {
  EXPECT_EQ(Zug{}.ziehe(NewEmpfaenger()), gezogen);
  EXPECT_EQ(Zug{}.ziehe(NewEmpfaenger(nullptr, nullptr, nullptr)), gezogen);
  EXPECT_EQ(Zug{}.ziehe(NewEmpfaenger(Funktionsempfaenger::Rueckruf{}, Funktionsempfaenger::Rueckruf{},
                                      Funktionsempfaenger::Rueckruf{})),
            gezogen);
}

// Functions that answer nothing grant too; each gets its own kind of call,
// with the entry's name and the figure's position.
TEST(EmpfaengerTest, FunctionsWithoutAnAnswerSeeTheirCallsAndGrant) {
  Protokoll protokoll;
  const auto melde = [&protokoll](const char* art) {
    return [&protokoll, art](const std::string& name, std::int64_t x, std::int64_t y) {
      protokoll.push_back(std::string(art) + " " + name + " " + std::to_string(x) + " " + std::to_string(y));
    };
  };
  EXPECT_EQ(Zug{}.ziehe(NewEmpfaenger(melde("klick"), melde("verschoben"), melde("losgelassen"))), gezogen);
  EXPECT_EQ(protokoll, (Protokoll{"klick Kasten 100 200", "verschoben Kasten 100 200", "losgelassen Kasten 140 295"}));
}

// A function that answers false refuses just its own step.
TEST(EmpfaengerTest, AFunctionAnsweringFalseRefusesItsStep) {
  const auto nein = [](const std::string&, std::int64_t, std::int64_t) { return false; };
  EXPECT_EQ(Zug{}.ziehe(NewEmpfaenger(nein)), ungezogen);           // no grab
  EXPECT_EQ(Zug{}.ziehe(NewEmpfaenger(nullptr, nein)), ungezogen);  // no step; the drop goes back to the grab's place
  EXPECT_EQ(Zug{}.ziehe(NewEmpfaenger(nullptr, nullptr, nein)), gezogen);  // the step moved it already
}

TEST(EmpfaengerTest, ATapReportsClickThenRelease) {
  Protokoll protokoll;
  Zug zug;
  zug.mal->VerschiebbarHinzu(NewVerschiebbar(
      zug.kasten, "Kasten",
      NewEmpfaenger([&](const std::string& name, std::int64_t, std::int64_t) { protokoll.push_back("klick " + name); },
                    nullptr,
                    [&](const std::string& name, std::int64_t, std::int64_t) { protokoll.push_back("los " + name); })));
  zug.mal->Tapped({120, 210});
  EXPECT_EQ(protokoll, (Protokoll{"klick Kasten", "los Kasten"}));
}

TEST(TastaturTest, AListenerFromAFunctionReceivesEveryKeyInOrder) {
  Protokoll tasten;
  const auto mal = NewMalflaeche();
  mal->TastaturHinzu(NewTastatur([&](const std::string& taste) { tasten.push_back(taste); }));
  mal->TastaturHinzu(NewTastatur(nullptr));  // no function: keys pass it by
  for (const char* name : {"A", "Return", "KP_Enter", "Prior"}) mal->taste({name});
  EXPECT_EQ(tasten, (Protokoll{"A", "Return", "KP_Enter", "Prior"}));
}

TEST(NewVerschiebbarTest, FillsTheEntryInOrder) {
  const auto figur = NewRechteck(1, 2, 3, 4);
  const auto empfaenger = NewEmpfaenger();
  const auto v = NewVerschiebbar(figur, "Name", empfaenger);
  EXPECT_EQ(v->Objekt, figur);
  EXPECT_EQ(v->Name, "Name");
  EXPECT_EQ(v->Empfaenger, empfaenger);
}

}  // namespace
}  // namespace zeichenpult
