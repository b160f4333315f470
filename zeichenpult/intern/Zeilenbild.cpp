#include "zeichenpult/intern/Zeilenbild.h"

#include <algorithm>
#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <vector>

namespace zeichenpult {
namespace {

constexpr std::size_t spalten = static_cast<std::size_t>(Breite);
constexpr std::size_t reihen = static_cast<std::size_t>(Hoehe);

// Where the next cell of the other colour lies in a row, from column `ab`
// on; `grenze` when none does before it.
std::size_t wechsel(const Zeilenbild::Zeile& zeile, std::size_t ab, bool schwarz, std::size_t grenze) {
  const std::uint64_t umkehr = schwarz ? ~std::uint64_t{0} : 0;
  std::size_t wort = ab / 64;
  std::uint64_t bits = (zeile[wort] ^ umkehr) & (~std::uint64_t{0} << (ab % 64));
  while (bits == 0) {
    if (++wort == zeile.size()) return grenze;
    bits = zeile[wort] ^ umkehr;
  }
  return std::min(wort * 64 + static_cast<std::size_t>(std::countr_zero(bits)), grenze);
}

bool zelle(const Zeilenbild::Zeile& zeile, std::size_t x) { return (zeile[x / 64] >> (x % 64)) & 1; }

// A board row with its frame columns 0 and 399, which are black in every row.
Zeilenbild::Zeile mitRand(const Zeilenbild::Zeile& zeile) {
  Zeilenbild::Zeile mit = zeile;
  mit[0] |= 1;
  mit[(spalten - 1) / 64] |= std::uint64_t{1} << ((spalten - 1) % 64);
  return mit;
}

// A run of one colour is a copy from a row of that colour, as wide as the
// part drawn: the library's block copy is faster than a loop of stores.
template <class Pixel>
void fuellen(Pixel* zeile, int x0, int von, int bis, const Pixel* farbe) {
  if (von < bis) std::memcpy(zeile + (von - x0), farbe, static_cast<std::size_t>(bis - von) * sizeof(Pixel));
}

// Four pixels for each four cells, indexed by the cells' bits.
template <class Pixel>
using Vierer = std::array<std::array<Pixel, 4>, 16>;

template <class Pixel>
Vierer<Pixel> vierer(Pixel schwarz, Pixel weiss) {
  Vierer<Pixel> v{};
  for (unsigned bits = 0; bits < 16; ++bits)
    for (unsigned i = 0; i < 4; ++i) v[bits][i] = (bits >> i) & 1 ? schwarz : weiss;
  return v;
}

// Board columns x0 .. x1 - 1 of a row where device column and board column
// are one (zoom 1): four cells' pixels at a time from the table, with no
// branch on the colours, however often they change (a line of text).
template <class Pixel>
void einsZuEins(Pixel* ziel, const Zeilenbild::Zeile& zeile, int x0, int x1, const Vierer<Pixel>& vier) {
  int x = x0;
  const auto einzeln = [&](int bis) {
    for (; x < bis; ++x) ziel[x - x0] = vier[zelle(zeile, static_cast<std::size_t>(x))][0];
  };
  einzeln(std::min((x0 + 3) / 4 * 4, x1));
  for (; x + 4 <= x1; x += 4) {
    const auto bits = (zeile[static_cast<std::size_t>(x) / 64] >> (x % 64)) & 0xF;
    std::memcpy(ziel + (x - x0), vier[bits].data(), sizeof vier[bits]);
  }
  einzeln(x1);
}

// Device columns x0 .. x1 - 1 of a device row that shows board row `zeile`
// (frame columns included). Where each board column is shown (zoom 1 and
// more) a run of cells of one colour is one fill; else each stretch of
// device columns looks its cell up.
template <class Pixel>
void brettzeile(Pixel* ziel, const Abbildung& karte, const Zeilenbild::Zeile& zeile, int x0, int x1,
                const Pixel* schwarz, const Pixel* weiss, const Vierer<Pixel>& vier) {
  const std::vector<int>& anfang = karte.Spaltenanfaenge();
  if (anfang.empty()) {
    for (const Abbildung::Strecke& s : karte.Spalten()) {
      if (s.ende <= x0) continue;
      if (s.anfang >= x1) break;
      const bool dunkel =
          s.brett == Abbildung::rand || (s.brett >= 0 && zelle(zeile, static_cast<std::size_t>(s.brett)));
      fuellen(ziel, x0, std::max(s.anfang, x0), std::min(s.ende, x1), dunkel ? schwarz : weiss);
    }
    return;
  }
  const std::size_t sichtbar = anfang.size() - 1;
  const int brettende = anfang[sichtbar];
  if (brettende == static_cast<int>(sichtbar)) {  // each board column one device column
    einsZuEins(ziel, zeile, x0, std::min(x1, brettende), vier);
  } else if (x0 < brettende) {
    // The board column at x0: the last whose first device column is <= x0.
    std::size_t x =
        static_cast<std::size_t>(std::upper_bound(anfang.begin(), anfang.end() - 1, x0) - anfang.begin()) - 1;
    bool dunkel = zelle(zeile, x);
    while (x < sichtbar) {
      const std::size_t naechste = wechsel(zeile, x + 1, dunkel, sichtbar);
      const int bis = std::min(anfang[naechste], x1);
      fuellen(ziel, x0, std::max(anfang[x], x0), bis, dunkel ? schwarz : weiss);
      if (bis >= x1) return;
      x = naechste;
      dunkel = !dunkel;
    }
  }
  fuellen(ziel, x0, std::max(brettende, x0), x1, weiss);
}

// Rows y .. y + N - 1 of columns x .. x + 7 (N <= 8): the cells are bytes of
// 0 or 1, so column c's cells shifted by c leave in byte r the eight
// columns' bits of row y + r. N is a constant, so each load is one move.
template <std::size_t N>
std::uint64_t block(const Matrix& bild, std::size_t x, std::size_t y) {
  std::uint64_t bits = 0;
  for (std::size_t c = 0; c < 8; ++c) {
    std::uint64_t zellen = 0;
    std::memcpy(&zellen, &bild.Punkte[x + c][y], N);
    bits |= zellen << c;
  }
  return bits;
}

template <std::size_t N>
void blockSetzen(Zeilenbild::Zeile* zeilen, std::uint64_t bits, std::size_t x) {
  const unsigned verschiebung = static_cast<unsigned>(x % 64);
  for (std::size_t r = 0; r < N; ++r) zeilen[r][x / 64] |= ((bits >> (8 * r)) & 0xFF) << verschiebung;
}

}  // namespace

// Eight columns of eight rows at a time. Blocks without a black cell, most
// of a chart, cost the loads and one test.
// The bytes of a block are read in the machine's order.
static_assert(std::endian::native == std::endian::little);

Zeilenbild::Zeilenbild(const Matrix& bild) {
  constexpr std::size_t rest = reihen % 8;
  for (std::size_t x = 0; x < spalten; x += 8) {
    std::size_t y = 0;
#ifdef __SSE2__
    // Sixteen rows at a time where the machine has 16-byte vectors.
    for (; y + 16 <= reihen; y += 16) {
      __m128i bits = _mm_setzero_si128();
      for (int c = 0; c < 8; ++c)
        bits = _mm_or_si128(bits, _mm_slli_epi64(_mm_loadu_si128(reinterpret_cast<const __m128i*>(
                                                     &bild.Punkte[x + static_cast<std::size_t>(c)][y])),
                                                 c));
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(bits, _mm_setzero_si128())) == 0xFFFF) continue;
      blockSetzen<8>(&zeilen[y], static_cast<std::uint64_t>(_mm_cvtsi128_si64(bits)), x);
      blockSetzen<8>(&zeilen[y + 8], static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(bits, bits))), x);
    }
#endif
    for (; y + 8 <= reihen; y += 8)
      if (const std::uint64_t bits = block<8>(bild, x, y)) blockSetzen<8>(&zeilen[y], bits, x);
    if constexpr (rest != 0)
      if (const std::uint64_t bits = block<rest>(bild, x, y)) blockSetzen<rest>(&zeilen[y], bits, x);
  }
}

Bereich Zeilenbild::unterschied(const Zeilenbild& anderes) const {
  Zeile spaltenAnders{};
  int erste = -1, letzte = -1;
  for (std::size_t y = 0; y < reihen; ++y) {
    std::uint64_t anders = 0;
    for (std::size_t w = 0; w < woerter; ++w) {
      const std::uint64_t d = zeilen[y][w] ^ anderes.zeilen[y][w];
      spaltenAnders[w] |= d;
      anders |= d;
    }
    if (anders == 0) continue;
    if (erste < 0) erste = static_cast<int>(y);
    letzte = static_cast<int>(y);
  }
  if (erste < 0) return {};
  std::size_t links = 0, rechts = woerter - 1;
  while (spaltenAnders[links] == 0) ++links;
  while (spaltenAnders[rechts] == 0) --rechts;
  return {static_cast<int>(links * 64) + std::countr_zero(spaltenAnders[links]), erste,
          static_cast<int>(rechts * 64) + 64 - std::countl_zero(spaltenAnders[rechts]), letzte + 1};
}

template <class Pixel>
void Zeilenbild::zeichne(Pixel* ziel, std::ptrdiff_t zeilenabstand, const Abbildung& karte, Bereich bereich,
                         Pixel schwarz, Pixel weiss) const {
  const Bereich b{std::max(bereich.x0, 0), std::max(bereich.y0, 0), std::min(bereich.x1, karte.GetBreite()),
                  std::min(bereich.y1, karte.GetHoehe())};
  if (b.leer()) return;
  ziel = reinterpret_cast<Pixel*>(reinterpret_cast<std::uint8_t*>(ziel) + (b.y0 - bereich.y0) * zeilenabstand) +
         (b.x0 - bereich.x0);
  const auto zeileBei = [&](int yy) {
    return reinterpret_cast<Pixel*>(reinterpret_cast<std::uint8_t*>(ziel) + (yy - b.y0) * zeilenabstand);
  };
  const std::size_t breite = static_cast<std::size_t>(b.x1 - b.x0);
  const std::vector<Pixel> schwarze(breite, schwarz), weisse(breite, weiss);
  const Vierer<Pixel> vier = vierer(schwarz, weiss);
  // Beyond the board's last column every board row is white. Where white's
  // bytes are all alike (RGB32's 0xFFFFFFFF, grey's 255) it is written as a
  // memset, which writes past the caches without first reading each line.
  const std::size_t innen = static_cast<std::size_t>(std::clamp(karte.Brettende() - b.x0, 0, static_cast<int>(breite)));
  std::uint8_t weissesByte;
  std::memcpy(&weissesByte, &weiss, 1);
  const bool weissGleich = [&] {
    Pixel probe;
    std::memset(&probe, weissesByte, sizeof probe);
    return probe == weiss;
  }();
  const auto weissFuellen = [&](Pixel* p, std::size_t n) {
    if (weissGleich)
      std::memset(p, weissesByte, n * sizeof(Pixel));
    else
      std::memcpy(p, weisse.data(), n * sizeof(Pixel));
  };
  // A device row beyond the board's last row: white but for the frame columns.
  // Written from left to right: a pixel written twice would cost more.
  std::vector<Abbildung::Strecke> randspalten;
  for (const Abbildung::Strecke& s : karte.Spalten())
    if (s.brett == Abbildung::rand && s.ende > b.x0 && s.anfang < b.x1) randspalten.push_back(s);
  const auto daneben = [&](Pixel* zeile) {
    int weissAb = b.x0;
    for (const Abbildung::Strecke& s : randspalten) {
      const int von = std::max(s.anfang, b.x0);
      weissFuellen(zeile + (weissAb - b.x0), static_cast<std::size_t>(von - weissAb));
      weissAb = std::min(s.ende, b.x1);
      fuellen(zeile, b.x0, von, weissAb, schwarze.data());
    }
    weissFuellen(zeile + (weissAb - b.x0), static_cast<std::size_t>(b.x1 - weissAb));
  };
  // The device row drawn last and what it shows: a board row (its cells),
  // a frame row or a row beyond the board. A row that shows the same again
  // copies the part within the board's columns from it.
  const Pixel* vorige = nullptr;
  std::int32_t vorigeArt = 0;
  const Zeile* vorigeZellen = nullptr;
  const auto zeigen = [&](Pixel* zeile, std::int32_t art, const Zeile* zellen) {
    const bool gleich = vorige && art == vorigeArt && (art != 0 || *zellen == *vorigeZellen);
    if (art == Abbildung::daneben) {
      daneben(zeile);
    } else if (art == Abbildung::rand) {
      std::memcpy(zeile, schwarze.data(), breite * sizeof(Pixel));
    } else {
      if (gleich)
        std::memcpy(zeile, vorige, innen * sizeof(Pixel));
      else
        brettzeile(zeile, karte, mitRand(*zellen), b.x0, b.x0 + static_cast<int>(innen), schwarze.data(), weisse.data(),
                   vier);
      weissFuellen(zeile + innen, breite - innen);
    }
    vorige = zeile;
    vorigeArt = art;
    vorigeZellen = zellen;
  };
  for (const Abbildung::Strecke& s : karte.Zeilen()) {
    if (s.ende <= b.y0) continue;
    if (s.anfang >= b.y1) break;
    const std::int32_t art = s.brett >= 0 ? 0 : s.brett;
    const Zeile* zellen = s.brett >= 0 ? &zeilen[static_cast<std::size_t>(s.brett)] : nullptr;
    for (int yy = std::max(s.anfang, b.y0), bis = std::min(s.ende, b.y1); yy < bis; ++yy)
      zeigen(zeileBei(yy), art, zellen);
  }
}

template void Zeilenbild::zeichne<std::uint8_t>(std::uint8_t*, std::ptrdiff_t, const Abbildung&, Bereich, std::uint8_t,
                                                std::uint8_t) const;
template void Zeilenbild::zeichne<std::uint32_t>(std::uint32_t*, std::ptrdiff_t, const Abbildung&, Bereich,
                                                 std::uint32_t, std::uint32_t) const;

}  // namespace zeichenpult
