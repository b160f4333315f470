#include "zeichenpult/intern/Bilddatei.h"

#include "zeichenpult/intern/Speicherwache.h"
#include "zeichenpult/plattform/Zieldatei.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace zeichenpult {
namespace {

using Bytes = std::vector<std::uint8_t>;

void anhaengen32(Bytes& ziel, std::uint32_t wert) {
  for (int schiebung = 24; schiebung >= 0; schiebung -= 8) ziel.push_back(static_cast<std::uint8_t>(wert >> schiebung));
}

std::uint32_t crc32(const std::uint8_t* daten, std::size_t laenge) {
  static const std::array<std::uint32_t, 256> tabelle = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < laenge; ++i) c = tabelle[(c ^ daten[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(const Bytes& daten) {
  std::uint32_t a = 1, b = 0;
  for (const std::uint8_t byte : daten) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

// One PNG chunk: length, type, data, and the CRC over type and data.
void chunk(Bytes& png, const char (&typ)[5], const Bytes& daten) {
  anhaengen32(png, static_cast<std::uint32_t>(daten.size()));
  const std::size_t anfang = png.size();
  png.insert(png.end(), typ, typ + 4);
  png.insert(png.end(), daten.begin(), daten.end());
  anhaengen32(png, crc32(png.data() + anfang, png.size() - anfang));
}

// A zlib stream of uncompressed deflate blocks: a 200 000-pixel picture at
// one bit per pixel is 25 kB even so, and the format stays a few lines.
Bytes zlibUnkomprimiert(const Bytes& roh) {
  Bytes z{0x78, 0x01};
  constexpr std::size_t groessterBlock = 65535;
  std::size_t pos = 0;
  do {
    const std::size_t n = std::min(groessterBlock, roh.size() - pos);
    const bool letzter = pos + n == roh.size();
    z.push_back(letzter ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(n));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n));
    z.push_back(static_cast<std::uint8_t>(~n >> 8));
    z.insert(z.end(), roh.begin() + static_cast<std::ptrdiff_t>(pos), roh.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < roh.size());
  anhaengen32(z, adler32(roh));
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

bool endetAufPbm(std::string_view pfad) {
  if (pfad.size() < 4) return false;
  std::string ende(pfad.substr(pfad.size() - 4));
  for (char& c : ende) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ende == ".pbm";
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
    zeilePacken(roh, Pixel.data() + static_cast<std::ptrdiff_t>(y) * Breite, Breite, [](std::uint8_t p) { return p != 0; });
  }

  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  chunk(png, "IHDR", kopf);
  chunk(png, "IDAT", zlibUnkomprimiert(roh));
  chunk(png, "IEND", {});
  return png;
}

std::vector<std::uint8_t> Bilddatei::pbm() const {
  const std::string kopf = "P4\n" + std::to_string(Breite) + " " + std::to_string(Hoehe) + "\n";
  Bytes pbm(kopf.begin(), kopf.end());
  for (int y = 0; y < Hoehe; ++y)
    zeilePacken(pbm, Pixel.data() + static_cast<std::ptrdiff_t>(y) * Breite, Breite, [](std::uint8_t p) { return p == 0; });
  return pbm;
}

bool Bilddatei::speichern(const std::string& pfad, std::string* grund) const {
  const Speicherwache wache;
  std::string warum;
  if (Breite <= 0 || Hoehe <= 0 || Pixel.size() != static_cast<std::size_t>(Breite) * Hoehe)
    warum = "das Bild hat keine gueltige Groesse";
  else
    warum = plattform::dateiErsetzen(pfad, endetAufPbm(pfad) ? pbm() : png());
  if (grund) *grund = warum;
  return warum.empty();
}

}  // namespace zeichenpult
