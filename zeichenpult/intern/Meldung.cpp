/*
 * Prefixes each message, ends its line and passes it to the platform's error output.
 */
#include "zeichenpult/intern/Meldung.h"

#include "zeichenpult/plattform/Systemtext.h"

namespace zeichenpult {

void meldung(const std::string& zeile) {
  plattform::fehlerAusgeben("zeichenpult: " + zeile + "\n");
}

}  // namespace zeichenpult
