#include "zeichenpult/intern/Brettbild.h"

#include "zeichenpult/Matrix.h"
#include "zeichenpult/intern/Bildaufnahme.h"
#include "zeichenpult/intern/Malflaeche.h"
#include "zeichenpult/intern/Meldung.h"
#include "zeichenpult/intern/Speicherwache.h"
#include "zeichenpult/intern/Zeilenbild.h"

#include <array>

namespace zeichenpult {
namespace {

// Byte b with its bits in the opposite order.
constexpr std::array<std::uint8_t, 256> umgedreht = [] {
  std::array<std::uint8_t, 256> tafel{};
  for (unsigned b = 0; b < 256; ++b)
    for (unsigned bit = 0; bit < 8; ++bit)
      if (b >> bit & 1) tafel[b] |= static_cast<std::uint8_t>(0x80 >> bit);
  return tafel;
}();

}  // namespace

// At zoom 1 device pixel (x, y) shows board pixel (x, y), so a row of the
// file is a row of cells as the picture keeps them (column x in bit x % 64
// of word x / 64), its bytes' bits turned round (the file has the first
// pixel in the top bit), and the frame of the pixel generator's rule on
// top: rows 0 and 499 and columns 0 and 399 black.
Bitbild brettBitbild(const Malflaeche& mal) {
  constexpr std::size_t breite = Breite, hoehe = Hoehe, laenge = (breite + 7) / 8;
  static_assert(breite % 8 == 0, "no row ends in part of a byte");
  Bitbild bild{static_cast<int>(breite), static_cast<int>(hoehe), std::vector<std::uint8_t>(laenge * hoehe, 0xFF)};
  const Bildaufnahme aufnahme = mal.Momentaufnahme();
  for (std::size_t y = 1; y + 1 < hoehe; ++y) {
    const Zeilenbild::Zeile& zellen = aufnahme.Bild->zeile(y);
    std::uint8_t* ziel = bild.Zeilen.data() + laenge * y;
    for (std::size_t i = 0; i < laenge; ++i) ziel[i] = umgedreht[zellen[i / 8] >> (8 * (i % 8)) & 0xFF];
    ziel[0] |= 0x80;           // column 0
    ziel[laenge - 1] |= 0x01;  // column 399
  }
  return bild;
}

Bilddatei brettbild(const Malflaeche& mal) { return Bilddatei::entpackt(brettBitbild(mal)); }

bool brettSpeichern(const Malflaeche& mal, const std::string& pfad) {
  const Speicherwache wache;  // from here on the save completes, also when the process ends meanwhile
  std::string grund;
  if (brettBitbild(mal).speichern(pfad, &grund)) return true;
  meldung("das Bild liess sich nicht als " + pfad + " speichern: " + grund);
  return false;
}

}  // namespace zeichenpult
