#include "zeichenpult/intern/Bilddatei.h"

#include "zeichenpult/intern/Speicherwache.h"
#include "zeichenpult/plattform/Zieldatei.h"

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <new>

namespace zeichenpult {
namespace {

using Bytes = std::vector<std::uint8_t>;

void anhaengen32(Bytes& ziel, std::uint32_t wert) {
  for (int schiebung = 24; schiebung >= 0; schiebung -= 8) ziel.push_back(static_cast<std::uint8_t>(wert >> schiebung));
}

// One PNG chunk: length, type, data, and the CRC over type and data.
void chunk(Bytes& png, const char (&typ)[5], const Bytes& daten) {
  anhaengen32(png, static_cast<std::uint32_t>(daten.size()));
  const std::size_t anfang = png.size();
  png.insert(png.end(), typ, typ + 4);
  png.insert(png.end(), daten.begin(), daten.end());
  const uLong crc = ::crc32(::crc32(0, nullptr, 0), png.data() + anfang, static_cast<uInt>(png.size() - anfang));
  anhaengen32(png, static_cast<std::uint32_t>(crc));
}

// zlib's stream at its best compression: the same rows give the same bytes,
// and a board of a few figures shrinks from 25 kB to one or two.
Bytes zlibStrom(const Bytes& roh) {
  uLongf laenge = ::compressBound(static_cast<uLong>(roh.size()));
  Bytes z(laenge);
  if (::compress2(z.data(), &laenge, roh.data(), static_cast<uLong>(roh.size()), Z_BEST_COMPRESSION) != Z_OK)
    throw std::bad_alloc();  // with room for the bound, zlib fails only for want of memory
  z.resize(laenge);
  return z;
}

// Packs one row, eight pixels a byte from the most significant bit on; a bit
// is set where istGesetzt(pixel) holds.
template <class Praedikat>
void zeilePacken(Bytes& ziel, const std::uint8_t* zeile, int breite, Praedikat istGesetzt) {
  for (int x = 0; x < breite; x += 8) {
    std::uint8_t byte = 0;
    for (int bit = 0; bit < 8 && x + bit < breite; ++bit)
      if (istGesetzt(zeile[x + bit])) byte |= static_cast<std::uint8_t>(0x80 >> bit);
    ziel.push_back(byte);
  }
}

// Whether the name ends in endung, which is in small letters; any case.
bool endetAuf(std::string_view pfad, std::string_view endung) {
  if (pfad.size() < endung.size()) return false;
  const std::string_view ende = pfad.substr(pfad.size() - endung.size());
  return std::equal(ende.begin(), ende.end(), endung.begin(),
                    [](char c, char e) { return (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) == e; });
}

}  // namespace

std::vector<std::uint8_t> Bilddatei::png() const {
  Bytes kopf;
  anhaengen32(kopf, static_cast<std::uint32_t>(Breite));
  anhaengen32(kopf, static_cast<std::uint32_t>(Hoehe));
  kopf.insert(kopf.end(), {1, 0, 0, 0, 0});  // 1 bit grey; deflate; adaptive filters; no interlace

  Bytes roh;
  for (int y = 0; y < Hoehe; ++y) {
    roh.push_back(0);  // filter: none
    zeilePacken(roh, Pixel.data() + static_cast<std::ptrdiff_t>(y) * Breite, Breite,
                [](std::uint8_t p) { return p != 0; });
  }

  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  chunk(png, "IHDR", kopf);
  chunk(png, "IDAT", zlibStrom(roh));
  chunk(png, "IEND", {});
  return png;
}

std::vector<std::uint8_t> Bilddatei::pbm() const {
  const std::string kopf = "P4\n" + std::to_string(Breite) + " " + std::to_string(Hoehe) + "\n";
  Bytes pbm(kopf.begin(), kopf.end());
  for (int y = 0; y < Hoehe; ++y)
    zeilePacken(pbm, Pixel.data() + static_cast<std::ptrdiff_t>(y) * Breite, Breite,
                [](std::uint8_t p) { return p == 0; });
  return pbm;
}

bool Bilddatei::unterstuetzt(std::string_view pfad) { return endetAuf(pfad, ".png") || endetAuf(pfad, ".pbm"); }

bool Bilddatei::speichern(const std::string& pfad, std::string* grund) const {
  const Speicherwache wache;
  std::string warum;
  if (Breite <= 0 || Hoehe <= 0 || Pixel.size() != static_cast<std::size_t>(Breite) * Hoehe)
    warum = "das Bild hat keine gueltige Groesse";
  else if (!pfad.empty() && !unterstuetzt(pfad))  // an empty name is refused below, as no name
    warum = NurPngUndPbm;
  else
    warum = plattform::dateiErsetzen(pfad, endetAuf(pfad, ".pbm") ? pbm() : png());
  if (grund) *grund = warum;
  return warum.empty();
}

}  // namespace zeichenpult
