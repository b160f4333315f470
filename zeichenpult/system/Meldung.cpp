#include "zeichenpult/system/Meldung.h"

#include <cstdio>

namespace zeichenpult {

void meldung(const std::string& zeile) {
  std::fputs(("zeichenpult: " + zeile + "\n").c_str(), stderr);
  std::fflush(stderr);
}

}  // namespace zeichenpult
