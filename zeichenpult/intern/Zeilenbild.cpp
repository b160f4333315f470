#include "zeichenpult/intern/Zeilenbild.h"

#include <algorithm>
#include <bit>
#include <cstring>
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

// Device columns x0 .. x1 - 1 of a device row that shows board row `zeile`
// (frame columns included). Where each board column is shown (zoom 1 and
// more) a run of cells of one colour is one fill; else each stretch of
// device columns looks its cell up.
template <class Pixel>
void brettzeile(Pixel* ziel, const Abbildung& karte, const Zeilenbild::Zeile& zeile, int x0, int x1,
                const Pixel* schwarz, const Pixel* weiss) {
  const std::vector<int>& anfang = karte.Spaltenanfaenge();
  if (anfang.empty()) {
    for (const Abbildung::Strecke& s : karte.Spalten()) {
      if (s.ende <= x0) continue;
      if (s.anfang >= x1) break;
      const bool dunkel = s.brett == Abbildung::rand || (s.brett >= 0 && zelle(zeile, static_cast<std::size_t>(s.brett)));
      fuellen(ziel, x0, std::max(s.anfang, x0), std::min(s.ende, x1), dunkel ? schwarz : weiss);
    }
    return;
  }
  const std::size_t sichtbar = anfang.size() - 1;
  const int brettende = anfang[sichtbar];
  if (x0 < brettende) {
    // The board column at x0: the last whose first device column is <= x0.
    std::size_t x = static_cast<std::size_t>(std::upper_bound(anfang.begin(), anfang.end() - 1, x0) - anfang.begin()) - 1;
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

// A device row beyond the board's last row: white but for the frame columns.
template <class Pixel>
void daneben(Pixel* ziel, const Abbildung& karte, int x0, int x1, const Pixel* schwarz, const Pixel* weiss) {
  for (const Abbildung::Strecke& s : karte.Spalten()) {
    if (s.ende <= x0) continue;
    if (s.anfang >= x1) break;
    fuellen(ziel, x0, std::max(s.anfang, x0), std::min(s.ende, x1), s.brett == Abbildung::rand ? schwarz : weiss);
  }
}

// Cells y .. y + anzahl - 1 of a column as the bytes of a word; a whole
// eight is one load.
std::uint64_t acht(const std::array<bool, Hoehe>& spalte, std::size_t y, std::size_t anzahl) {
  std::uint64_t zellen = 0;
  if (anzahl == 8)
    std::memcpy(&zellen, &spalte[y], 8);
  else
    std::memcpy(&zellen, &spalte[y], anzahl);
  return zellen;
}

}  // namespace

// Eight columns of eight cells at a time: the cells are bytes of 0 or 1, so
// column c's eight cells shifted by c leave in byte r the eight columns' bits
// of row r. Blocks without a black cell, most of a chart, cost one test.
// The bytes of a block are read in the machine's order.
static_assert(std::endian::native == std::endian::little);

Zeilenbild::Zeilenbild(const Matrix& bild) {
  for (std::size_t x = 0; x < spalten; x += 8) {
    const unsigned verschiebung = static_cast<unsigned>(x % 64);
    for (std::size_t y = 0; y < reihen; y += 8) {
      const std::size_t anzahl = std::min<std::size_t>(8, reihen - y);
      std::uint64_t block = 0;
      for (std::size_t c = 0; c < 8; ++c) block |= acht(bild.Punkte[x + c], y, anzahl) << c;
      if (block == 0) continue;
      for (std::size_t r = 0; r < anzahl; ++r) zeilen[y + r][x / 64] |= ((block >> (8 * r)) & 0xFF) << verschiebung;
    }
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
  ziel = reinterpret_cast<Pixel*>(reinterpret_cast<std::uint8_t*>(ziel) +
                                  (b.y0 - bereich.y0) * zeilenabstand) + (b.x0 - bereich.x0);
  const auto zeileBei = [&](int yy) {
    return reinterpret_cast<Pixel*>(reinterpret_cast<std::uint8_t*>(ziel) + (yy - b.y0) * zeilenabstand);
  };
  const std::size_t breite = static_cast<std::size_t>(b.x1 - b.x0);
  const std::vector<Pixel> schwarze(breite, schwarz), weisse(breite, weiss);
  // The device row drawn last and what it shows: a board row (its cells),
  // a frame row or a row beyond the board.
  const Pixel* vorige = nullptr;
  std::int32_t vorigeArt = 0;
  const Zeile* vorigeZellen = nullptr;
  for (const Abbildung::Strecke& s : karte.Zeilen()) {
    if (s.ende <= b.y0) continue;
    if (s.anfang >= b.y1) break;
    const int von = std::max(s.anfang, b.y0), bis = std::min(s.ende, b.y1);
    Pixel* erste = zeileBei(von);
    const std::int32_t art = s.brett >= 0 ? 0 : s.brett;
    const Zeile* zellen = s.brett >= 0 ? &zeilen[static_cast<std::size_t>(s.brett)] : nullptr;
    const bool gleich = vorige && art == vorigeArt && (art != 0 || *zellen == *vorigeZellen);
    if (gleich) {
      std::memcpy(erste, vorige, breite * sizeof(Pixel));
    } else if (art == 0) {
      brettzeile(erste, karte, mitRand(*zellen), b.x0, b.x1, schwarze.data(), weisse.data());
    } else if (art == Abbildung::rand) {
      std::memcpy(erste, schwarze.data(), breite * sizeof(Pixel));
    } else {
      daneben(erste, karte, b.x0, b.x1, schwarze.data(), weisse.data());
    }
    for (int yy = von + 1; yy < bis; ++yy) std::memcpy(zeileBei(yy), erste, breite * sizeof(Pixel));
    vorige = erste;
    vorigeArt = art;
    vorigeZellen = zellen;
  }
}

template void Zeilenbild::zeichne<std::uint8_t>(std::uint8_t*, std::ptrdiff_t, const Abbildung&, Bereich, std::uint8_t,
                                                 std::uint8_t) const;
template void Zeilenbild::zeichne<std::uint32_t>(std::uint32_t*, std::ptrdiff_t, const Abbildung&, Bereich,
                                                  std::uint32_t, std::uint32_t) const;

}  // namespace zeichenpult
