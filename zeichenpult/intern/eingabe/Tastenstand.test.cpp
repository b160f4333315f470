/*
 * Plays short scripts of presses, releases, asks and focus losses against one key state. What the
 * steps return is joined into one line of text, and the keys still held at the end into another;
 * both are compared with the texts of the case. A press returns nothing, so its effect shows only
 * in later steps or in the final line.
 */
#include "zeichenpult/intern/eingabe/Tastenstand.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zeichenpult {
namespace {

// Steps "+A" (press), "-A" (release), "?A" (pressed anew since the last
// ask?) and "!" (focus lost). The record says what each release step gave:
// the names released, or "-" for none, and each ask "ja" or "nein"; the
// held keys are asked after the last step.
struct Fall {
  const char* name;
  std::vector<std::string> schritte;
  // The whole record, answers to asks included, with a blank between entries: "5 ja nein".
  const char* losgelassen;
  const char* gehalten;  // of Left, Right, Space, 5
};

std::ostream& operator<<(std::ostream& aus, const Fall& f) { return aus << f.name; }

class Haltezustand : public testing::TestWithParam<Fall> {};

TEST_P(Haltezustand, FollowsPressesReleasesAndFocus) {
  Tastenstand stand;
  std::string record;
  // Puts the blank before each entry but the first, so a case without answers leaves an empty
  // record.
  const auto schreibe = [&record](const std::string& s) { record += (record.empty() ? "" : " ") + s; };
  for (const std::string& schritt : GetParam().schritte) {
    // For "!" this is the empty string: `substr` accepts a position equal to the length.
    const std::string name = schritt.substr(1);
    if (schritt[0] == '+') {
      stand.druecken(name);
    } else if (schritt[0] == '-') {
      schreibe(stand.loslassen(name) ? name : "-");
    } else if (schritt[0] == '?') {
      schreibe(stand.neuGedrueckt(name) ? "ja" : "nein");
    } else {
      std::string alle;
      // Joined in the order returned, so the text also checks the order of the presses: Space,
      // Left, Right with Left released gives "[Space,Right]".
      for (const std::string& n : stand.alleLoslassen()) alle += (alle.empty() ? "" : ",") + n;
      schreibe("[" + alle + "]");
    }
  }
  std::string gehalten;
  // Asked in a fixed order, so the text does not depend on the order of presses. A key outside
  // these four would go unnoticed here.
  for (const char* n : {"Left", "Right", "Space", "5"})
    if (stand.gehalten(n)) gehalten.append(gehalten.empty() ? "" : " ").append(n);
  EXPECT_EQ(record, GetParam().losgelassen);
  EXPECT_EQ(gehalten, GetParam().gehalten);
}

// In twoPressesBeforeAnAskAreOneAnswer the release takes "5" from the held keys but not from the
// fresh ones. The second press makes it held again and adds no second fresh entry, so the first
// ask says "ja" and the next "nein".
INSTANTIATE_TEST_SUITE_P(
    Faelle, Haltezustand,
    testing::Values(
        Fall{"nothing", {}, "", ""}, Fall{"pressed", {"+Left"}, "", "Left"},
        Fall{"pressedAndReleased", {"+Left", "-Left"}, "Left", ""},
        Fall{"repeatsCountOnce", {"+Left", "+Left", "+Left", "-Left"}, "Left", ""},
        Fall{"releaseOfAKeyNotHeld", {"-Left", "+Right", "-Left"}, "- -", "Right"},
        Fall{"secondReleaseIsNone", {"+Left", "-Left", "-Left"}, "Left -", ""},
        Fall{"twoKeysIndependent", {"+Left", "+Space", "-Left"}, "Left", "Space"},
        Fall{"otherNamesUntouched", {"+Left", "-Right"}, "-", "Left"},
        Fall{"twoKeysOfOneNameAreOne", {"+5", "+5", "-5", "-5"}, "5 -", ""},
        Fall{"focusLossReleasesAllInPressOrder", {"+Space", "+Left", "+Right", "-Left", "!"}, "Left [Space,Right]", ""},
        Fall{"focusLossWithNothingHeld", {"!"}, "[]", ""},
        Fall{"noReleaseAfterFocusLoss", {"+Left", "!", "-Left"}, "[Left] -", ""},
        Fall{"pressAgainAfterFocusLoss", {"+Left", "!", "+Left"}, "[Left]", "Left"},
        Fall{"repeatAfterReleaseIsAPress", {"+Left", "-Left", "+Left"}, "Left", "Left"},
        Fall{"aPressIsNewOnceAsked", {"+Space", "?Space", "?Space"}, "ja nein", "Space"},
        Fall{"aRepeatIsNoNewPress", {"+Space", "?Space", "+Space", "?Space"}, "ja nein", "Space"},
        Fall{"aPressOutlivesItsRelease", {"+Left", "-Left", "?Left"}, "Left ja", ""},
        Fall{"aPressOutlivesTheFocus", {"+Left", "!", "?Left"}, "[Left] ja", ""},
        Fall{"twoPressesBeforeAnAskAreOneAnswer", {"+5", "-5", "+5", "?5", "?5"}, "5 ja nein", "5"},
        Fall{"asksKeepToTheirNames", {"+Left", "?Right", "?Left"}, "nein ja", "Left"}));

}  // namespace
}  // namespace zeichenpult
