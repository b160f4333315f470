/*
 * Checks the picture reader from outside, through BildAusBytes and BildLesen. Small helpers build
 * PNG and PBM bytes from drawn patterns or raw channel values, and erwarteBild compares size,
 * pixels and the empty error text. Broken inputs form a table in which each row pairs bytes with a
 * part of the expected reason, so the tests also pin which check refuses an input first.
 */
#include "vergleich/Bildleser.h"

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
Schwarzweissbild muster() {
  // Thirteen columns take two bytes a row in P4 and leave three bits over.
  return Gezeichnet({"#...#...#...#", ".#...#...#...", "..#...#...#..", "...#...#...#.", "#############",
                     ".............", "#.#.#.#.#.#.#"});
}

// A PNG of one row (8-bit grey unless told).
std::string pngZeile(const std::vector<std::uint8_t>& kanaele, std::uint8_t farbtyp = PngGrau) {
  // The width follows from the data: 12 bytes at three channels a pixel make 4 pixels.
  return PngAus(static_cast<std::uint32_t>(kanaele.size()) / static_cast<std::uint32_t>(PngKanaele(farbtyp)), 1,
                farbtyp, kanaele);
}

// The board's PNG with another width and height in its header, CRC mended.
std::string pngMitGroesse(std::uint32_t breite, std::uint32_t hoehe) {
  // In a PNG the width stands at byte 16 and the height at byte 20, high byte first. The checksum
  // covers the chunk type and its 13 data bytes, 17 from byte 12, and is stored at byte 29. With
  // it mended the header stays valid, so the size is what gets the picture refused.
  std::string png = text(AlsBilddatei(muster()).png());
  for (int i = 0; i < 4; ++i) {
    png[16 + static_cast<std::size_t>(i)] = static_cast<char>(breite >> (24 - 8 * i));
    png[20 + static_cast<std::size_t>(i)] = static_cast<char>(hoehe >> (24 - 8 * i));
  }
  const auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17));
  for (int i = 0; i < 4; ++i) png[29 + static_cast<std::size_t>(i)] = static_cast<char>(crc >> (24 - 8 * i));
  return png;
}

void erwarteBild(const Gelesen& gelesen, const Schwarzweissbild& soll) {
  // ASSERT_TRUE leaves this helper when there is no picture, so the lines below may dereference
  // it.
  ASSERT_TRUE(gelesen.Bild) << gelesen.Fehler;
  EXPECT_TRUE(gelesen.Fehler.empty());
  EXPECT_EQ(gelesen.Bild->Breite, soll.Breite);
  EXPECT_EQ(gelesen.Bild->Hoehe, soll.Hoehe);
  EXPECT_EQ(gelesen.Bild->Schwarz, soll.Schwarz);
}

TEST(Bildleser, ReadsTheBoardsPngAndPbmAsTheSamePicture) {
  const zeichenpult::Bilddatei datei = AlsBilddatei(muster());
  erwarteBild(BildAusBytes(text(datei.png())), muster());
  erwarteBild(BildAusBytes(text(datei.pbm())), muster());
}

TEST(Bildleser, ReadsABoardSizedPictureFromFiles) {
  Schwarzweissbild gross{400, 500, std::vector<std::uint8_t>(400 * 500, 0)};
  // Every seventh pixel is black. As 400 leaves a remainder of 1 when divided by 7, the pattern
  // shifts by one column from row to row, and a mix-up of rows would show.
  for (std::size_t i = 0; i < gross.Schwarz.size(); i += 7) gross.Schwarz[i] = 1;
  const Testordner ordner;
  Schreiben(ordner.Pfad / "bild.png", AlsBilddatei(gross).png());
  Schreiben(ordner.Pfad / "bild.pbm", AlsBilddatei(gross).pbm());
  erwarteBild(BildLesen((ordner.Pfad / "bild.png").string()), gross);
  erwarteBild(BildLesen((ordner.Pfad / "bild.pbm").string()), gross);
}

TEST(Bildleser, EightBitGreyIsBlackBelowHalf) {
  // 127 is the last black value and 128 the first white one.
  erwarteBild(BildAusBytes(pngZeile({0, 1, 127, 128, 200, 255})), Gezeichnet({"###..."}));
}

TEST(Bildleser, ColourAndTransparencyReadAsGreyOnWhite) {
  // Three bytes a pixel: black, white, a dark colour and a light one. In the second picture, black
  // at alpha 100 lets so much white through that it counts as white; a plain blend gives 155.
  erwarteBild(BildAusBytes(pngZeile({0, 0, 0, 255, 255, 255, 10, 20, 30, 240, 250, 245}, PngRgb)),
              Gezeichnet({"#.#."}));
  // Grey and alpha: opaque black, transparent black, half-covered black, opaque white.
  erwarteBild(BildAusBytes(pngZeile({0, 255, 0, 0, 0, 100, 255, 255}, PngGrauAlpha)), Gezeichnet({"#..."}));
}

TEST(Bildleser, PbmHeadersMayCarryCommentsAndP1IsReadToo) {
  // 0xA0 is 101 and 0x40 is 010 in the top three bits, one byte for each row. The text behind the
  // raster must not disturb the reading.
  erwarteBild(BildAusBytes(std::string("P4 # von Hand\n# noch einer\n3\t2\n") + "\xA0\x40" + "Rest bleibt liegen"),
              Gezeichnet({"#.#", ".#."}));
  // P1 digits may stand apart or together, so "1 0 1" and "010" are both rows of three.
  erwarteBild(BildAusBytes("P1\n# P1\n3 2\n1 0 1\n010\n"), Gezeichnet({"#.#", ".#."}));
}

struct Kaputt {
  const char* Name;
  std::string Bytes;
  const char* Grund;  // a part of the reason
};

// GoogleTest finds this by its name and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const Kaputt& fall, std::ostream* aus) { *aus << fall.Name; }

class BildleserKaputtTest : public ::testing::TestWithParam<Kaputt> {};

TEST_P(BildleserKaputtTest, SaysWhyThereIsNoPicture) {
  const Gelesen gelesen = BildAusBytes(GetParam().Bytes);
  EXPECT_FALSE(gelesen.Bild);
  EXPECT_NE(gelesen.Fehler.find(GetParam().Grund), std::string::npos) << gelesen.Fehler;
}

std::string boardPng() { return text(AlsBilddatei(muster()).png()); }
// Works on its own copy and flips a single bit, so the length stays the same.
std::string mitKippbit(std::string bytes, std::size_t stelle) {
  bytes[stelle] = static_cast<char>(bytes[stelle] ^ 0x10);
  return bytes;
}

// Twenty bytes of PNG end before the height, so the header fails. Cutting 20 from the end takes
// the 12 bytes of the closing chunk and 8 before it, so the header still reads and the pixels
// fail; byte 45 likewise lies behind the header, which ends at 33. In pbmZuKurz, 10 pixels need 2
// bytes a row, so two rows need 4 and 3 are there. The negative width parses as a number and fails
// the size check instead.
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
  const Gelesen fehlt = BildLesen((ordner.Pfad / "fehlt.png").string());
  EXPECT_FALSE(fehlt.Bild);
  // Compared as a whole, because the reason must not contain the path.
  EXPECT_EQ(fehlt.Fehler, "die Datei fehlt");
  const Gelesen ordnerGelesen = BildLesen(ordner.Pfad.string());
  EXPECT_FALSE(ordnerGelesen.Bild);
  EXPECT_EQ(ordnerGelesen.Fehler, "ist ein Ordner, keine Datei");
}

}  // namespace
}  // namespace vergleich
