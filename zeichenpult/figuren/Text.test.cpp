/*
 * Checks texts pixel by pixel, along with the font tables, the hit width and the hit area.
 * Expected pictures are worked out apart from the drawing code: glypheA spells out one letter by
 * hand, glyphe reads a font entry bit by bit, and mit, abgeschnitten and vergroessert combine,
 * clip and enlarge such sets. gezeichnet supplies the actual picture from a fresh matrix. A text
 * starts at column x, and size 1 puts its glyph rows at y - 8 to y - 1, with the base row y below
 * them.
 */
#include "zeichenpult/Text.h"

#include "zeichenpult/figuren/Figuren.testhilfe.h"

#include <gtest/gtest.h>

namespace zeichenpult {
namespace {

using test::Pixel;
using test::schwarzePixel;

std::set<Pixel> gezeichnet(std::int64_t x, std::int64_t y, std::string s, std::int64_t groesse = 1) {
  auto m = NewMatrix();
  NewText(x, y, std::move(s), groesse)->Zeichnen(*m);
  return schwarzePixel(*m);
}

// The pixels of a text at (x, y) of size 1 as a text of size g draws them:
// each a g x g block, the cell 7 g wide, the glyphs from row y - 8 g; only
// what lies on the board.
std::set<Pixel> vergroessert(const std::set<Pixel>& einfach, std::int64_t x, std::int64_t y, std::int64_t g) {
  std::set<Pixel> p;
  for (const auto& [px, py] : einfach)
    for (std::int64_t i = 0; i < g; ++i)
      for (std::int64_t j = 0; j < g; ++j) {
        // A source pixel's offset from the text's corner is multiplied by g, then i and j fill its
        // block. With x = 10, y = 40 and g = 2, pixel (15, 33) gives columns 20 and 21 and rows 26
        // and 27. Columns count from x, so a second cell at x + 7 moves to x + 7 g by itself.
        const std::int64_t bx = x + g * (px - x) + i, by = y - 8 * g + g * (py - (y - 8)) + j;
        if (bx >= 0 && bx < Breite && by >= 0 && by < Hoehe) p.insert({bx, by});
      }
  return p;
}

// The glyph of A: columns 0 and 5 on glyph rows 1..5, columns 1..4 on rows 0 and 3.
std::set<Pixel> glypheA(std::int64_t x, std::int64_t y) {
  std::set<Pixel> p;
  for (std::int64_t r = 1; r <= 5; ++r) p.insert({{x, y - 8 + r}, {x + 5, y - 8 + r}});
  for (std::int64_t c = 1; c <= 4; ++c) p.insert({{x + c, y - 8}, {x + c, y - 5}});
  return p;
}

TEST(Text, DrawsAboveItsBaseRow) {
  const auto a = gezeichnet(10, 20, "A");
  EXPECT_EQ(a, glypheA(10, 20));
  // Two upright columns of 5 pixels and two rows of 4 make 18.
  EXPECT_EQ(a.size(), 18u);
}

TEST(Text, FontTableSpotChecks) {
  EXPECT_EQ(font['A' - ersterCode], (Glyphe{0x3E, 0x09, 0x09, 0x09, 0x09, 0x3E}));
  EXPECT_EQ(font['g' - ersterCode], (Glyphe{0x18, 0x28, 0xA4, 0xA4, 0x7C, 0x00}));
  EXPECT_EQ(font['~' - ersterCode], (Glyphe{0x02, 0x01, 0x02, 0x01, 0x00, 0x00}));
  EXPECT_EQ(font[' ' - ersterCode], Glyphe{});
  EXPECT_EQ(font[127 - ersterCode], Glyphe{});
  // Exactly these glyphs reach into the two lowest rows.
  std::string tief;
  // Walks the codes upwards and leaves a glyph at its first matching column, so tief lists each
  // character once and in code order.
  for (int c = 32; c < 128; ++c)
    for (auto spalte : font[c - ersterCode])
      if (spalte & 0xC0) {
        tief += static_cast<char>(c);
        break;
      }
  EXPECT_EQ(tief, "$,;_gjpqy");
}

struct Abschnitt {
  const char* name;
  std::int64_t x, y;
  std::string text;
  std::set<Pixel> erwartet;
  std::int64_t groesse = 1;
};

class TextZeichnen : public testing::TestWithParam<Abschnitt> {};

TEST_P(TextZeichnen, Pixels) {
  const auto& f = GetParam();
  EXPECT_EQ(gezeichnet(f.x, f.y, f.text, f.groesse), f.erwartet);
}

// A glyph's set bits as pixels of a cell at (x, y).
std::set<Pixel> glyphe(const Glyphe& g, std::int64_t x, std::int64_t y) {
  std::set<Pixel> p;
  // Byte c is a column and its bit r a row counted from the top, so bit 0 lands at y - 8 and bit 7
  // at y - 1, just above the base row.
  for (std::int64_t c = 0; c < 6; ++c)
    for (std::int64_t r = 0; r < 8; ++r)
      if (g[c] >> r & 1) p.insert({x + c, y - 8 + r});
  return p;
}

std::set<Pixel> mit(std::set<Pixel> a, const std::set<Pixel>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

std::set<Pixel> abgeschnitten(std::set<Pixel> p, std::int64_t bisSpalte) {
  std::erase_if(p, [&](const Pixel& q) { return q.first > bisSpalte; });
  return p;
}

// Cells are 7 columns apart, so the A shows how many cells the bytes before it took: at 17 one, at
// 24 two, at 31 three, at 38 four. With y = 3 the glyph starts at row -5, and only its row 5
// reaches row 0. At size 3 from x = -22 the second cell starts at -22 + 21 = -1; the unscaled
// picture therefore puts it at -22 + 7 = -15. Literals are split before the A because a hex escape
// would take it in as a further digit.
INSTANTIATE_TEST_SUITE_P(
    Faelle, TextZeichnen,
    testing::Values(
        Abschnitt{"Leer", 10, 20, "", {}}, Abschnitt{"ObenAbgeschnitten", 0, 3, "A", {{0, 0}, {5, 0}}},
        Abschnitt{"RechtsAbgeschnitten", 395, 20, "AB", abgeschnitten(glypheA(395, 20), 399)},
        Abschnitt{"TabIstLeereZelle", 10, 20, "\tA", glypheA(17, 20)},
        Abschnitt{"Umlaut", 10, 20,
                  "\xC3\x84"
                  "A",
                  mit(glyphe(umlautfont[0].Bild, 10, 20), glypheA(17, 20))},
        Abschnitt{"UmlautAmEnde", 10, 20, "A\xC3\x9F", mit(glypheA(10, 20), glyphe(umlautfont[6].Bild, 17, 20))},
        // Well-formed characters without a glyph: one blank cell each.
        Abschnitt{"ZweiByteOhneGlyphe", 10, 20,
                  "\xC3\xA9"
                  "A",
                  glypheA(17, 20)},
        Abschnitt{"DreiByteOhneGlyphe", 10, 20,
                  "\xE2\x82\xAC"
                  "A",
                  glypheA(17, 20)},
        Abschnitt{"VierByteOhneGlyphe", 10, 20,
                  "\xF0\x9F\x98\x80"
                  "A",
                  glypheA(17, 20)},
        // Malformed: every byte a blank cell.
        Abschnitt{"FolgebyteAllein", 10, 20,
                  "\x80"
                  "A",
                  glypheA(17, 20)},
        Abschnitt{"Abgebrochen", 10, 20,
                  "\xE2\x82"
                  "A",
                  glypheA(24, 20)},
        Abschnitt{"AbgebrochenVorUmlaut", 10, 20, "\xC3\xC3\xA4", glyphe(umlautfont[3].Bild, 17, 20)},
        Abschnitt{"Ueberlang", 10, 20,
                  "\xC0\x81"
                  "A",
                  glypheA(24, 20)},
        Abschnitt{"UeberlangDrei", 10, 20,
                  "\xE0\x9F\xBF"
                  "A",
                  glypheA(31, 20)},
        Abschnitt{"Ersatzzeichenhaelfte", 10, 20,
                  "\xED\xA0\x80"
                  "A",
                  glypheA(31, 20)},
        Abschnitt{"JenseitsVon10FFFF", 10, 20,
                  "\xF4\x90\x80\x80"
                  "A",
                  glypheA(38, 20)},
        Abschnitt{"UnerlaubtesByte", 10, 20,
                  "\xF5\xFF"
                  "A",
                  glypheA(24, 20)},
        Abschnitt{"Byte127UndByte31", 10, 20,
                  "\x7F\x1F"
                  "A",
                  glypheA(24, 20)},
        Abschnitt{"LinksAusserhalb", -7, 20, "AA", glypheA(0, 20)},
        Abschnitt{"WeitLinksAusserhalb", INT64_MIN + 3, 20, "AAAA", {}},
        // Larger sizes: every font pixel a block, the cell 7 g wide.
        Abschnitt{"Groesse2", 10, 40, "A", vergroessert(glypheA(10, 40), 10, 40, 2), 2},
        Abschnitt{"Groesse3ZweiZellen", 10, 100, "AA",
                  vergroessert(mit(glypheA(10, 100), glypheA(17, 100)), 10, 100, 3), 3},
        Abschnitt{"Groesse3NachLeerzelle", 10, 100, "\tA", vergroessert(glypheA(17, 100), 10, 100, 3), 3},
        Abschnitt{"Groesse4Umlaut", 0, 60, "\xC3\xA4", vergroessert(glyphe(umlautfont[3].Bild, 0, 60), 0, 60, 4), 4},
        Abschnitt{"Groesse2ObenAbgeschnitten", 0, 6, "A", vergroessert(glypheA(0, 6), 0, 6, 2), 2},
        Abschnitt{"Groesse5RechtsAbgeschnitten", 380, 60, "AB",
                  vergroessert(mit(glypheA(380, 60), glyphe(font['B' - ersterCode], 387, 60)), 380, 60, 5), 5},
        Abschnitt{"Groesse3LinksAusserhalb", -22, 40, "AA", vergroessert(glypheA(-15, 40), -22, 40, 3), 3},
        Abschnitt{"Groesse100", -300, 600, "A", vergroessert(glypheA(-300, 600), -300, 600, 100), 100},
        Abschnitt{"Groesse0ZeichnetNichts", 10, 20, "A", {}, 0},
        Abschnitt{"NegativeGroesseZeichnetNichts", 10, 20, "A", {}, -2},
        Abschnitt{"GroessteGroesse", 0, INT64_MAX, "A", {}, INT64_MAX}),
    [](const auto& info) { return info.param.name; });

struct Treffer {
  std::string text;
  std::int64_t breite;
  std::int64_t groesse = 1;
};

class TextTrefferbreite : public testing::TestWithParam<Treffer> {};

TEST_P(TextTrefferbreite, CountsSevenPerGlyphCellAndTwoPerBlankCell) {
  EXPECT_EQ(NewText(0, 0, GetParam().text, GetParam().groesse)->Trefferbreite(), GetParam().breite);
}

// A glyph counts 7 and a blank cell 2, so a, tab, b gives 7 + 2 + 7 = 16, and twice that at size
// 2. A well-formed four-byte character is one blank cell, 2, while three malformed bytes are
// three, 6. Sizes of 0 and below give 0, and a product beyond 64 bits is held at INT64_MAX.
INSTANTIATE_TEST_SUITE_P(Faelle, TextTrefferbreite,
                         testing::Values(Treffer{"", 0}, Treffer{"Hi", 14}, Treffer{"a\tb", 16}, Treffer{"\x7F", 7},
                                         Treffer{"\x1F", 2}, Treffer{"\xC3\xA4", 7}, Treffer{"\xC3\x84pfel", 35},
                                         Treffer{"Stra\xC3\x9F"
                                                 "e",
                                                 42},
                                         Treffer{"\xC3\xA9", 2}, Treffer{"\xF0\x9F\x98\x80", 2}, Treffer{"\xE2\x82", 4},
                                         Treffer{"\xC3", 2}, Treffer{"\xED\xA0\x80", 6}, Treffer{"Hi", 42, 3},
                                         Treffer{"a\tb", 32, 2}, Treffer{"Hi", 0, 0}, Treffer{"Hi", 0, -1},
                                         Treffer{"Hi", INT64_MAX, INT64_MAX / 2}));

// Every ASCII byte keeps its glyph and its cell: the next letter starts 7
// columns on, and the hit width counts 7 inside the font, 2 outside.
TEST(Text, AsciiBytesKeepTheirCells) {
  for (int b = 0; b < 128; ++b) {
    // The list form keeps byte 0 as a real character; a C string would end there and lose the A.
    const std::string s{static_cast<char>(b), 'A'};
    // Code 127 counts as inside the font: its glyph is blank but still 7 wide to hit.
    const bool imFont = b >= 32;
    // Only the chosen branch of the conditional is evaluated, so the font is not indexed for codes
    // below 32.
    const auto erwartet = mit(imFont ? glyphe(font[b - ersterCode], 10, 20) : std::set<Pixel>{}, glypheA(17, 20));
    EXPECT_EQ(gezeichnet(10, 20, s), erwartet) << b;
    EXPECT_EQ(NewText(0, 0, s)->Trefferbreite(), (imFont ? 7 : 2) + 7) << b;
  }
}

// Two dots on the top row with nothing right below them, and nothing below
// the base row.
TEST(Text, UmlautGlyphsStandOnTheBaseRow) {
  std::u32string zeichen;
  for (const auto& u : umlautfont) {
    zeichen += u.Zeichen;
    int punkte = 0, beruehrt = 0, unten = 0;
    for (auto spalte : u.Bild) {
      // The lowest bit is the top row, so punkte counts its pixels and beruehrt those with another
      // right below.
      punkte += spalte & 1;
      beruehrt += (spalte & 3) == 3;
      unten += (spalte & 0xC0) != 0;
    }
    EXPECT_EQ(unten, 0);
    // Sharp s has no dots, so only the check of the lowest rows applies to it.
    if (u.Zeichen != U'\u00DF') {
      EXPECT_EQ(punkte, 2);
      EXPECT_EQ(beruehrt, 0);
    }
  }
  // Pins the order of the table too, since tests above pick entries 0, 3 and 6 by position.
  EXPECT_EQ(zeichen, U"\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC\u00DF");
}

// Hi is 14 wide, and the far column 10 + 14 = 24 still counts; rows run from 20 - 8 = 12 to 20.
TEST(Text, HitAreaCoversGlyphRowsBaseRowAndOneColumnPastTheGap) {
  const auto hi = NewText(10, 20, "Hi");
  EXPECT_TRUE(hi->IstEnthalten(24, 12));
  EXPECT_TRUE(hi->IstEnthalten(10, 20));
  EXPECT_FALSE(hi->IstEnthalten(25, 12));
  EXPECT_FALSE(hi->IstEnthalten(10, 11));
  EXPECT_FALSE(hi->IstEnthalten(10, 21));
  EXPECT_FALSE(hi->IstEnthalten(9, 15));
  // Width 0 still leaves one column to hit, the text's own x.
  const auto leer = NewText(10, 20, "");
  EXPECT_TRUE(leer->IstEnthalten(10, 12));
  EXPECT_TRUE(leer->IstEnthalten(10, 20));
  EXPECT_FALSE(leer->IstEnthalten(11, 20));
}

TEST(Text, HitAreaGrowsWithTheSize) {
  const auto hi = NewText(10, 40, "Hi", 3);  // hit width 42, rows 16 .. 40
  EXPECT_TRUE(hi->IstEnthalten(52, 16));
  EXPECT_TRUE(hi->IstEnthalten(10, 40));
  EXPECT_FALSE(hi->IstEnthalten(53, 16));
  EXPECT_FALSE(hi->IstEnthalten(10, 15));
  EXPECT_FALSE(hi->IstEnthalten(10, 41));
  hi->SetGroesse(1);
  EXPECT_FALSE(hi->IstEnthalten(10, 31));
  EXPECT_TRUE(hi->IstEnthalten(24, 32));
  // Size 0 is hit nowhere, not even at the corner, unlike an empty text of size 1.
  hi->SetGroesse(0);
  EXPECT_FALSE(hi->IstEnthalten(10, 40));
}

// A change of size marks the stamp; a copy takes the size along.
TEST(Text, SizeChangesMarkTheStampAndCopiesKeepTheSize) {
  Text t(1, 30, "A", 2);
  const auto vorher = t.GetStempel()->Stand();
  t.SetGroesse(2);
  EXPECT_EQ(t.GetStempel()->Stand(), vorher);
  t.SetGroesse(3);
  EXPECT_GT(t.GetStempel()->Stand(), vorher);
  const Text kopie(t);
  EXPECT_EQ(kopie.GetGroesse(), 3);
  Text ziel(0, 0, "");
  ziel = t;
  EXPECT_EQ(ziel.GetGroesse(), 3);
}

TEST(Text, StringAndMoves) {
  EXPECT_EQ(NewText(3, 396, "-5")->String(), "Text: 3 396 -5");
  // The blank before the content stays even when the content is empty.
  EXPECT_EQ(NewText(0, 0, "")->String(), "Text: 0 0 ");
  auto t = NewText(1, 2, "ab");
  t->Verschieben(-3, 4);
  EXPECT_EQ(t->String(), "Text: -2 6 ab");
  t->SetInhalt("neu");
  EXPECT_EQ(t->GetInhalt(), "neu");
  EXPECT_EQ(t->String(), "Text: -2 6 neu");
  EXPECT_EQ(t->Trefferbreite(), 21);
}

}  // namespace
}  // namespace zeichenpult
