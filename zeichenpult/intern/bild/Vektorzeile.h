#pragma once

#include <cstddef>
#include <cstdint>

namespace zeichenpult {

// Runs of four-byte device pixels written with AVX-512 where the frame's
// path has it (befehlssatzFuer, asked by the caller): 64-byte stores, aligned to cache lines wherever the run
// allows and masked at its ends, that read nothing but the source. The
// library's copy of a 1600-byte row costs about 1.3x a memset of the same
// bytes, these 1.05x. Without AVX-512 rows are copied by the library.
// Stateless; any thread.
struct Vektorzeile {
  // n pixels of `quelle` into each of `zeilen` rows from `ziel` on, rows
  // `zeilenabstand` bytes apart; none of them overlaps `quelle`. mitMasken:
  // with AVX-512, else the library's copy.
  static void vervielfaeltigen(std::uint32_t* ziel, std::ptrdiff_t zeilenabstand, const std::uint32_t* quelle,
                               std::size_t n, std::size_t zeilen, bool mitMasken);

  // n bytes from `ziel` on, each a copy of the byte `periode` bytes before
  // it: device rows back to back that repeat the row above them, as one
  // forward copy that overlaps its source, by the processor's string copy
  // where zeichenkettenKopie() says so, else by block copies that double.
  static void fortsetzen(std::uint8_t* ziel, std::size_t periode, std::size_t n);

  // Whether zellen() and fuellen() may be called for a frame of `bytes`
  // bytes: AVX-512 is its path.
  static bool mitMasken(std::size_t bytes);
  // n pixels of `wert` from `ziel` on.
  static void fuellen(std::uint32_t* ziel, std::uint32_t wert, std::size_t n);
  // Board columns x0 .. x1 - 1 (x0 >= 0), one pixel each, to ziel[0] ..
  // ziel[x1 - x0 - 1]: black where bit x % 8 of byte x / 8 of `bits` is set,
  // else white. Reads bytes x0 / 8 .. (x1 - 1) / 8 + 3.
  static void zellen(std::uint32_t* ziel, const std::uint8_t* bits, int x0, int x1, std::uint32_t schwarz,
                     std::uint32_t weiss);
};

}  // namespace zeichenpult
