/*
 * Maps toolkit button codes to board buttons by scanning the table in order.
 */
#include "zeichenpult/intern/eingabe/Knopftabelle.h"

namespace zeichenpult {

Knopf Knopftabelle::knopf(std::uint32_t code) const {
  if (code == 0) return KeinKnopf;
  for (const Knopfcode& eintrag : tabelle)
    if (eintrag.code == code) return eintrag.knopf;
  return KnopfAndere;
}

unsigned Knopftabelle::gehalten(std::uint32_t codes) const {
  unsigned knoepfe = KeinKnopf;
  for (const Knopfcode& eintrag : tabelle) {
    if (codes & eintrag.code) knoepfe |= eintrag.knopf;
    // Clears the matched bits, so what remains is unlisted: with 0x01 listed, 0x01 | 0x08 leaves
    // 0x08.
    codes &= ~eintrag.code;
  }
  if (codes != 0) knoepfe |= KnopfAndere;
  return knoepfe;
}

}  // namespace zeichenpult
