/*
 * Compares each report with exact expected text, or with decisive parts of it, for one small class
 * of three submissions. klasse builds that class from bild and szenario and returns a fresh copy
 * on each call, so a test may alter names or reasons without touching another. The HTML test
 * writes into a temporary folder and reads both the page and a difference picture back.
 */
#include "pruefen/Bericht.h"

#include "pruefen/Testordner.testhilfe.h"
#include "zeichenpult/system/Bildleser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace pruefen {
namespace {

zeichenpult::Schwarzweissbild bild(bool schwarz) {
  // 4 columns by 3 rows make 12 pixels. Index 5 is 1 * 4 + 1, column 1 of row 1, which agrees with
  // the Bereich {1, 1, 1, 1} below.
  zeichenpult::Schwarzweissbild b{4, 3, std::vector<std::uint8_t>(12, 0)};
  b.Schwarz[5] = schwarz;
  return b;
}

// With the name alone it gives a passed scenario.
Szenarioergebnis szenario(const char* name, Ergebnisart art = Ergebnisart::Bestanden, std::string grund = "") {
  Szenarioergebnis s;
  s.Name = name;
  s.Art = art;
  s.Grund = std::move(grund);
  return s;
}

// Two scenarios: Jörg passes, Ben's second picture differs in one and his
// output in the other, Cem does not compile.
Klassenergebnis klasse() {
  Klassenergebnis k;
  k.Szenarien = {"kasten", "tasten"};
  Abgabeergebnis joerg;
  joerg.Name = "jörg";
  joerg.Szenarien = {szenario("kasten"), szenario("tasten")};
  Abgabeergebnis ben;
  ben.Name = "ben";
  ben.Art = Ergebnisart::Verschieden;
  ben.Grund = "Szenario kasten: mitte.png: verschieden: 1 Pixel";
  Szenarioergebnis kasten = szenario("kasten", Ergebnisart::Verschieden, "mitte.png: verschieden: 1 Pixel");
  kasten.Verschieden = 1;
  kasten.Bereich = std::array{1, 1, 1, 1};
  // Expected has the black pixel and the submission lacks it: exactly the one pixel that
  // Verschieden counts.
  kasten.Unterschiede.push_back(Bildunterschied{"mitte.png", bild(true), bild(false)});
  // The reason holds a quote and a semicolon, special in JSON and CSV. No picture differs here, so
  // Verschieden and Bereich stay empty and appear as null.
  const Szenarioergebnis tasten =
      szenario("tasten", Ergebnisart::Verschieden, "Ausgabe, Zeile 1: erwartet „a\"b“, ist „a;b“");
  ben.Szenarien = {kasten, tasten};
  Abgabeergebnis cem;
  cem.Name = "cem";
  cem.Art = Ergebnisart::UebersetztNicht;
  cem.Grund = "übersetzt nicht: cem.cpp:7:22: error: ‘x’ was not declared";
  // A submission that does not compile still has a result per scenario, which keeps the table
  // columns filled.
  cem.Szenarien = {szenario("kasten", cem.Art, cem.Grund), szenario("tasten", cem.Art, cem.Grund)};
  // Sorted by name. The tests rely on the places: 0 is ben, 1 is cem, 2 is jörg.
  k.Abgaben = {ben, cem, joerg};
  return k;
}

TEST(Bericht, TextEineZeileJeAbgabe) {
  EXPECT_EQ(Textbericht(klasse()),
            "ben: Szenario kasten: mitte.png: verschieden: 1 Pixel\n"
            "cem: übersetzt nicht: cem.cpp:7:22: error: ‘x’ was not declared\n"
            "jörg: bestanden\n"
            "1 bestanden, 2 nicht bestanden\n");
}

TEST(Bericht, TextOhneSteuerzeichen) {
  // A student's exception message that would retitle the terminal and overwrite its line.
  Klassenergebnis k = klasse();
  // Four bytes are to be replaced: ESC, BEL and CR as control characters, 0xFF as no UTF-8. The
  // visible "]0;Fenster" stays, harmless without its ESC.
  k.Abgaben[1].Grund = "Ausnahme: \x1b]0;Fenster\x07\rweg \xff";
  const std::string ersatz = "\xEF\xBF\xBD";
  EXPECT_EQ(Textbericht(k), "ben: Szenario kasten: mitte.png: verschieden: 1 Pixel\ncem: Ausnahme: " + ersatz +
                                "]0;Fenster" + ersatz + ersatz + "weg " + ersatz +
                                "\njörg: bestanden\n1 bestanden, 2 nicht bestanden\n");
}

TEST(Bericht, Json) {
  EXPECT_EQ(Jsonbericht(klasse()),
            "{\"abgaben\": ["
            "{\"name\": \"ben\", \"bestanden\": false, \"ergebnis\": \"verschieden\", \"grund\": \"Szenario kasten: "
            "mitte.png: verschieden: 1 Pixel\", \"szenarien\": ["
            "{\"name\": \"kasten\", \"ergebnis\": \"verschieden\", \"grund\": \"mitte.png: verschieden: 1 Pixel\", "
            "\"verschieden\": 1, \"bereich\": [1, 1, 1, 1]}, "
            "{\"name\": \"tasten\", \"ergebnis\": \"verschieden\", \"grund\": \"Ausgabe, Zeile 1: erwartet „a\\\"b“, "
            "ist „a;b“\", \"verschieden\": null, \"bereich\": null}]}, "
            "{\"name\": \"cem\", \"bestanden\": false, \"ergebnis\": \"uebersetzt_nicht\", \"grund\": \"übersetzt "
            "nicht: cem.cpp:7:22: error: ‘x’ was not declared\", \"szenarien\": ["
            "{\"name\": \"kasten\", \"ergebnis\": \"uebersetzt_nicht\", \"grund\": \"übersetzt nicht: cem.cpp:7:22: "
            "error: ‘x’ was not declared\", \"verschieden\": null, \"bereich\": null}, "
            "{\"name\": \"tasten\", \"ergebnis\": \"uebersetzt_nicht\", \"grund\": \"übersetzt nicht: cem.cpp:7:22: "
            "error: ‘x’ was not declared\", \"verschieden\": null, \"bereich\": null}]}, "
            "{\"name\": \"jörg\", \"bestanden\": true, \"ergebnis\": \"bestanden\", \"grund\": null, \"szenarien\": ["
            "{\"name\": \"kasten\", \"ergebnis\": \"bestanden\", \"grund\": null, \"verschieden\": null, \"bereich\": "
            "null}, "
            "{\"name\": \"tasten\", \"ergebnis\": \"bestanden\", \"grund\": null, \"verschieden\": null, \"bereich\": "
            "null}]}], "
            "\"bestanden\": 1, \"nicht_bestanden\": 2}\n");
  // An empty class still gives a complete object with an empty list and zero counts.
  EXPECT_EQ(Jsonbericht(Klassenergebnis{}), "{\"abgaben\": [], \"bestanden\": 0, \"nicht_bestanden\": 0}\n");
}

TEST(Bericht, JsonTextMaskiertUndErsetztKaputteBytes) {
  // Each pair is the input and the JSON string expected for it. The control characters carry an
  // explicit length of 3.
  const std::pair<std::string, std::string> faelle[] = {
      {"ä „x“ ✓ 😀", "\"ä „x“ ✓ 😀\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"eins\nzwei\tdrei\r", "\"eins\\nzwei\\tdrei\\r\""},
      {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\\u007f\""},
      {"\xff\xfe", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // no UTF-8 at all
      {"\xc3", "\"\xEF\xBF\xBD\""},                                  // cut off
      {"\xc0\xaf", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // too long a form of '/'
      {"\xed\xa0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate
  };
  for (const auto& [text, json] : faelle) EXPECT_EQ(JsonText(text), json) << text;
}

TEST(Bericht, CsvFuerEineNotentabelle) {
  EXPECT_EQ(Csvbericht(klasse()),
            "\xEF\xBB\xBFname;bestanden;ergebnis;grund;kasten;tasten\r\n"
            "ben;nein;verschieden;Szenario kasten: mitte.png: verschieden: 1 Pixel;verschieden;verschieden\r\n"
            "cem;nein;uebersetzt_nicht;übersetzt nicht: cem.cpp:7:22: error: ‘x’ was not "
            "declared;uebersetzt_nicht;uebersetzt_nicht\r\n"
            "jörg;ja;bestanden;;bestanden;bestanden\r\n");
  Klassenergebnis k = klasse();
  // Semicolon, quotes and line break in one field: it is wrapped in quotes, the inner ones are
  // doubled and the line break stays as it is.
  k.Abgaben[0].Grund = "a;b \"c\"\nd";
  const std::string csv = Csvbericht(k);
  EXPECT_NE(csv.find("\r\nben;nein;verschieden;\"a;b \"\"c\"\"\nd\";"), std::string::npos) << csv;
  k.Abgaben[0].Name = "=HYPERLINK(\"x\")";
  // A leading minus gets the apostrophe too, but no quotes, since the field has no separator in
  // it.
  k.Abgaben[2].Name = "-1";
  const std::string formeln = Csvbericht(k);
  // The "\r\n" in front ties the match to the start of a row, where the name stands.
  EXPECT_NE(formeln.find("\r\n\"'=HYPERLINK(\"\"x\"\")\";nein;"), std::string::npos) << formeln;
  EXPECT_NE(formeln.find("\r\n'-1;ja;"), std::string::npos) << formeln;
}

TEST(Bericht, HtmlMitDenUnterschiedsbildern) {
  Testordner ordner;
  Klassenergebnis k = klasse();
  k.Abgaben[1].Name = "<cem & co>";
  // "bericht" does not exist yet, so this also checks that the folder is made. Without success
  // there is nothing to read below, hence ASSERT.
  ASSERT_EQ(HtmlberichtSchreiben(k, ordner.Pfad / "bericht"), "");
  std::ifstream ein(ordner.Pfad / "bericht" / "index.html");
  const std::string seite(std::istreambuf_iterator<char>(ein), {});
  EXPECT_NE(seite.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(seite.find("&lt;cem &amp; co&gt;"), std::string::npos);
  // The raw form must be absent as well; finding the escaped one alone would not rule it out.
  EXPECT_EQ(seite.find("<cem"), std::string::npos);
  // ben is the first submission, kasten its first scenario, mitte.png the first differing picture:
  // 1-1-1.
  EXPECT_NE(seite.find("<img src=\"unterschied-1-1-1.png\""), std::string::npos);
  std::size_t zeilen = 0;
  // Counts the rows of submissions; the heading row has no class and does not match. ++stelle
  // moves past the last hit, or find would return it forever.
  for (std::size_t stelle = 0; (stelle = seite.find("<tr class=\"abgabe", stelle)) != std::string::npos; ++stelle)
    ++zeilen;
  EXPECT_EQ(zeilen, 3u);
  // The three panels of the differing picture: 3 * 4 columns and two gaps.
  const zeichenpult::Gelesen diff = zeichenpult::BildLesen((ordner.Pfad / "bericht" / "unterschied-1-1-1.png").string());
  ASSERT_TRUE(diff.Bild) << diff.Fehler;
  // 12 columns of pictures and two gaps of 4 make 20.
  EXPECT_EQ(diff.Bild->Breite, 3 * 4 + 2 * 4);
  EXPECT_EQ(diff.Bild->Hoehe, 3);
}

}  // namespace
}  // namespace pruefen
