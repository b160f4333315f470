/*
 * Checks the naming of keys from both sides: pairs of keysym and key name with the name expected,
 * keys that must stay without one, and the vocabulary as a whole. The pairs are chosen to separate
 * the two routes of `tastenname`: an empty or unlisted key name tests the keysym, while a keysym
 * that has no name, or a different one, tests the key name. The last test collects the names the
 * keysyms lead to and holds both the key names and the list of all names against that set.
 */
#include "zeichenpult/intern/eingabe/Tastenname.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace zeichenpult {
namespace {

// Most rows have no key name and so go by the keysym. "AC01" is a key name without an entry, so
// 'a' is still named by its keysym, as "A".
TEST(Tastenname, NamesByIdentityAndByBaseCharacter) {
  // The ends of the F key range stand here: 0xffbe is "F1", and 0xffc9, eleven further, is "F12".
  // The keypad 5 without Num Lock has a keysym without a name, so only "KP5" can give the "5".
  const std::tuple<std::uint32_t, const char*, const char*> faelle[] = {{0xff1b, "", "Escape"},
                                                                        {0xff0d, "RTRN", "Return"},
                                                                        {0xff8d, "KPEN", "KP_Enter"},
                                                                        {0xff09, "", "Tab"},
                                                                        {0xfe20, "", "Tab"},
                                                                        {0xff08, "", "BackSpace"},
                                                                        {0xff55, "", "Prior"},
                                                                        {0xff56, "", "Next"},
                                                                        {0x20, "", "Space"},
                                                                        {0xffbe, "", "F1"},
                                                                        {0xffc9, "", "F12"},
                                                                        {'1', "AE01", "1"},
                                                                        {0xff9d, "KP5",
                                                                         "5"},  // keypad 5 without Num Lock (KP_Begin)
                                                                        {0xffb5, "", "5"},
                                                                        {0xffe1, "", "LeftShift"},
                                                                        {0xffea, "", "RightAlt"},
                                                                        {0xffec, "", "RightSuper"},
                                                                        {0xff67, "", "Menu"},
                                                                        {0xff61, "", "PrintScreen"},
                                                                        {0xffe5, "", "CapsLock"},
                                                                        {'a', "AC01", "A"},
                                                                        {'z', "", "Z"},
                                                                        {'Q', "", "Q"},
                                                                        {'\'', "", "'"},
                                                                        {'`', "", "`"},
                                                                        {'\\', "", "\\"},
                                                                        {']', "", "]"},
                                                                        {'*', "", "*"}};
  // The optional is compared with the text itself, so a key left without a name fails too. The
  // keysym is printed in hexadecimal, as in the table.
  for (auto [keysym, code, name] : faelle) EXPECT_EQ(tastenname(keysym, code), name) << std::hex << keysym;
}

// The physical key decides for the keys named by identity, whatever the
// layout makes of it.
TEST(Tastenname, KeysOfIdentityByTheirKeyName) {
  // Several keysyms contradict their key name on purpose. 0xff1b alone would be "Escape", but with
  // "CAPS" it has to be "CapsLock". The row for "AE12" goes the other way: 12 is beyond the ten
  // digit keys, so the name comes from '='.
  const std::tuple<std::uint32_t, const char*, const char*> faelle[] = {
      {0xfe03, "RALT", "RightAlt"},  // AltGr on a German layout
      {0xffe9, "LALT", "LeftAlt"},
      {0xffe2, "RTSH", "RightShift"},
      {0xffe1, "LFSH", "LeftShift"},
      {0xffe4, "RCTL", "RightControl"},
      {0xffe3, "LCTL", "LeftControl"},
      {0xffeb, "LWIN", "LeftSuper"},
      {0xffec, "RWIN", "RightSuper"},
      {0xffe7, "LWIN", "LeftSuper"},  // Meta_L on older layouts
      {0xff67, "COMP", "Menu"},
      {0xff67, "MENU", "Menu"},
      {0xff61, "PRSC", "PrintScreen"},
      {0xff1b, "CAPS", "CapsLock"},  // Caps Lock made a second Escape
      {0xffe5, "CAPS", "CapsLock"},
      {0xffe3, "CAPS", "CapsLock"},
      {0xff1b, "ESC", "Escape"},
      {0x26, "AE01", "1"},  // a French layout's & key
      {0xe0, "AE10", "0"},  // and its à key
      {'=', "AE12", "="},
      {0xffc8, "FK11", "F11"},
      {0xff96, "KP4", "4"},
      {0xffb0, "KP0", "0"},
      {0x20, "SPCE", "Space"},
      {0xff51, "LEFT", "Left"}};
  for (auto [keysym, code, name] : faelle) EXPECT_EQ(tastenname(keysym, code), name) << code;
}

TEST(Tastenname, KeypadOperatorsGiveTheirCharacters) {
  // The key names given here have no entry and no digits, so they fall through to the keysym; an
  // entry for one of them would hide what this test checks.
  const std::tuple<std::uint32_t, const char*, const char*> faelle[] = {
      {0xffaa, "KPMU", "*"}, {0xffab, "KPAD", "+"}, {0xffad, "KPSU", "-"}, {0xffaf, "KPDV", "/"}, {0xffbd, "", "="}};
  for (auto [keysym, code, name] : faelle) EXPECT_EQ(tastenname(keysym, code), name) << code;
}

// Called without a key name, so the keysym alone decides. 0xfe03 has no name here, while the test
// above gets "RightAlt" for it with "RALT".
TEST(Tastenname, KeysOutsideTheVocabularyHaveNoName) {
  // sharp s, a dead key, F13, Num Lock, Scroll Lock, Pause, AltGr, '!', the
  // keypad's Delete, '<'
  for (std::uint32_t keysym : {0xdfu, 0xfe51u, 0xffcau, 0xff7fu, 0xff14u, 0xff13u, 0xfe03u, 0x21u, 0xff9fu, 0x3cu, 0u})
    EXPECT_FALSE(tastenname(keysym).has_value()) << std::hex << keysym;
  // A numbered key name outside its range must not produce a name: 11 is past the ten digit keys,
  // so the keysym is asked, and 0xdf has no name either.
  EXPECT_FALSE(tastenname(0xdf, "AE11").has_value());  // the German sharp s key
  EXPECT_FALSE(tastenname(0x3c, "LSGT").has_value());
  // One past "F12" on both routes: 13 is above the limit of the key names, and 0xffca is the first
  // keysym after the range.
  EXPECT_FALSE(tastenname(0xffca, "FK13").has_value());
  // The lower end: without the test for n >= 1, "AE00" would become "0".
  EXPECT_FALSE(tastenname(0, "AE00").has_value());
}

// Changes with the vocabulary: a new name needs a new count here, and has to appear in both the
// lookup and the list.
TEST(Tastenname, VocabularyHas88Names) {
  std::set<std::string> namen;
  // The highest keysym with a name is Delete, 0xffff, so the loop has to reach the very end of the
  // 16 bits.
  for (std::uint32_t keysym = 0; keysym < 0x10000; ++keysym)
    if (auto name = tastenname(keysym)) namen.insert(*name);
  EXPECT_EQ(namen.size(), 88u);
  // Key names lead to no name outside it.
  for (const char* code : {"ESC", "RALT", "LWIN", "COMP", "CAPS", "AE05", "AE10", "KP9", "FK12", "LMTA", "PRSC"}) {
    // Keysym 0 has no name, so whatever comes back was found by the key name.
    const auto name = tastenname(0, code);
    ASSERT_TRUE(name.has_value()) << code;
    EXPECT_TRUE(namen.count(*name)) << code;
  }
  // The list of all names is exactly the vocabulary, each name once.
  const std::vector<std::string> alle = alleTastennamen();
  // Equal sets show that no name is missing or extra; a set swallows duplicates, so the count
  // below is needed to show that each name stands once.
  EXPECT_EQ(std::set<std::string>(alle.begin(), alle.end()), namen);
  EXPECT_EQ(alle.size(), 88u);
}

}  // namespace
}  // namespace zeichenpult
