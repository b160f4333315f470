/*
 * Converts a picture between one byte a pixel and the packed rows of a Bitbild. The outputs go
 * through the packed form: png, pbm and speichern call gepackt and leave the encoding and the
 * writing to Bitbild. A picture whose size and data do not fit together keeps its size but gets no
 * data in either conversion, so that a later speichern still refuses it.
 */
#include "zeichenpult/intern/bild/Bilddatei.h"

#include <algorithm>
#include <cstddef>

namespace zeichenpult {
namespace {

// Whether the name ends in endung, which is in small letters; any case.
bool endetAuf(std::string_view pfad, std::string_view endung) {
  // A shorter name would make the subtraction below wrap round, and substr would throw.
  if (pfad.size() < endung.size()) return false;
  const std::string_view ende = pfad.substr(pfad.size() - endung.size());
  return std::equal(ende.begin(), ende.end(), endung.begin(),
                    [](char c, char e) { return (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) == e; });
}

// Packs one row of `breite` grey pixels, 0 for black, into the row at ziel.
void zeilePacken(std::uint8_t* ziel, const std::uint8_t* grau, int breite) {
  int x = 0;
  for (; x + 8 <= breite; x += 8) {
    // The first pixel ends in the top bit: black at 0, 3 and 6 gives 10010010, which is 0x92.
    unsigned byte = 0;
    for (int bit = 0; bit < 8; ++bit) byte = byte << 1 | unsigned{grau[x + bit] == 0};
    *ziel++ = static_cast<std::uint8_t>(byte);
  }
  if (x < breite) {
    unsigned byte = 0;
    // Past the row's end the test stops before grau is read and a zero is shifted in: at width 10,
    // pixel 8 white and pixel 9 black give 0x40.
    for (int bit = 0; bit < 8; ++bit) byte = byte << 1 | unsigned{x + bit < breite && grau[x + bit] == 0};
    *ziel = static_cast<std::uint8_t>(byte);
  }
}

bool vollstaendig(const Bilddatei& bild) {
  // The signs are tested first because the casts would hide them: -1 by -1 would multiply to 1.
  return bild.Breite > 0 && bild.Hoehe > 0 &&
         bild.Pixel.size() == static_cast<std::size_t>(bild.Breite) * static_cast<std::size_t>(bild.Hoehe);
}

}  // namespace

bool Bilddatei::unterstuetzt(std::string_view pfad) { return endetAuf(pfad, ".png") || istPbm(pfad); }

bool Bilddatei::istPbm(std::string_view pfad) { return endetAuf(pfad, ".pbm"); }

Bitbild Bilddatei::gepackt() const {
  const std::size_t laenge = Bitbild::zeilenlaenge(Breite);
  Bitbild bild{Breite, Hoehe, {}};
  if (!vollstaendig(*this)) return bild;  // speichern refuses it
  bild.Zeilen.resize(laenge * static_cast<std::size_t>(Hoehe));
  for (std::size_t y = 0; y < static_cast<std::size_t>(Hoehe); ++y)
    zeilePacken(bild.Zeilen.data() + laenge * y, Pixel.data() + static_cast<std::size_t>(Breite) * y, Breite);
  return bild;
}

Bilddatei Bilddatei::entpackt(const Bitbild& bild) {
  Bilddatei datei{bild.Breite, bild.Hoehe, {}};
  const std::size_t laenge = Bitbild::zeilenlaenge(bild.Breite);
  if (bild.Breite <= 0 || bild.Hoehe <= 0 || bild.Zeilen.size() != laenge * static_cast<std::size_t>(bild.Hoehe))
    return datei;
  datei.Pixel.reserve(static_cast<std::size_t>(bild.Breite) * static_cast<std::size_t>(bild.Hoehe));
  // Column 10, for example, is bit 5 of byte 1 in its row.
  for (std::size_t y = 0; y < static_cast<std::size_t>(bild.Hoehe); ++y)
    for (int x = 0; x < bild.Breite; ++x)
      datei.Pixel.push_back(bild.Zeilen[laenge * y + static_cast<std::size_t>(x / 8)] >> (7 - x % 8) & 1 ? 0 : 255);
  return datei;
}

std::vector<std::uint8_t> Bilddatei::png() const { return gepackt().png(); }

std::vector<std::uint8_t> Bilddatei::pbm() const { return gepackt().pbm(); }

// An incomplete picture packs to one without rows, which Bitbild refuses.
bool Bilddatei::speichern(const std::string& pfad, std::string* grund) const {
  return gepackt().speichern(pfad, grund);
}

}  // namespace zeichenpult
