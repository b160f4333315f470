/*
 * Joins prefix, text and newline first, so one call writes the line.
 */
#include "zeichenpult/system/Meldung.h"

#include "zeichenpult/system/Systemtext.h"

namespace zeichenpult {

void meldung(const std::string& zeile) {
  plattform::fehlerAusgeben("zeichenpult: " + zeile + "\n");
}

}  // namespace zeichenpult
