/*
 * Writes runs of four-byte pixels: a row copied to several places, a pattern carried on, one
 * colour, or bits turned into two colours. The AVX-512 loops share one shape: a masked head up to
 * a cache line of the target, full steps of sixteen pixels, a masked tail. The answer of mitMasken
 * for the frame has to be known before fuellen or zellen is called, as these run AVX-512 code
 * without asking the processor. fortsetzen asks zeichenkettenKopie itself at each call.
 */
#include "zeichenpult/intern/bild/Vektorzeile.h"

#include "zeichenpult/intern/bild/Befehlssatz.h"

#include <algorithm>
#include <cstring>

#ifdef ZEICHENPULT_X86_VEKTOREN
#include <immintrin.h>
#endif

namespace zeichenpult {
namespace {

#ifdef ZEICHENPULT_X86_VEKTOREN
// Sixteen pixels a step. The first step ends where `ziel` reaches a 64-byte
// boundary, so that the others store whole cache lines; the first and the
// last step are masked to the pixels of the run.
std::size_t kopf(const std::uint32_t* ziel, std::size_t n) {
  // Counted in pixels: a ziel 40 bytes past a boundary gives 10, so the head takes 6 pixels, or n
  // if that is less.
  const std::size_t versatz = (reinterpret_cast<std::uintptr_t>(ziel) % 64) / sizeof *ziel;
  return versatz == 0 ? 0 : std::min(16 - versatz, n);
}

constexpr unsigned maske(std::size_t n) { return (1u << n) - 1; }  // n < 16 pixels

// Masked-out pixels are neither read nor written and cannot fault, so a run may end where its
// memory ends.
[[gnu::target("avx512f")]] inline void kopie16(std::uint32_t* ziel, const std::uint32_t* quelle, __mmask16 m) {
  _mm512_mask_storeu_epi32(ziel, m, _mm512_maskz_loadu_epi32(m, quelle));
}

[[gnu::target("avx512f")]] void kopieren512(std::uint32_t* ziel, const std::uint32_t* quelle, std::size_t n) {
  // With ziel 40 bytes past a boundary and n = 40, the head takes 6 pixels, two full steps reach
  // 38 and the tail takes 2. Only ziel gets aligned; quelle may lie anywhere, hence the unaligned
  // loads.
  std::size_t i = kopf(ziel, n);
  if (i != 0) kopie16(ziel, quelle, static_cast<__mmask16>(maske(i)));
  for (; i + 16 <= n; i += 16) _mm512_storeu_si512(ziel + i, _mm512_loadu_si512(quelle + i));
  if (i < n) kopie16(ziel + i, quelle + i, static_cast<__mmask16>(maske(n - i)));
}

[[gnu::target("avx512f")]] void fuellen512(std::uint32_t* ziel, std::uint32_t wert, std::size_t n) {
  const __m512i w = _mm512_set1_epi32(static_cast<int>(wert));
  std::size_t i = kopf(ziel, n);
  if (i != 0) _mm512_mask_storeu_epi32(ziel, static_cast<__mmask16>(maske(i)), w);
  for (; i + 16 <= n; i += 16) _mm512_storeu_si512(ziel + i, w);
  if (i < n) _mm512_mask_storeu_epi32(ziel + i, static_cast<__mmask16>(maske(n - i)), w);
}

// The sixteen cells from column x on, as a mask, lowest column first.
__mmask16 sechzehn(const std::uint8_t* bits, std::size_t x) {
  // Sixteen cells can touch three bytes: from x = 13 they are bits 13 to 28, in bytes 1 to 3. The
  // shift by 5 then brings column 13 to bit 0. Cells count from the lowest bit, unlike the rows of
  // a Bitbild.
  std::uint32_t wort;
  std::memcpy(&wort, bits + x / 8, sizeof wort);
  return static_cast<__mmask16>(wort >> (x % 8));
}

[[gnu::target("avx512f")]] void zellen512(std::uint32_t* ziel, const std::uint8_t* bits, std::size_t x0, std::size_t n,
                                          std::uint32_t schwarz, std::uint32_t weiss) {
  const __m512i s = _mm512_set1_epi32(static_cast<int>(schwarz)), w = _mm512_set1_epi32(static_cast<int>(weiss));
  std::size_t i = kopf(ziel, n);
  // The blend takes its last operand, s, where a cell's bit is set. Cells beyond the run also get
  // a colour, but the store's mask drops them.
  if (i != 0)
    _mm512_mask_storeu_epi32(ziel, static_cast<__mmask16>(maske(i)), _mm512_mask_blend_epi32(sechzehn(bits, x0), w, s));
  for (; i + 16 <= n; i += 16) _mm512_storeu_si512(ziel + i, _mm512_mask_blend_epi32(sechzehn(bits, x0 + i), w, s));
  if (i < n)
    _mm512_mask_storeu_epi32(ziel + i, static_cast<__mmask16>(maske(n - i)),
                             _mm512_mask_blend_epi32(sechzehn(bits, x0 + i), w, s));
}
#endif

}  // namespace

void Vektorzeile::vervielfaeltigen(std::uint32_t* ziel, std::ptrdiff_t zeilenabstand, const std::uint32_t* quelle,
                                   std::size_t n, std::size_t zeilen, bool mitMasken) {
  // The distance is in bytes, so the step goes through a byte pointer; added to ziel directly it
  // would count four times over.
  const auto naechste = [&] {
    ziel = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(ziel) + zeilenabstand);
  };
#ifdef ZEICHENPULT_X86_VEKTOREN
  if (mitMasken) {
    for (std::size_t i = 0; i < zeilen; ++i, naechste()) kopieren512(ziel, quelle, n);
    return;
  }
#else
  (void)mitMasken;
#endif
  for (std::size_t i = 0; i < zeilen; ++i, naechste()) std::memcpy(ziel, quelle, n * sizeof *ziel);
}

void Vektorzeile::fortsetzen(std::uint8_t* ziel, std::size_t periode, std::size_t n) {
#ifdef ZEICHENPULT_X86_VEKTOREN
  // The string copy moves byte by byte upward, so it reads bytes it has just written, which memcpy
  // does not allow. It changes all three registers, hence the in-out operands.
  if (zeichenkettenKopie()) {
    const std::uint8_t* quelle = ziel - periode;
    asm volatile("rep movsb" : "+D"(ziel), "+S"(quelle), "+c"(n) : : "memory");
    return;
  }
#endif
  // Each copy starts a whole number of periods after the first byte of the
  // pattern, and takes at most what lies written before it.
  const std::uint8_t* muster = ziel - periode;
  // The pieces grow as the pattern does: periode 4 and n = 20 give 4, 8 and 8 bytes. periode must
  // be above 0, or the first piece is empty and the loop never advances.
  for (std::size_t fertig = 0; fertig < n;) {
    const std::size_t stueck = std::min(periode + fertig, n - fertig);
    std::memcpy(ziel + fertig, muster, stueck);
    fertig += stueck;
  }
}

bool Vektorzeile::mitMasken(std::size_t bytes) { return befehlssatzFuer(bytes) == Befehlssatz::Avx512; }

void Vektorzeile::fuellen(std::uint32_t* ziel, std::uint32_t wert, std::size_t n) {
#ifdef ZEICHENPULT_X86_VEKTOREN
  fuellen512(ziel, wert, n);
#else
  (void)ziel, (void)wert, (void)n;
#endif
}

void Vektorzeile::zellen(std::uint32_t* ziel, const std::uint8_t* bits, int x0, int x1, std::uint32_t schwarz,
                         std::uint32_t weiss) {
#ifdef ZEICHENPULT_X86_VEKTOREN
  // An empty or reversed range stops here, as a negative difference would become a huge count in
  // the cast.
  if (x1 > x0) zellen512(ziel, bits, static_cast<std::size_t>(x0), static_cast<std::size_t>(x1 - x0), schwarz, weiss);
#else
  (void)ziel, (void)bits, (void)x0, (void)x1, (void)schwarz, (void)weiss;
#endif
}

}  // namespace zeichenpult
