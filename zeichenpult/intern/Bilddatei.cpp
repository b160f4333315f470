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

// zlib's stream, the same rows giving the same bytes. A board is mostly
// long runs of one byte, which zlib's fast levels find as well as its best:
// a chart of a few bars shrinks from 25 kB to under 1 kB, where the best
// level searches its long chains for a millisecond or more. A small hash
// table (memLevel) is all such a picture needs, and less memory to set up.
Bytes zlibStrom(const Bytes& roh) {
  constexpr int stufe = 2, fenster = 15, speicher = 2;
  z_stream strom{};
  if (::deflateInit2(&strom, stufe, Z_DEFLATED, fenster, speicher, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
  Bytes z(::deflateBound(&strom, static_cast<uLong>(roh.size())));
  strom.next_in = const_cast<Bytef*>(roh.data());
  strom.avail_in = static_cast<uInt>(roh.size());
  strom.next_out = z.data();
  strom.avail_out = static_cast<uInt>(z.size());
  const int ergebnis = ::deflate(&strom, Z_FINISH);
  z.resize(strom.total_out);
  ::deflateEnd(&strom);
  // With room for the bound, zlib fails only for want of memory.
  if (ergebnis != Z_STREAM_END) throw std::bad_alloc();
  return z;
}

// A size as a count, none where it is negative.
std::size_t zahl(int groesse) { return static_cast<std::size_t>(std::max(groesse, 0)); }

// The bytes of a packed row.
std::size_t zeilenlaenge(int breite) { return (zahl(breite) + 7) / 8; }

// Packs one row, eight pixels a byte from the most significant bit on, to
// ziel; a bit is set where istGesetzt(pixel) holds. Answers the end.
template <class Praedikat>
std::uint8_t* zeilePacken(std::uint8_t* ziel, const std::uint8_t* zeile, int breite, Praedikat istGesetzt) {
  int x = 0;
  for (; x + 8 <= breite; x += 8) {
    unsigned byte = 0;
    for (int bit = 0; bit < 8; ++bit) byte = byte << 1 | unsigned{istGesetzt(zeile[x + bit])};
    *ziel++ = static_cast<std::uint8_t>(byte);
  }
  if (x < breite) {
    unsigned byte = 0;
    for (int bit = 0; bit < 8; ++bit) byte = byte << 1 | unsigned{x + bit < breite && istGesetzt(zeile[x + bit])};
    *ziel++ = static_cast<std::uint8_t>(byte);
  }
  return ziel;
}

// Whether the name ends in endung, which is in small letters; any case.
bool endetAuf(std::string_view pfad, std::string_view endung) {
  // For a shorter name the subtraction below would wrap and substr would throw.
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

  const std::size_t zeile = 1 + zeilenlaenge(Breite);
  Bytes roh(zeile * zahl(Hoehe));
  for (int y = 0; y < Hoehe; ++y) {
    std::uint8_t* r = roh.data() + zeile * static_cast<std::size_t>(y);
    *r = 0;  // filter: none
    zeilePacken(r + 1, Pixel.data() + static_cast<std::ptrdiff_t>(y) * Breite, Breite,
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
  Bytes pbm(kopf.size() + zeilenlaenge(Breite) * zahl(Hoehe));
  std::uint8_t* ziel = std::copy(kopf.begin(), kopf.end(), pbm.data());
  for (int y = 0; y < Hoehe; ++y)
    ziel = zeilePacken(ziel, Pixel.data() + static_cast<std::ptrdiff_t>(y) * Breite, Breite,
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
