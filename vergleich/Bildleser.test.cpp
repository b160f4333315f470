/*
 * Feeds bytes and files to the picture reader and checks what comes back: a Gelesen with a Bild,
 * or without one and with the reason in Fehler. Good cases end in erwarteBild, which compares size
 * and pixels with patterns drawn as '#' and '.'. Their PNGs come from the board's own writer or
 * from a PngBau, which small helpers fill in step by step so that a table row can state colour
 * type, bit depth, gamma, palette and transparency. Two parameterised suites run the tables, one
 * of readable PNGs and one of broken input.
 */
#include "zeichenpult/system/Bildleser.h"

#include "vergleich/Pngdatei.testhilfe.h"
#include "vergleich/Schwarzweissbild.testhilfe.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <ostream>
#include <string>

namespace vergleich {
namespace {

std::string text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// A pattern whose width is no multiple of eight, so rows end inside a byte.
zeichenpult::Schwarzweissbild muster() {
  // 13 x 7 pixels: a packed row takes two bytes with three bits of padding, so a reader that ran
  // rows together would shift the later ones.
  return Gezeichnet({"#...#...#...#", ".#...#...#...", "..#...#...#..", "...#...#...#.", "#############",
                     ".............", "#.#.#.#.#.#.#"});
}

// A PNG of one row (8-bit grey unless told).
std::string pngZeile(const std::vector<std::uint8_t>& kanaele, std::uint8_t farbtyp = PngGrau) {
  // 12 samples of PngRgb make 4 pixels. The samples must fill whole pixels, since the division
  // rounds down.
  return PngAus(static_cast<std::uint32_t>(kanaele.size()) / static_cast<std::uint32_t>(PngKanaele(farbtyp)), 1,
                farbtyp, kanaele);
}

// The board's PNG with another width and height in its header, CRC mended.
std::string pngMitGroesse(std::uint32_t breite, std::uint32_t hoehe) {
  // IHDR comes first in a PNG: 8 signature bytes, 4 of length, the type at 12, width at 16, height
  // at 20. Both numbers are big-endian, so 20000 (0x4E20) is written as 00 00 4E 20.
  std::string png = text(AlsBilddatei(muster()).png());
  for (int i = 0; i < 4; ++i) {
    png[16 + static_cast<std::size_t>(i)] = static_cast<char>(breite >> (24 - 8 * i));
    png[20 + static_cast<std::size_t>(i)] = static_cast<char>(hoehe >> (24 - 8 * i));
  }
  // The checksum covers the type and 13 data bytes, 17 from offset 12, and follows them at 29.
  // With a stale one the file could be refused for its CRC before the size limit is tested.
  const auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17));
  for (int i = 0; i < 4; ++i) png[29 + static_cast<std::size_t>(i)] = static_cast<char>(crc >> (24 - 8 * i));
  return png;
}

void erwarteBild(const zeichenpult::Gelesen& gelesen, const zeichenpult::Schwarzweissbild& soll) {
  // ASSERT_TRUE leaves only this helper: a missing Bild is not dereferenced below, while the
  // calling test goes on to its next check.
  ASSERT_TRUE(gelesen.Bild) << gelesen.Fehler;
  EXPECT_TRUE(gelesen.Fehler.empty());
  EXPECT_EQ(gelesen.Bild->Breite, soll.Breite);
  EXPECT_EQ(gelesen.Bild->Hoehe, soll.Hoehe);
  EXPECT_EQ(gelesen.Bild->Schwarz, soll.Schwarz);
}

TEST(Bildleser, ReadsTheBoardsPngAndPbmAsTheSamePicture) {
  const zeichenpult::Bilddatei datei = AlsBilddatei(muster());
  erwarteBild(zeichenpult::BildAusBytes(text(datei.png())), muster());
  erwarteBild(zeichenpult::BildAusBytes(text(datei.pbm())), muster());
}

TEST(Bildleser, ReadsABoardSizedPictureFromFiles) {
  zeichenpult::Schwarzweissbild gross{400, 500, std::vector<std::uint8_t>(400 * 500, 0)};
  // 400 leaves 1 when divided by 7, so the black pixels move one column left per row (x = 0, then
  // x = 6) and swapped neighbouring rows would show.
  for (std::size_t i = 0; i < gross.Schwarz.size(); i += 7) gross.Schwarz[i] = 1;
  const Testordner ordner;
  Schreiben(ordner.Pfad / "bild.png", AlsBilddatei(gross).png());
  Schreiben(ordner.Pfad / "bild.pbm", AlsBilddatei(gross).pbm());
  erwarteBild(zeichenpult::BildLesen((ordner.Pfad / "bild.png").string()), gross);
  erwarteBild(zeichenpult::BildLesen((ordner.Pfad / "bild.pbm").string()), gross);
}

TEST(Bildleser, EightBitGreyIsBlackBelowHalf) {
  erwarteBild(zeichenpult::BildAusBytes(pngZeile({0, 1, 127, 128, 200, 255})), Gezeichnet({"###..."}));
}

TEST(Bildleser, ColourAndTransparencyReadAsGreyOnWhite) {
  // Three samples make a pixel: 10, 20, 30 is dark, 240, 250, 245 light. In the second row, black
  // at alpha 100 over white gives 155, above half and so white.
  erwarteBild(zeichenpult::BildAusBytes(pngZeile({0, 0, 0, 255, 255, 255, 10, 20, 30, 240, 250, 245}, PngRgb)),
              Gezeichnet({"#.#."}));
  // Grey and alpha: opaque black, transparent black, half-covered black, opaque white.
  erwarteBild(zeichenpult::BildAusBytes(pngZeile({0, 255, 0, 0, 0, 100, 255, 255}, PngGrauAlpha)),
              Gezeichnet({"#..."}));
}

// One row of pixels (or a whole picture, for the interlaced ones) in any
// PNG form, and how it reads: '#' black, '.' white.
struct Pngfall {
  const char* Name;
  PngBau Bau;
  std::vector<std::string> Soll;
};
void PrintTo(const Pngfall& fall, std::ostream* aus) { *aus << fall.Name; }

// The samples of one row: as many pixels as they fill.
PngBau zeile(std::uint8_t farbtyp, std::uint8_t bittiefe, std::vector<std::uint16_t> werte) {
  PngBau bau;
  bau.Farbtyp = farbtyp;
  bau.Bittiefe = bittiefe;
  // Must be worked out before werte is moved from below. With PngGrauAlpha, 12 samples give 6
  // pixels.
  bau.Breite = static_cast<std::uint32_t>(werte.size()) / static_cast<std::uint32_t>(PngKanaele(farbtyp));
  bau.Hoehe = 1;
  bau.Werte = std::move(werte);
  return bau;
}
PngBau mitGamma(PngBau bau, std::uint32_t gamma) {
  bau.Gamma = gamma;
  return bau;
}
PngBau mitPalette(PngBau bau, std::vector<std::uint8_t> rgb, std::string alpha = "") {
  // alpha holds one byte per palette entry from entry 0; later entries are opaque, as in
  // palette4Alpha with 4 bytes for 5 colours. That string needs its explicit length because its
  // first byte is zero.
  bau.Palette = std::move(rgb);
  bau.Trns = std::move(alpha);
  return bau;
}
// A tRNS chunk of a grey (one value) or a colour (three): two bytes each.
PngBau mitSchluessel(PngBau bau, std::initializer_list<std::uint16_t> werte) {
  // High byte first, and two bytes even for samples of 8 bits or fewer: 100 becomes 00 64. The
  // bytes are appended, so after mitPalette they would extend its alpha list.
  for (std::uint16_t w : werte) bau.Trns += {static_cast<char>(w >> 8), static_cast<char>(w & 0xFF)};
  return bau;
}
// A picture of breite * hoehe pixels from a pattern of '#' (value schwarz)
// and '.' (value weiss), each a grey or a colour of gleiche channels.
PngBau verschraenkt(std::uint8_t farbtyp, std::uint8_t bittiefe, const std::vector<std::string>& muster,
                    std::vector<std::uint16_t> schwarz, std::vector<std::uint16_t> weiss) {
  PngBau bau;
  bau.Farbtyp = farbtyp;
  bau.Bittiefe = bittiefe;
  bau.Breite = static_cast<std::uint32_t>(muster.front().size());
  bau.Hoehe = static_cast<std::uint32_t>(muster.size());
  bau.Verschraenkt = true;
  // The conditionals yield the vectors themselves, not copies, so begin and end belong together.
  // Each vector needs one value per channel, four for PngRgba.
  for (const std::string& z : muster)
    for (char c : z)
      bau.Werte.insert(bau.Werte.end(), (c == '#' ? schwarz : weiss).begin(), (c == '#' ? schwarz : weiss).end());
  return bau;
}

// 9 x 5 is large enough to give each of the seven passes a pixel: the second starts at column 4,
// the third at row 4. It must stand before pngfaelle, which copies it during initialisation.
const std::vector<std::string> schachbrett = {"#.#.#.#.#", ".##..#.#.", "#...#..##", "..##.#...", "#.#.#.###"};

// The cut lies at half of the sample's full scale: with 2 bits 1 is black and 2 white, with 4 bits
// 7 and 8, with 16 bits 32767 and 32768. Alpha is blended over white first, so black at alpha 127
// gives 128 and is white, at alpha 128 gives 127 and is black. A tRNS key makes only the exactly
// equal value transparent, hence white: with key 100, 101 stays black.
const Pngfall pngfaelle[] = {
    {"grau1", zeile(PngGrau, 1, {0, 1, 1, 0}), {"#..#"}},
    {"grau2", zeile(PngGrau, 2, {0, 1, 2, 3}), {"##.."}},
    {"grau4", zeile(PngGrau, 4, {0, 7, 8, 15}), {"##.."}},
    {"grau8", zeile(PngGrau, 8, {0, 54, 127, 128, 255}), {"###.."}},
    {"grau16", zeile(PngGrau, 16, {0, 20000, 32767, 32768, 65535}), {"###.."}},
    // gAMA says how to show a file, not what it holds: 1.0, 1/2.2 and 2.2.
    {"grau8Gamma1", mitGamma(zeile(PngGrau, 8, {8, 54, 60, 127, 128}), 100000), {"####."}},
    {"grau8Gamma045", mitGamma(zeile(PngGrau, 8, {8, 127, 128, 200}), 45455), {"##.."}},
    {"grau16Gamma22", mitGamma(zeile(PngGrau, 16, {20000, 32767, 32768}), 220000), {"##."}},
    {"grauAlpha8", zeile(PngGrauAlpha, 8, {0, 255, 0, 127, 0, 128, 0, 199, 200, 255, 127, 255}), {"#.##.#"}},
    {"grauAlpha16", zeile(PngGrauAlpha, 16, {0, 32767, 0, 32768, 32767, 65535, 32768, 65535}), {".##."}},
    {"grau8Schluessel", mitSchluessel(zeile(PngGrau, 8, {0, 1, 200}), {0}), {".#."}},
    {"grau2Schluessel", mitSchluessel(zeile(PngGrau, 2, {0, 1, 2, 3}), {1}), {"#..."}},
    {"grau16Schluessel", mitSchluessel(zeile(PngGrau, 16, {100, 101, 40000}), {100}), {".#."}},
    {"palette1", mitPalette(zeile(PngPalette, 1, {0, 1, 1}), {0, 0, 0, 255, 255, 255}), {"#.."}},
    // Red is dark, its luminance 54 of 255.
    {"palette2",
     mitPalette(zeile(PngPalette, 2, {0, 1, 2, 3}), {0, 0, 0, 127, 127, 127, 128, 128, 128, 255, 0, 0}),
     {"##.#"}},
    {"palette4Alpha",
     mitPalette(zeile(PngPalette, 4, {0, 1, 2, 3, 4}), {0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 0, 0, 0},
                std::string("\x00\x7f\x80\xff", 4)),
     {"..#.#"}},
    {"palette8Gamma",
     mitGamma(mitPalette(zeile(PngPalette, 8, {1, 0}), {150, 150, 150, 100, 100, 100}), 100000),
     {"#."}},
    // Luminance by the sRGB weights: 127.93 and 127.72 are light, 127.07 dark.
    {"rgb8",
     zeile(PngRgb, 8,
           {0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 128, 128, 127, 127, 128, 127, 127, 127, 128}),
     {"#.#.#..#"}},
    {"rgb16", zeile(PngRgb, 16, {32767, 32767, 32767, 32768, 32768, 32768, 65535, 0, 0, 0, 65535, 0}), {"#.#."}},
    {"rgb8Schluessel", mitSchluessel(zeile(PngRgb, 8, {0, 0, 0, 0, 0, 1}), {0, 0, 0}), {".#"}},
    {"rgb16Schluessel", mitSchluessel(zeile(PngRgb, 16, {0, 0, 0, 0, 0, 1}), {0, 0, 1}), {"#."}},
    {"rgba8", zeile(PngRgba, 8, {0, 0, 0, 127, 0, 0, 0, 128, 255, 255, 255, 255, 0, 0, 0, 255}), {".#.#"}},
    {"rgba16", zeile(PngRgba, 16, {0, 0, 0, 32767, 0, 0, 0, 32768, 65535, 65535, 65535, 65535}), {".#."}},
    {"rgba8Gamma22",
     mitGamma(zeile(PngRgba, 8, {100, 100, 100, 255, 150, 150, 150, 200, 0, 0, 0, 150}), 220000),
     {"#.#"}},
    // Interlaced: each of the seven passes' pixels in its place.
    {"verschraenktGrau1", verschraenkt(PngGrau, 1, schachbrett, {0}, {1}), schachbrett},
    {"verschraenktGrau4", verschraenkt(PngGrau, 4, schachbrett, {7}, {8}), schachbrett},
    {"verschraenktRgba16", verschraenkt(PngRgba, 16, schachbrett, {0, 0, 0, 65535}, {0, 0, 0, 1000}), schachbrett},
    {"verschraenktEinPixel", verschraenkt(PngGrau, 8, {"#"}, {0}, {255}), {"#"}},
    {"verschraenktSchmal", verschraenkt(PngGrau, 8, {"#", ".", "#"}, {0}, {255}), {"#", ".", "#"}},
};

class BildleserPngTest : public ::testing::TestWithParam<Pngfall> {};

TEST_P(BildleserPngTest, ReadsEachPixelInTheFilesOwnScale) {
  zeichenpult::Schwarzweissbild soll;
  soll.Breite = static_cast<int>(GetParam().Soll.front().size());
  soll.Hoehe = static_cast<int>(GetParam().Soll.size());
  for (const std::string& z : GetParam().Soll)
    for (char c : z) soll.Schwarz.push_back(c == '#' ? 1 : 0);
  erwarteBild(zeichenpult::BildAusBytes(GetParam().Bau.Datei()), soll);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BildleserPngTest, ::testing::ValuesIn(pngfaelle),
                         [](const ::testing::TestParamInfo<Pngfall>& info) { return std::string(info.param.Name); });

// Adam7 leaves passes empty in small pictures: every size up to 17 x 17
// reads as the same pixels without interlacing.
TEST(Bildleser, InterlacedPicturesOfEverySmallSizeReadAsTheirPlainTwins) {
  std::uint32_t zufall = 12345;
  // 17 is two blocks of 8 and one more, so passes occur empty, partly filled and starting a third
  // block. Up to width 4 the second pass, which begins at column 4, is empty.
  for (std::uint32_t breite = 1; breite <= 17; ++breite) {
    for (std::uint32_t hoehe = 1; hoehe <= 17; ++hoehe) {
      PngBau bau;
      bau.Breite = breite;
      bau.Hoehe = hoehe;
      bau.Bittiefe = 2;
      zeichenpult::Schwarzweissbild soll{static_cast<int>(breite), static_cast<int>(hoehe), {}};
      for (std::uint32_t i = 0; i < breite * hoehe; ++i) {
        zufall = zufall * 1103515245 + 12345;
        // The shift binds tighter than &, so this takes bits 16 and 17, a value from 0 to 3; the
        // lowest bits of such a generator repeat after a few steps.
        bau.Werte.push_back(static_cast<std::uint16_t>(zufall >> 16 & 3));
        soll.Schwarz.push_back(bau.Werte.back() < 2 ? 1 : 0);
      }
      SCOPED_TRACE(std::to_string(breite) + " x " + std::to_string(hoehe));
      erwarteBild(zeichenpult::BildAusBytes(bau.Datei()), soll);
      // Samples and expectation stay the same, so a failure only in the second check points to the
      // interlacing.
      bau.Verschraenkt = true;
      erwarteBild(zeichenpult::BildAusBytes(bau.Datei()), soll);
    }
  }
}

TEST(Bildleser, APaletteIndexBeyondThePaletteIsAFault) {
  // Two colours allow indices 0 and 1. The first pixel is valid, yet index 2 in the second costs
  // the whole picture.
  const zeichenpult::Gelesen gelesen =
      zeichenpult::BildAusBytes(mitPalette(zeile(PngPalette, 8, {0, 2}), {0, 0, 0, 255, 255, 255}).Datei());
  EXPECT_FALSE(gelesen.Bild);
  EXPECT_NE(gelesen.Fehler.find("PNG unvollständig oder kaputt"), std::string::npos) << gelesen.Fehler;
}

TEST(Bildleser, PbmHeadersMayCarryCommentsAndP1IsReadToo) {
  // Width 3 packs each row into one byte, highest bit leftmost, 1 for black: A0 is 1010 0000 and
  // reads "#.#", 40 is 0100 0000 and reads ".#.".
  erwarteBild(zeichenpult::BildAusBytes(std::string("P4 # von Hand\n# noch einer\n3\t2\n") + "\xA0\x40" +
                                        "Rest bleibt liegen"),
              Gezeichnet({"#.#", ".#."}));
  erwarteBild(zeichenpult::BildAusBytes("P1\n# P1\n3 2\n1 0 1\n010\n"), Gezeichnet({"#.#", ".#."}));
}

struct Kaputt {
  const char* Name;
  std::string Bytes;
  const char* Grund;  // a part of the reason
};

void PrintTo(const Kaputt& fall, std::ostream* aus) { *aus << fall.Name; }

class BildleserKaputtTest : public ::testing::TestWithParam<Kaputt> {};

TEST_P(BildleserKaputtTest, SaysWhyThereIsNoPicture) {
  const zeichenpult::Gelesen gelesen = zeichenpult::BildAusBytes(GetParam().Bytes);
  EXPECT_FALSE(gelesen.Bild);
  EXPECT_NE(gelesen.Fehler.find(GetParam().Grund), std::string::npos) << gelesen.Fehler;
}

std::string boardPng() { return text(AlsBilddatei(muster()).png()); }
// Flips one bit, so the byte is sure to change and the length stays. stelle must lie inside bytes.
std::string mitKippbit(std::string bytes, std::size_t stelle) {
  bytes[stelle] = static_cast<char>(bytes[stelle] ^ 0x10);
  return bytes;
}

// 20 bytes end right after the width in IHDR; 20 bytes off the end take the 12 of IEND and 8
// before it; byte 45 lies past the 33 of signature and IHDR, so the header stays whole. In
// pbmZuKurz a row of 10 pixels takes 2 bytes, two rows 4, and 3 are there. pbmRiesig has no pixel
// data, yet expects the size reason, so the limit must be checked before the length.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BildleserKaputtTest,
    ::testing::Values(Kaputt{"leer", "", "leer"}, Kaputt{"gif", "GIF89a....", "weder PNG noch PBM"},
                      Kaputt{"pngImKopf", boardPng().substr(0, 20), "kein lesbares PNG"},
                      Kaputt{"pngImBild", boardPng().substr(0, boardPng().size() - 20), "PNG unvollständig"},
                      Kaputt{"pngFalscheCrc", mitKippbit(boardPng(), 45), "PNG unvollständig"},
                      Kaputt{"pngRiesig", pngMitGroesse(20000, 20000), "mehr als 100000000"},
                      Kaputt{"pbmZuKurz", std::string("P4\n10 2\n") + "abc", "PBM zu kurz: 3 von 4 Bytes"},
                      Kaputt{"pbmOhneHoehe", "P4\n10\n", "ohne gültige Breite und Höhe"},
                      Kaputt{"pbmOhneLeerzeichen", "P410 2\nabcd", "ohne gültige Breite und Höhe"},
                      Kaputt{"pbmBuchstabe", "P4\nzehn 2\nabcd", "ohne gültige Breite und Höhe"},
                      Kaputt{"pbmBreiteNull", "P4\n0 2\n", "größer als 0"},
                      Kaputt{"pbmNegativ", "P4\n-3 2\nabcd", "größer als 0"},
                      Kaputt{"pbmRiesig", "P4\n200000 200000\n", "mehr als 100000000"},
                      Kaputt{"pbmKopfOhneEnde", "P4\n10 2", "endet nicht mit einem Leerzeichen"},
                      Kaputt{"p1ZuKurz", "P1\n3 1\n0 1", "es fehlen Pixel"},
                      Kaputt{"p1FremdesZeichen", "P1\n3 1\n0 2 1", "außer 0 und 1"}),
    [](const ::testing::TestParamInfo<Kaputt>& info) { return std::string(info.param.Name); });

TEST(Bildleser, NamesAMissingFileAndAFolder) {
  const Testordner ordner;
  const zeichenpult::Gelesen fehlt = zeichenpult::BildLesen((ordner.Pfad / "fehlt.png").string());
  EXPECT_FALSE(fehlt.Bild);
  // Compared in full, while the broken-bytes table looks for a part, so any rewording of the
  // message fails here.
  EXPECT_EQ(fehlt.Fehler, "die Datei fehlt");
  const zeichenpult::Gelesen ordnerGelesen = zeichenpult::BildLesen(ordner.Pfad.string());
  EXPECT_FALSE(ordnerGelesen.Bild);
  EXPECT_EQ(ordnerGelesen.Fehler, "ist ein Ordner, keine Datei");
}

}  // namespace
}  // namespace vergleich
