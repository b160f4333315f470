/*
 * Checks the two functions that turn raw text into a one-line German reason, each against a table
 * of inputs and exact results. Both take plain strings, so no sandbox or compiler run is involved,
 * and a change to their wording has to be made here too.
 */
#include "pruefen/Pruefung.h"

#include <gtest/gtest.h>

namespace pruefen {
namespace {

TEST(Pruefung, DerUebersetzerfehlerSeineErsteFehlerzeile) {
  const std::pair<std::string, std::string> faelle[] = {
      {"/tmp/x/quelle/cem.cpp: In function ‘void lauf(Zeichenpult&)’:\n"
       "/tmp/x/quelle/cem.cpp:7:22: error: no matching function\n    7 |   brett.NeuesRechteck(1);\n"
       "/tmp/x/quelle/cem.cpp:9:1: error: second\n",
       "cem.cpp:7:22: error: no matching function"},
      {"In file included from main.cpp:1:\nfigur.h:3:10: fatal error: /lehrer/muster.cpp: No such file or "
       "directory\ncompilation terminated.\n",
       "figur.h:3:10: fatal error: /lehrer/muster.cpp: No such file or directory"},
      {"/usr/bin/ld: /tmp/ccA.o: in function `main':\nmain.cpp:(.text+0x1a): undefined reference to `lauf()'\n"
       "collect2: error: ld returned 1 exit status\n",
       "main.cpp:(.text+0x1a): undefined reference to `lauf()'"},
      {"c++: internal compiler error: Killed\n", "c++: internal compiler error: Killed"},
      {"\nnur ein Satz\n", "nur ein Satz"},
      {"", "der Übersetzer meldet einen Fehler ohne Text"},
  };
  // The same folder is passed for every case, so a path outside it, such as /lehrer/muster.cpp,
  // must come through whole.
  for (const auto& [meldungen, grund] : faelle) EXPECT_EQ(Uebersetzerfehler(meldungen, "/tmp/x/quelle"), grund);
  // The message line is 18 + 400 = 418 bytes; the result must be 300 bytes plus the ellipsis,
  // itself several bytes in UTF-8.
  EXPECT_EQ(Uebersetzerfehler("a.cpp:1:1: error: " + std::string(400, 'x') + "\n", "/q").size(),
            300 + std::string("…").size());
}

TEST(Pruefung, DieErsteVerschiedeneZeileDerAusgabe) {
  // A difference in the CR alone gets a reason without a line number, and a line of 100 characters
  // is quoted with its first 60.
  const std::tuple<std::string, std::string, std::string> faelle[] = {
      {"a\nb\n", "a\nb\n", ""},
      {"a\nb\n", "a\nc\n", "Ausgabe, Zeile 2: erwartet „b“, ist „c“"},
      {"a\n", "a\nmehr\n", "Ausgabe, Zeile 2: erwartet nichts mehr, ist „mehr“"},
      {"a\nb\n", "a\n", "Ausgabe, Zeile 2: erwartet „b“, ist nichts mehr"},
      {"a\r\n", "a\n", "Ausgabe: die Zeilenenden sind verschieden"},
      {"Größe\n", std::string(100, 'x') + "\n",
       "Ausgabe, Zeile 1: erwartet „Größe“, ist „" + std::string(60, 'x') + "…“"},
  };
  for (const auto& [erwartet, ist, grund] : faelle) EXPECT_EQ(Ausgabeunterschied(erwartet, ist), grund);
}

}  // namespace
}  // namespace pruefen
