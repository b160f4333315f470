/*
 * Checks that words, other spellings and typing errors lead to the key name expected, and that
 * each guess is itself a valid name.
 */
#include "zeichenpult/intern/eingabe/Tastenvorschlag.h"

#include "zeichenpult/intern/eingabe/Tastenname.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zeichenpult {
namespace {

TEST(Tastenvorschlag, GermanWordsCaseAndTyposLeadToTheNameMeant) {
  // "Lefft", "Escap" and "LeftShft" are in no word list and are each one letter off, so they test
  // the distance. "F13" is equally near to several F keys and tests that the earliest wins.
  const std::vector<std::pair<std::string, std::string>> faelle = {
      {"links", "Left"},
      {"Rechts", "Right"},
      {"hoch", "Up"},
      {"runter", "Down"},
      {"Leertaste", "Space"},
      {" ", "Space"},
      {"space", "Space"},
      {"Eingabe", "Return"},
      {"Enter", "Return"},
      {"ESC", "Escape"},
      {"Entf", "Delete"},
      {"Löschen", "Delete"},
      {"Einfügen", "Insert"},
      {"Pos1", "Home"},
      {"Bild auf", "Prior"},
      {"PageDown", "Next"},
      {"Rücktaste", "BackSpace"},
      {"Backspace", "BackSpace"},
      {"Strg", "LeftControl"},
      {"Shift", "LeftShift"},
      {"AltGr", "RightAlt"},
      {"kp enter", "KP_Enter"},
      {"f1", "F1"},
      {"a", "A"},
      {"Lefft", "Left"},
      {"Escap", "Escape"},
      {"LeftShft", "LeftShift"},
      {"F13", "F1"},
  };
  for (const auto& [falsch, gemeint] : faelle) {
    EXPECT_EQ(vermuteterTastenname(falsch), gemeint) << falsch;
    // Also guards the table: a misspelt name in it would fail here.
    EXPECT_TRUE(istTastenname(vermuteterTastenname(falsch))) << falsch;
  }
  // The exact text, quotation marks included.
  EXPECT_EQ(tastennamenHinweis("links"), "\"links\" ist kein Tastenname; gemeint ist vielleicht \"Left\"");
}

}  // namespace
}  // namespace zeichenpult
