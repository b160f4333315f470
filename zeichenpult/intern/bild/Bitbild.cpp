#include "zeichenpult/intern/bild/Bitbild.h"

#include "zeichenpult/intern/bild/Bilddatei.h"
#include "zeichenpult/intern/bild/Speicherwache.h"
#include "zeichenpult/system/Zieldatei.h"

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

std::size_t zahl(int groesse) { return static_cast<std::size_t>(std::max(groesse, 0)); }

// zlib's stream of the picture's rows, each with filter 0 (none) and
// inverted, as PNG's grey has 1 for white, the rest of its last byte kept
// clear; the same rows give the same bytes. A board is mostly long runs of
// one byte and rows like the one above, which a fast level with a small
// window and hash table finds about as well as zlib's best level (a chart
// of a few bars shrinks from 25 kB to under 1 kB), where the best level
// searches its long chains for a millisecond or more; the small tables are
// little memory to set up and touch. The rows go in a few kB at a time.
Bytes idat(const Bitbild& bild) {
  constexpr int stufe = 3, fenster = 12, speicher = 3;  // a 4 kB window: some eighty rows of a board
  // zlib's state goes however the stream ends, a throw included.
  struct Strom {
    z_stream z{};
    ~Strom() { ::deflateEnd(&z); }
  } halter;
  z_stream& strom = halter.z;
  if (::deflateInit2(&strom, stufe, Z_DEFLATED, fenster, speicher, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
  Bytes z(1024);  // grows as needed
  strom.next_out = z.data();
  strom.avail_out = static_cast<uInt>(z.size());
  const auto schreiben = [&](const Bytes& daten, std::size_t n, int art) {
    strom.next_in = const_cast<Bytef*>(daten.data());
    strom.avail_in = static_cast<uInt>(n);
    for (;;) {
      const int ergebnis = ::deflate(&strom, art);
      if (ergebnis == Z_STREAM_END) return;
      if (strom.avail_out == 0) {
        const std::size_t fertig = z.size();
        z.resize(2 * fertig);
        strom.next_out = z.data() + fertig;
        strom.avail_out = static_cast<uInt>(z.size() - fertig);
      } else if (ergebnis != Z_OK) {
        throw std::bad_alloc();  // with room to write to, zlib fails only for want of memory
      } else if (strom.avail_in == 0 && art != Z_FINISH) {
        return;
      }
    }
  };

  const std::size_t laenge = Bitbild::zeilenlaenge(bild.Breite);
  const std::size_t hoehe = laenge > 0 ? std::min(zahl(bild.Hoehe), bild.Zeilen.size() / laenge) : 0;
  const auto rest = static_cast<std::uint8_t>(0xFF << (8 - (bild.Breite % 8 == 0 ? 8 : bild.Breite % 8)));
  const std::size_t proRunde = std::max<std::size_t>(1, 4096 / (1 + laenge));
  Bytes runde((1 + laenge) * proRunde);
  for (std::size_t y0 = 0; y0 < hoehe; y0 += proRunde) {
    std::uint8_t* r = runde.data();
    for (std::size_t y = y0; y < std::min(hoehe, y0 + proRunde); ++y) {
      *r++ = 0;  // filter: none
      const std::uint8_t* zeile = bild.Zeilen.data() + laenge * y;
      for (std::size_t i = 0; i < laenge; ++i) r[i] = static_cast<std::uint8_t>(~zeile[i]);
      r[laenge - 1] &= rest;
      r += laenge;
    }
    schreiben(runde, static_cast<std::size_t>(r - runde.data()), Z_NO_FLUSH);
  }
  schreiben(runde, 0, Z_FINISH);
  z.resize(strom.total_out);
  return z;
}

}  // namespace

std::size_t Bitbild::zeilenlaenge(int breite) { return (zahl(breite) + 7) / 8; }

std::vector<std::uint8_t> Bitbild::png() const {
  Bytes kopf;
  anhaengen32(kopf, static_cast<std::uint32_t>(Breite));
  anhaengen32(kopf, static_cast<std::uint32_t>(Hoehe));
  kopf.insert(kopf.end(), {1, 0, 0, 0, 0});  // 1 bit grey; deflate; adaptive filters; no interlace

  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  chunk(png, "IHDR", kopf);
  chunk(png, "IDAT", idat(*this));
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
