#pragma once

#include "zeichenpult/Matrix.h"
#include "zeichenpult/intern/bild/Zeilenbild.h"

#include <cstddef>

namespace zeichenpult {

// The matrix's cells, kept by columns, as rows of bits (Zeilenbild::Zeile):
// a transposition, 16 rows at a time with SSE2 and 32 with AVX2 where the
// processor has it (befehlssatz()), else 8 in 64-bit words. Writes every
// word of the Hoehe rows from `zeilen` on.
void zeilenbits(const Matrix& bild, Zeilenbild::Zeile* zeilen);
// The same for rows von .. bis - 1 and the rows beside them in the blocks
// taken at a time (at most 15 above and below); the other rows are left alone.
void zeilenbits(const Matrix& bild, Zeilenbild::Zeile* zeilen, std::size_t von, std::size_t bis);

}  // namespace zeichenpult
