/*
 * Checks the key naming from three sides: chosen keys against their expected names, chosen keys
 * that must stay nameless, and a sweep over keysyms that counts the distinct names.
 */
#include "zeichenpult/Tastenname.h"

#include <gtest/gtest.h>

#include <set>

namespace zeichenpult {
namespace {

TEST(Tastenname, NamesByIdentityAndByBaseCharacter) {
  // Each case holds the keysym, the keycode name (empty where unknown) and the expected name.
  const std::tuple<std::uint32_t, const char*, const char*> faelle[] = {
      {0xff1b, "", "Escape"},   {0xff0d, "RTRN", "Return"}, {0xff8d, "KPEN", "KP_Enter"}, {0xff09, "", "Tab"},
      {0xfe20, "", "Tab"},      {0xff08, "", "BackSpace"},  {0xff55, "", "Prior"},        {0xff56, "", "Next"},
      {0x20, "", "Space"},      {0xffbe, "", "F1"},         {0xffc9, "", "F12"},          {'1', "AE01", "1"},
      {0xff9d, "KP5", "5"},  // keypad 5 without Num Lock (KP_Begin)
      {0xffb5, "", "5"},        {0xffe1, "", "LeftShift"},  {0xffea, "", "RightAlt"},     {0xffec, "", "RightSuper"},
      {0xff67, "", "Menu"},     {0xff61, "", "PrintScreen"}, {0xffe5, "", "CapsLock"},    {'a', "AC01", "A"},
      {'z', "", "Z"},           {'Q', "", "Q"},             {'\'', "", "'"},              {'`', "", "`"},
      {'\\', "", "\\"},         {']', "", "]"},             {'*', "", "*"}};
  // An empty optional never equals a string, so a key without a name fails here too.
  for (auto [keysym, code, name] : faelle) EXPECT_EQ(tastenname(keysym, code), name) << std::hex << keysym;
}

TEST(Tastenname, KeysOutsideTheVocabularyHaveNoName) {
  // sharp s, a dead key, F13, Num Lock, Scroll Lock, Pause, AltGr, '!', a keypad operator
  for (std::uint32_t keysym : {0xdfu, 0xfe51u, 0xffcau, 0xff7fu, 0xff14u, 0xff13u, 0xfe03u, 0x21u, 0xffabu, 0u})
    EXPECT_FALSE(tastenname(keysym).has_value()) << std::hex << keysym;
}

TEST(Tastenname, VocabularyHas88Names) {
  // The set merges keys that share a name, such as both Tab keysyms or 'a' and 'A'. The total is
  // 27 table names, 12 function keys, 10 digits, 26 letters and 13 punctuation characters.
  std::set<std::string> namen;
  // The sweep has to include 0xffff, the keysym of Delete.
  for (std::uint32_t keysym = 0; keysym < 0x10000; ++keysym)
    if (auto name = tastenname(keysym)) namen.insert(*name);
  EXPECT_EQ(namen.size(), 88u);
}

}  // namespace
}  // namespace zeichenpult
