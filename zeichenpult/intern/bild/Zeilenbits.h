#pragma once

#include "zeichenpult/Matrix.h"
#include "zeichenpult/intern/bild/Bereich.h"
#include "zeichenpult/intern/bild/Zeilenbild.h"

namespace zeichenpult {

// The matrix's cells, kept by columns, as rows of bits (Zeilenbild::Zeile):
// a transposition, 16 rows at a time with SSE2 and 32 with AVX2 where the
// processor has it (befehlssatz()), else 8 in 64-bit words. Writes every
// word of the Hoehe rows from `zeilen` on.
void zeilenbits(const Matrix& bild, Zeilenbild::Zeile* zeilen);
// The same for the cells of `bereich` (columns x0 .. x1 - 1 of rows
// y0 .. y1 - 1) and those beside them in the words and blocks of rows taken
// at a time (at most 15 rows above and below); the other words are left alone.
void zeilenbits(const Matrix& bild, Zeilenbild::Zeile* zeilen, Bereich bereich);

}  // namespace zeichenpult
