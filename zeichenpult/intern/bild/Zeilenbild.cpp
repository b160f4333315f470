#include "zeichenpult/intern/bild/Zeilenbild.h"

#include "zeichenpult/intern/bild/Vektorzeile.h"
#include "zeichenpult/intern/bild/Zeilenbits.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>
#include <vector>

namespace zeichenpult {
namespace {

constexpr std::size_t spalten = static_cast<std::size_t>(Breite);
constexpr std::size_t reihen = static_cast<std::size_t>(Hoehe);

// A row's words are read as bytes, eight columns each, lowest column first.
static_assert(std::endian::native == std::endian::little);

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

// n pixels of one colour, `reihe` a row of that colour at least n wide: a
// copy from it, the library's block copy being faster than a loop of
// stores; the window's four-byte pixels with AVX-512's masked stores, which
// read nothing.
template <class Pixel>
void einfarbig(Pixel* ziel, const Pixel* reihe, std::size_t n, bool masken) {
  if constexpr (std::is_same_v<Pixel, std::uint32_t>) {
    if (masken) {
      Vektorzeile::fuellen(ziel, *reihe, n);
      return;
    }
  }
  std::memcpy(ziel, reihe, n * sizeof(Pixel));
}

// A run of one colour, device columns von .. bis - 1 of a row that begins
// at column x0.
template <class Pixel>
void fuellen(Pixel* zeile, int x0, int von, int bis, const Pixel* farbe, bool masken) {
  if (von < bis) einfarbig(zeile + (von - x0), farbe, static_cast<std::size_t>(bis - von), masken);
}

// `zeilen` device rows from `ziel` on, `zeilenabstand` bytes apart, as
// copies of n pixels of `quelle`: the window's four-byte pixels with the
// vector rows' copy.
void zeilenkopien(std::uint8_t* ziel, std::ptrdiff_t zeilenabstand, const std::uint8_t* quelle, std::size_t n,
                  std::size_t zeilen, bool) {
  for (std::size_t i = 0; i < zeilen; ++i, ziel += zeilenabstand) std::memcpy(ziel, quelle, n);
}
void zeilenkopien(std::uint32_t* ziel, std::ptrdiff_t zeilenabstand, const std::uint32_t* quelle, std::size_t n,
                  std::size_t zeilen, bool masken) {
  Vektorzeile::vervielfaeltigen(ziel, zeilenabstand, quelle, n, zeilen, masken);
}

bool gleicheZellen(const Zeilenbild::Zeile& a, const Zeilenbild::Zeile& b) {
  std::uint64_t anders = 0;
  for (std::size_t w = 0; w < a.size(); ++w) anders |= a[w] ^ b[w];
  return anders == 0;
}

// Eight pixels for each eight cells, indexed by the cells' bits.
template <class Pixel>
using Achter = std::array<std::array<Pixel, 8>, 256>;

// What the rows of two colours are drawn from: the table, and a row of each
// colour as wide as the widest part drawn so far, the sources of runs of one
// colour. Made once for each thread and pair of colours (a window's paints
// all use the same) and widened as needed.
template <class Pixel>
struct Farben {
  Pixel schwarz{}, weiss{};
  Achter<Pixel> acht{};
  std::vector<Pixel> schwarze, weisse;
};

template <class Pixel>
const Farben<Pixel>& farben(Pixel schwarz, Pixel weiss, std::size_t breite) {
  thread_local struct {
    bool gemacht = false;
    Farben<Pixel> f;
  } letzte;
  Farben<Pixel>& f = letzte.f;
  if (!letzte.gemacht || f.schwarz != schwarz || f.weiss != weiss) {
    for (unsigned bits = 0; bits < 256; ++bits)
      for (unsigned i = 0; i < 8; ++i) f.acht[bits][i] = (bits >> i) & 1 ? schwarz : weiss;
    f.schwarz = schwarz;
    f.weiss = weiss;
    f.schwarze.assign(breite, schwarz);
    f.weisse.assign(breite, weiss);
    letzte.gemacht = true;
  } else if (f.schwarze.size() < breite) {
    f.schwarze.resize(breite, schwarz);
    f.weisse.resize(breite, weiss);
  }
  return f;
}

static_assert((spalten - 1) / 8 + 4 <= sizeof(Zeilenbild::Zeile));  // what Vektorzeile::zellen reads

// Board columns x0 .. x1 - 1 of a row where device column and board column
// are one (zoom 1): eight cells' pixels at a time from the table, one byte
// of the row its index, with no branch on the colours, however often they
// change (a line of text); with AVX-512 sixteen at a time, the cells' bits
// a mask that picks each pixel's colour.

template <class Pixel>
void einsZuEins(Pixel* ziel, const Zeilenbild::Zeile& zeile, int x0, int x1, const Achter<Pixel>& acht, bool masken) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(zeile.data());
  if constexpr (std::is_same_v<Pixel, std::uint32_t>) {
    if (masken) {
      Vektorzeile::zellen(ziel, bytes, x0, x1, acht[1][0], acht[0][0]);
      return;
    }
  }
  int x = x0;
  const auto einzeln = [&](int bis) {
    for (; x < bis; ++x) ziel[x - x0] = acht[zelle(zeile, static_cast<std::size_t>(x))][0];
  };
  einzeln(std::min((x0 + 7) / 8 * 8, x1));
  if (x + 8 <= x1) {
    const std::uint8_t* von = bytes + x / 8;
    const std::uint8_t* bis = bytes + x1 / 8;
    for (Pixel* p = ziel + (x - x0); von < bis; ++von, p += 8) std::memcpy(p, acht[*von].data(), sizeof acht[0]);
    x = x1 / 8 * 8;
  }
  einzeln(x1);
}

// Device columns x0 .. x1 - 1 of a device row that shows board row `zeile`
// (frame columns included). Where each board column is shown (zoom 1 and
// more) a run of cells of one colour is one fill; else each stretch of
// device columns looks its cell up.
template <class Pixel>
void brettzeile(Pixel* ziel, const Abbildung& karte, const Zeilenbild::Zeile& zeile, int x0, int x1,
                const Pixel* schwarz, const Pixel* weiss, const Achter<Pixel>& acht, bool masken) {
  const std::vector<int>& anfang = karte.Spaltenanfaenge();
  if (anfang.empty()) {
    for (const Abbildung::Strecke& s : karte.Spalten()) {
      if (s.ende <= x0) continue;
      if (s.anfang >= x1) break;
      const bool dunkel =
          s.brett == Abbildung::rand || (s.brett >= 0 && zelle(zeile, static_cast<std::size_t>(s.brett)));
      fuellen(ziel, x0, std::max(s.anfang, x0), std::min(s.ende, x1), dunkel ? schwarz : weiss, masken);
    }
    return;
  }
  const std::size_t sichtbar = anfang.size() - 1;
  const int brettende = anfang[sichtbar];
  if (brettende == static_cast<int>(sichtbar)) {  // each board column one device column
    einsZuEins(ziel, zeile, x0, std::min(x1, brettende), acht, masken);
  } else if (x0 < brettende) {
    // The board column at x0: the last whose first device column is <= x0.
    std::size_t x =
        static_cast<std::size_t>(std::upper_bound(anfang.begin(), anfang.end() - 1, x0) - anfang.begin()) - 1;
    bool dunkel = zelle(zeile, x);
    while (x < sichtbar) {
      const std::size_t naechste = wechsel(zeile, x + 1, dunkel, sichtbar);
      const int bis = std::min(anfang[naechste], x1);
      fuellen(ziel, x0, std::max(anfang[x], x0), bis, dunkel ? schwarz : weiss, masken);
      if (bis >= x1) return;
      x = naechste;
      dunkel = !dunkel;
    }
  }
  fuellen(ziel, x0, std::max(brettende, x0), x1, weiss, masken);
}

}  // namespace

// Every word is written once: no cell is left to an earlier value.
Zeilenbild::Zeilenbild(const Matrix& bild) {
  zeilenbits(bild, zeilen.data());
  gleichOben[0] = false;
  for (std::size_t y = 1; y < reihen; ++y) gleichOben[y] = gleicheZellen(zeilen[y], zeilen[y - 1]);
}

void Zeilenbild::folgen(const Matrix& bild, const Zeilenbild& vorher, Bereich anders, Bereich aenderung) {
  const Bereich ganz{0, 0, static_cast<int>(spalten), static_cast<int>(reihen)};
  if (anders = anders.geschnitten(ganz); !anders.leer()) {
    const auto y0 = static_cast<std::size_t>(anders.y0), y1 = static_cast<std::size_t>(anders.y1);
    std::copy(vorher.zeilen.begin() + y0, vorher.zeilen.begin() + y1, zeilen.begin() + y0);
    std::copy(vorher.gleichOben.begin() + y0, vorher.gleichOben.begin() + std::min(y1 + 1, reihen),
              gleichOben.begin() + y0);
  }
  if (aenderung = aenderung.geschnitten(ganz); aenderung.leer()) return;
  zeilenbits(bild, zeilen.data(), aenderung);
  const std::size_t bis = std::min(static_cast<std::size_t>(aenderung.y1) + 1, reihen);
  for (std::size_t y = static_cast<std::size_t>(std::max(aenderung.y0, 1)); y < bis; ++y)
    gleichOben[y] = gleicheZellen(zeilen[y], zeilen[y - 1]);
}

Bereich Zeilenbild::unterschied(const Zeilenbild& anderes) const { return unterschied(anderes, 0, reihen); }

Bereich Zeilenbild::unterschied(const Zeilenbild& anderes, std::size_t von, std::size_t bis) const {
  Zeile spaltenAnders{};
  int erste = -1, letzte = -1;
  for (std::size_t y = von; y < std::min(bis, reihen); ++y) {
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
  const Farben<Pixel>& f = farben(schwarz, weiss, breite);
  const std::vector<Pixel>&schwarze = f.schwarze, &weisse = f.weisse;
  const Achter<Pixel>& acht = f.acht;
  // Beyond the board's last column every board row is white. Where white's
  // bytes are all alike (RGB32's 0xFFFFFFFF, grey's 255) it is written as a
  // memset, which writes past the caches without first reading each line,
  // unless AVX-512's stores are at hand.
  const std::size_t innen = static_cast<std::size_t>(std::clamp(karte.Brettende() - b.x0, 0, static_cast<int>(breite)));
  std::uint8_t weissesByte;
  std::memcpy(&weissesByte, &weiss, 1);
  const bool weissGleich = [&] {
    Pixel probe;
    std::memset(&probe, weissesByte, sizeof probe);
    return probe == weiss;
  }();
  // The path for the frame's size, once for all its rows.
  const bool mitMasken = std::is_same_v<Pixel, std::uint32_t> &&
                         Vektorzeile::mitMasken(breite * static_cast<std::size_t>(b.y1 - b.y0) * sizeof(Pixel));
  const auto weissFuellen = [&](Pixel* p, std::size_t n) {
    if (weissGleich && !mitMasken)
      std::memset(p, weissesByte, n * sizeof(Pixel));
    else
      einfarbig(p, weisse.data(), n, mitMasken);
  };
  // A device row beyond the board's last row: white but for the frame columns.
  // Written from left to right: a pixel written twice would cost more.
  const auto daneben = [&](Pixel* zeile) {
    int weissAb = b.x0;
    for (const Abbildung::Strecke& s : karte.Randspalten()) {
      if (s.ende <= b.x0 || s.anfang >= b.x1) continue;
      const int von = std::max(s.anfang, b.x0);
      weissFuellen(zeile + (weissAb - b.x0), static_cast<std::size_t>(von - weissAb));
      weissAb = std::min(s.ende, b.x1);
      fuellen(zeile, b.x0, von, weissAb, schwarze.data(), mitMasken);
    }
    weissFuellen(zeile + (weissAb - b.x0), static_cast<std::size_t>(b.x1 - weissAb));
  };
  // The device row drawn last and what it shows: a board row (its cells),
  // a frame row or a row beyond the board. A row that shows the same cells
  // again copies the part within the board's columns from it.
  const Pixel* vorige = nullptr;
  const Zeile* vorigeZellen = nullptr;
  const int innenEnde = b.x0 + static_cast<int>(innen);
  // Where device and board columns are one, a row's cells are drawn as they
  // are and the frame columns' two pixels put on top, without a copy of the
  // row that holds them.
  const bool einsZuEinsZeilen = karte.Spaltenanfaenge().size() == spalten + 1 && karte.Brettende() == Breite;
  const auto randpixel = [&](Pixel* zeile, int x) {
    if (x >= b.x0 && x < innenEnde) zeile[x - b.x0] = schwarz;
  };
  // Mostly the next board row, whose likeness the constructor found.
  const auto wieDie = [&](const Zeile* zellen, const Zeile* andere) {
    if (zellen == andere) return true;
    if (zellen == andere + 1) return wieVorige(static_cast<std::size_t>(zellen - zeilen.data()));
    return gleicheZellen(*zellen, *andere);
  };
  // A device row that shows a board row's cells anew.
  const auto zeichneZellen = [&](Pixel* zeile, const Zeile& zellen) {
    if (einsZuEinsZeilen) {
      einsZuEins(zeile, zellen, b.x0, innenEnde, acht, mitMasken);
      randpixel(zeile, 0);
      randpixel(zeile, static_cast<int>(spalten) - 1);
    } else {
      brettzeile(zeile, karte, mitRand(zellen), b.x0, innenEnde, schwarze.data(), weisse.data(), acht, mitMasken);
    }
    if (innen < breite) weissFuellen(zeile + innen, breite - innen);
  };
  // The device rows that show the cells drawn last wait for the next row
  // that does not, and are then copied from it together.
  int laufAnfang = 0;
  int laufZeilen = 0;
  // Where the rows lie back to back, the rows that repeat one are one
  // stretch of bytes, a copy of the row above it over and over, which the
  // processor's string copy writes without reading each line first; for
  // the frames that stay in the caches AVX-512's row copies from the row
  // drawn are faster (the stretch reads the row just stored).
  const bool amStueck = !mitMasken && breite * sizeof(Pixel) == static_cast<std::size_t>(zeilenabstand);
  const auto wiederholen = [&](int von, int zeilen) {
    Vektorzeile::fortsetzen(reinterpret_cast<std::uint8_t*>(zeileBei(von)), breite * sizeof(Pixel),
                            static_cast<std::size_t>(zeilen) * breite * sizeof(Pixel));
  };
  const auto laufEnde = [&] {
    if (laufZeilen == 0) return;
    if (amStueck) {  // the run follows the row it repeats
      wiederholen(laufAnfang, laufZeilen);
    } else if (innen == breite) {
      zeilenkopien(zeileBei(laufAnfang), zeilenabstand, vorige, innen, static_cast<std::size_t>(laufZeilen), mitMasken);
    } else {  // row by row, each written from left to right
      for (int yy = laufAnfang; yy < laufAnfang + laufZeilen; ++yy) {
        zeilenkopien(zeileBei(yy), zeilenabstand, vorige, innen, 1, mitMasken);
        weissFuellen(zeileBei(yy) + innen, breite - innen);
      }
    }
    laufZeilen = 0;
  };
  for (const Abbildung::Strecke& s : karte.Zeilen()) {
    if (s.ende <= b.y0) continue;
    if (s.anfang >= b.y1) break;
    int yy = std::max(s.anfang, b.y0);
    const int bis = std::min(s.ende, b.y1);
    if (s.brett < 0) {  // a frame row or one beyond the board
      laufEnde();
      for (; yy < bis; ++yy) {
        Pixel* zeile = zeileBei(yy);
        if (s.brett == Abbildung::daneben)
          daneben(zeile);
        else
          std::memcpy(zeile, schwarze.data(), breite * sizeof(Pixel));
        if (yy + 1 < bis) {  // the rows after it are the same
          if (amStueck)
            wiederholen(yy + 1, bis - yy - 1);
          else
            zeilenkopien(zeileBei(yy + 1), zeilenabstand, zeile, breite, static_cast<std::size_t>(bis - yy - 1),
                         mitMasken);
          break;
        }
      }
      vorigeZellen = nullptr;
      continue;
    }
    const Zeile* zellen = &zeilen[static_cast<std::size_t>(s.brett)];
    if (!vorigeZellen || !wieDie(zellen, vorigeZellen)) {
      laufEnde();
      vorige = zeileBei(yy);
      zeichneZellen(zeileBei(yy), *zellen);
      ++yy;
    }
    vorigeZellen = zellen;
    if (laufZeilen == 0) laufAnfang = yy;
    laufZeilen += bis - yy;
  }
  laufEnde();
}

template void Zeilenbild::zeichne<std::uint8_t>(std::uint8_t*, std::ptrdiff_t, const Abbildung&, Bereich, std::uint8_t,
                                                std::uint8_t) const;
template void Zeilenbild::zeichne<std::uint32_t>(std::uint32_t*, std::ptrdiff_t, const Abbildung&, Bereich,
                                                 std::uint32_t, std::uint32_t) const;

}  // namespace zeichenpult
