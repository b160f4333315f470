#include "zeichenpult/intern/Bitbild.h"

#include "zeichenpult/intern/Bilddatei.h"
#include "zeichenpult/intern/Speicherwache.h"
#include "zeichenpult/plattform/Zieldatei.h"

#include <zlib.h>

#include <algorithm>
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

std::size_t zahl(int groesse) { return static_cast<std::size_t>(std::max(groesse, 0)); }

}  // namespace

std::size_t Bitbild::zeilenlaenge(int breite) { return (zahl(breite) + 7) / 8; }

std::vector<std::uint8_t> Bitbild::png() const {
  Bytes kopf;
  anhaengen32(kopf, static_cast<std::uint32_t>(Breite));
  anhaengen32(kopf, static_cast<std::uint32_t>(Hoehe));
  kopf.insert(kopf.end(), {1, 0, 0, 0, 0});  // 1 bit grey; deflate; adaptive filters; no interlace

  // PNG's grey has 1 for white: each row inverted, the rest of its last
  // byte kept clear.
  const std::size_t laenge = zeilenlaenge(Breite);
  const auto rest = static_cast<std::uint8_t>(0xFF << (8 - (Breite % 8 == 0 ? 8 : Breite % 8)));
  Bytes roh((1 + laenge) * zahl(Hoehe));
  const std::size_t zeilen = laenge > 0 ? std::min(zahl(Hoehe), Zeilen.size() / laenge) : 0;
  for (std::size_t y = 0; y < zeilen; ++y) {
    std::uint8_t* r = roh.data() + (1 + laenge) * y;
    *r++ = 0;  // filter: none
    const std::uint8_t* zeile = Zeilen.data() + laenge * y;
    for (std::size_t i = 0; i < laenge; ++i) r[i] = static_cast<std::uint8_t>(~zeile[i]);
    r[laenge - 1] &= rest;
  }

  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  chunk(png, "IHDR", kopf);
  chunk(png, "IDAT", zlibStrom(roh));
  chunk(png, "IEND", {});
  return png;
}

std::vector<std::uint8_t> Bitbild::pbm() const {
  const std::string kopf = "P4\n" + std::to_string(Breite) + " " + std::to_string(Hoehe) + "\n";
  Bytes pbm(kopf.begin(), kopf.end());
  pbm.insert(pbm.end(), Zeilen.begin(), Zeilen.end());
  return pbm;
}

bool Bitbild::speichern(const std::string& pfad, std::string* grund) const {
  const Speicherwache wache;
  std::string warum;
  if (Breite <= 0 || Hoehe <= 0 || Zeilen.size() != zeilenlaenge(Breite) * zahl(Hoehe))
    warum = "das Bild hat keine gueltige Groesse";
  else if (!pfad.empty() && !Bilddatei::unterstuetzt(pfad))  // an empty name is refused below, as no name
    warum = Bilddatei::NurPngUndPbm;
  else
    warum = plattform::dateiErsetzen(pfad, Bilddatei::istPbm(pfad) ? pbm() : png());
  if (grund) *grund = warum;
  return warum.empty();
}

}  // namespace zeichenpult
