#include "zeichenpult/intern/bild/Zeilenbits.h"

#include "zeichenpult/intern/bild/Befehlssatz.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef ZEICHENPULT_X86_VEKTOREN
#include <immintrin.h>
#endif

namespace zeichenpult {
namespace {

constexpr std::size_t spalten = static_cast<std::size_t>(Breite);
constexpr std::size_t reihen = static_cast<std::size_t>(Hoehe);

// The row copy is made word by word: 64 columns of a number of rows at a
// time. The cells are bytes of 0 or 1, so the cells of eight neighbouring
// columns, each shifted by its place among them, add up to bytes that hold
// the eight columns' bits of one row each; the words of the rows are those
// bytes, eight groups of columns side by side.
static_assert(spalten % 8 == 0);

#ifdef __SSE2__
// N of a column's cells from row y on (N <= 16; fewer only at the last rows).
template <std::size_t N>
__m128i zellen16(const Matrix& bild, std::size_t x, std::size_t y) {
  const bool* zellen = &bild.Punkte[x][y];
  if constexpr (N == 16) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(zellen));
  } else if constexpr (N <= 4) {
    std::uint32_t teil = 0;
    std::memcpy(&teil, zellen, N);
    return _mm_cvtsi32_si128(static_cast<int>(teil));
  } else {
    std::uint64_t vorne = 0, hinten = 0;
    std::memcpy(&vorne, zellen, std::min<std::size_t>(N, 8));
    if constexpr (N > 8) std::memcpy(&hinten, zellen + 8, N - 8);
    return _mm_set_epi64x(static_cast<long long>(hinten), static_cast<long long>(vorne));
  }
}

// Word `wort` of rows y .. y + N - 1, its first `breite` columns (a multiple
// of 8) taken from the matrix, the others white: byte r of a group's vector
// is the group's bits of row y + r, and three rounds of interleaving turn
// the eight groups' vectors into the rows' words.
template <std::size_t breite, std::size_t N>
void woerter16(const Matrix& bild, std::size_t wort, std::size_t y, Zeilenbild::Zeile* zeilen) {
  __m128i gruppe[8];
#pragma GCC unroll 8
  for (std::size_t g = 0; g < 8; ++g) {
    gruppe[g] = _mm_setzero_si128();
    if (8 * g >= breite) continue;
    const std::size_t x = wort * 64 + 8 * g;
    __m128i bits = zellen16<N>(bild, x, y);
    bits = _mm_or_si128(bits, _mm_slli_epi64(zellen16<N>(bild, x + 1, y), 1));
    bits = _mm_or_si128(bits, _mm_slli_epi64(zellen16<N>(bild, x + 2, y), 2));
    bits = _mm_or_si128(bits, _mm_slli_epi64(zellen16<N>(bild, x + 3, y), 3));
    bits = _mm_or_si128(bits, _mm_slli_epi64(zellen16<N>(bild, x + 4, y), 4));
    bits = _mm_or_si128(bits, _mm_slli_epi64(zellen16<N>(bild, x + 5, y), 5));
    bits = _mm_or_si128(bits, _mm_slli_epi64(zellen16<N>(bild, x + 6, y), 6));
    gruppe[g] = _mm_or_si128(bits, _mm_slli_epi64(zellen16<N>(bild, x + 7, y), 7));
  }
  // Pairs of groups (rows 0-7, 8-15), then fours (rows 0-3, 4-7, ...), then
  // all eight: two rows a vector.
  __m128i paar[8], vier[8], acht[8];
  for (std::size_t i = 0; i < 4; ++i) {
    paar[2 * i] = _mm_unpacklo_epi8(gruppe[2 * i], gruppe[2 * i + 1]);
    paar[2 * i + 1] = _mm_unpackhi_epi8(gruppe[2 * i], gruppe[2 * i + 1]);
  }
  for (std::size_t i = 0; i < 2; ++i) {
    vier[4 * i] = _mm_unpacklo_epi16(paar[4 * i], paar[4 * i + 2]);          // rows 0-3
    vier[4 * i + 1] = _mm_unpackhi_epi16(paar[4 * i], paar[4 * i + 2]);      // rows 4-7
    vier[4 * i + 2] = _mm_unpacklo_epi16(paar[4 * i + 1], paar[4 * i + 3]);  // rows 8-11
    vier[4 * i + 3] = _mm_unpackhi_epi16(paar[4 * i + 1], paar[4 * i + 3]);  // rows 12-15
  }
  for (std::size_t i = 0; i < 4; ++i) {
    acht[2 * i] = _mm_unpacklo_epi32(vier[i], vier[i + 4]);
    acht[2 * i + 1] = _mm_unpackhi_epi32(vier[i], vier[i + 4]);
  }
  for (std::size_t r = 0; r < N; r += 2) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&zeilen[y + r][wort]), acht[r / 2]);
    if (r + 1 < N) _mm_storeh_pd(reinterpret_cast<double*>(&zeilen[y + r + 1][wort]), _mm_castsi128_pd(acht[r / 2]));
  }
}

// Rows y .. ende - 1, y a multiple of 16 and ende one too or the last row's end.
template <std::size_t breite>
void spaltenwort(const Matrix& bild, std::size_t wort, std::size_t y, std::size_t ende, Zeilenbild::Zeile* zeilen) {
  for (; y + 16 <= ende; y += 16) woerter16<breite, 16>(bild, wort, y, zeilen);
  if constexpr (reihen % 16 != 0)
    if (y < ende) woerter16<breite, reihen % 16>(bild, wort, y, zeilen);
}

#ifdef ZEICHENPULT_X86_VEKTOREN
// The same 32 rows at a time where the processor has AVX2: each 128-bit lane
// does what woerter16 does, the low one for rows y .. y + 15, the high one
// for rows y + 16 .. y + 31, as AVX2's interleaving stays within its lanes.
[[gnu::target("avx2")]] inline __m256i zellen32(const Matrix& bild, std::size_t x, std::size_t y) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&bild.Punkte[x][y]));
}

template <std::size_t breite>
[[gnu::target("avx2")]] void woerter32(const Matrix& bild, std::size_t wort, std::size_t y, Zeilenbild::Zeile* zeilen) {
  __m256i gruppe[8];
#pragma GCC unroll 8
  for (std::size_t g = 0; g < 8; ++g) {
    gruppe[g] = _mm256_setzero_si256();
    if (8 * g >= breite) continue;
    const std::size_t x = wort * 64 + 8 * g;
    __m256i bits = zellen32(bild, x, y);
    bits = _mm256_or_si256(bits, _mm256_slli_epi64(zellen32(bild, x + 1, y), 1));
    bits = _mm256_or_si256(bits, _mm256_slli_epi64(zellen32(bild, x + 2, y), 2));
    bits = _mm256_or_si256(bits, _mm256_slli_epi64(zellen32(bild, x + 3, y), 3));
    bits = _mm256_or_si256(bits, _mm256_slli_epi64(zellen32(bild, x + 4, y), 4));
    bits = _mm256_or_si256(bits, _mm256_slli_epi64(zellen32(bild, x + 5, y), 5));
    bits = _mm256_or_si256(bits, _mm256_slli_epi64(zellen32(bild, x + 6, y), 6));
    gruppe[g] = _mm256_or_si256(bits, _mm256_slli_epi64(zellen32(bild, x + 7, y), 7));
  }
  __m256i paar[8], vier[8], acht[8];
  for (std::size_t i = 0; i < 4; ++i) {
    paar[2 * i] = _mm256_unpacklo_epi8(gruppe[2 * i], gruppe[2 * i + 1]);
    paar[2 * i + 1] = _mm256_unpackhi_epi8(gruppe[2 * i], gruppe[2 * i + 1]);
  }
  for (std::size_t i = 0; i < 2; ++i) {
    vier[4 * i] = _mm256_unpacklo_epi16(paar[4 * i], paar[4 * i + 2]);
    vier[4 * i + 1] = _mm256_unpackhi_epi16(paar[4 * i], paar[4 * i + 2]);
    vier[4 * i + 2] = _mm256_unpacklo_epi16(paar[4 * i + 1], paar[4 * i + 3]);
    vier[4 * i + 3] = _mm256_unpackhi_epi16(paar[4 * i + 1], paar[4 * i + 3]);
  }
  for (std::size_t i = 0; i < 4; ++i) {
    acht[2 * i] = _mm256_unpacklo_epi32(vier[i], vier[i + 4]);
    acht[2 * i + 1] = _mm256_unpackhi_epi32(vier[i], vier[i + 4]);
  }
  for (std::size_t r = 0; r < 16; r += 2) {
    const __m128i unten = _mm256_castsi256_si128(acht[r / 2]);
    const __m128i oben = _mm256_extracti128_si256(acht[r / 2], 1);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&zeilen[y + r][wort]), unten);
    _mm_storeh_pd(reinterpret_cast<double*>(&zeilen[y + r + 1][wort]), _mm_castsi128_pd(unten));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&zeilen[y + 16 + r][wort]), oben);
    _mm_storeh_pd(reinterpret_cast<double*>(&zeilen[y + 17 + r][wort]), _mm_castsi128_pd(oben));
  }
}

template <std::size_t breite>
[[gnu::target("avx2")]] void spaltenwortAvx2(const Matrix& bild, std::size_t wort, std::size_t y, std::size_t ende,
                                             Zeilenbild::Zeile* zeilen) {
  for (; y + 32 <= ende; y += 32) woerter32<breite>(bild, wort, y, zeilen);
  spaltenwort<breite>(bild, wort, y, ende, zeilen);
}
#endif
#else
// The same eight rows at a time in 64-bit words.
template <std::size_t N>
std::uint64_t zellen8(const Matrix& bild, std::size_t x, std::size_t y) {
  std::uint64_t zellen = 0;
  std::memcpy(&zellen, &bild.Punkte[x][y], N);
  return zellen;
}

template <std::size_t breite, std::size_t N>
void woerter8(const Matrix& bild, std::size_t wort, std::size_t y, Zeilenbild::Zeile* zeilen) {
  std::uint64_t gruppe[8] = {};
  for (std::size_t g = 0; g < breite / 8; ++g)
    for (std::size_t c = 0; c < 8; ++c) gruppe[g] |= zellen8<N>(bild, wort * 64 + 8 * g + c, y) << c;
  for (std::size_t r = 0; r < N; ++r) {
    std::uint64_t bits = 0;
    for (std::size_t g = 0; g < 8; ++g) bits |= ((gruppe[g] >> (8 * r)) & 0xFF) << (8 * g);
    zeilen[y + r][wort] = bits;
  }
}

// Rows y .. ende - 1, y a multiple of 8 and ende one too or the last row's end.
template <std::size_t breite>
void spaltenwort(const Matrix& bild, std::size_t wort, std::size_t y, std::size_t ende, Zeilenbild::Zeile* zeilen) {
  for (; y + 8 <= ende; y += 8) woerter8<breite, 8>(bild, wort, y, zeilen);
  if constexpr (reihen % 8 != 0)
    if (y < ende) woerter8<breite, reihen % 8>(bild, wort, y, zeilen);
}
#endif

// The blocks of rows that spaltenwort takes at a time, from row 0 on.
#ifdef __SSE2__
constexpr std::size_t block = 16;
#else
constexpr std::size_t block = 8;
#endif

}  // namespace

void zeilenbits(const Matrix& bild, Zeilenbild::Zeile* zeilen) {
  zeilenbits(bild, zeilen, {0, 0, static_cast<int>(spalten), static_cast<int>(reihen)});
}

void zeilenbits(const Matrix& bild, Zeilenbild::Zeile* zeilen, Bereich bereich) {
  bereich = bereich.geschnitten({0, 0, static_cast<int>(spalten), static_cast<int>(reihen)});
  if (bereich.leer()) return;
  // Whole blocks of rows and whole words: what lies beyond `bereich` in them
  // is made anew too.
  const std::size_t von = static_cast<std::size_t>(bereich.y0) / block * block;
  const std::size_t bis = std::min(reihen, (static_cast<std::size_t>(bereich.y1) + block - 1) / block * block);
  const std::size_t erstes = static_cast<std::size_t>(bereich.x0) / 64;
  const std::size_t letztes = std::min(static_cast<std::size_t>(bereich.x1 - 1) / 64 + 1, spalten / 64);
  [[maybe_unused]] const bool rest = spalten % 64 != 0 && static_cast<std::size_t>(bereich.x1) > spalten / 64 * 64;
#if defined(__SSE2__) && defined(ZEICHENPULT_X86_VEKTOREN)
  switch (befehlssatz()) {
    case Befehlssatz::Avx512:  // no faster here: its shifts and shuffles take AVX2's time twice
    case Befehlssatz::Avx2:
      for (std::size_t wort = erstes; wort < letztes; ++wort) spaltenwortAvx2<64>(bild, wort, von, bis, zeilen);
      if constexpr (spalten % 64 != 0)
        if (rest) spaltenwortAvx2<spalten % 64>(bild, spalten / 64, von, bis, zeilen);
      return;
    case Befehlssatz::Grund: break;
  }
#endif
  for (std::size_t wort = erstes; wort < letztes; ++wort) spaltenwort<64>(bild, wort, von, bis, zeilen);
  if constexpr (spalten % 64 != 0)
    if (rest) spaltenwort<spalten % 64>(bild, spalten / 64, von, bis, zeilen);
}

}  // namespace zeichenpult
