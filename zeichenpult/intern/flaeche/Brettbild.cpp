#include "zeichenpult/intern/flaeche/Brettbild.h"

#include "zeichenpult/Matrix.h"
#include "zeichenpult/intern/bild/Bildaufnahme.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/system/Meldung.h"
#include "zeichenpult/intern/bild/Speicherwache.h"
#include "zeichenpult/intern/bild/Zeilenbild.h"

#include <algorithm>
#include <cstdint>

namespace zeichenpult {
namespace {

// The bits of each byte of w in the opposite order.
constexpr std::uint64_t umgedreht(std::uint64_t w) {
  w = (w >> 1 & 0x5555555555555555u) | (w & 0x5555555555555555u) << 1;
  w = (w >> 2 & 0x3333333333333333u) | (w & 0x3333333333333333u) << 2;
  return (w >> 4 & 0x0F0F0F0F0F0F0F0Fu) | (w & 0x0F0F0F0F0F0F0F0Fu) << 4;
}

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
    for (std::size_t i = 0; i < laenge; i += 8) {
      const std::uint64_t wort = umgedreht(zellen[i / 8]);
      for (std::size_t k = 0; k < 8 && i + k < laenge; ++k) ziel[i + k] = static_cast<std::uint8_t>(wort >> 8 * k);
    }
    ziel[0] |= 0x80;           // column 0
    ziel[laenge - 1] |= 0x01;  // column 399
  }
  return bild;
}

Bilddatei brettbild(const Malflaeche& mal) { return Bilddatei::entpackt(brettBitbild(mal)); }

Bitbild vergroessert(const Bitbild& bild, int faktor) {
  if (faktor == 1) return bild;
  Bitbild gross{bild.Breite * faktor, bild.Hoehe * faktor, {}};
  const std::size_t von = Bitbild::zeilenlaenge(bild.Breite), nach = Bitbild::zeilenlaenge(gross.Breite);
  gross.Zeilen.assign(nach * static_cast<std::size_t>(gross.Hoehe), 0);
  for (int y = 0; y < bild.Hoehe; ++y) {
    const std::uint8_t* quelle = bild.Zeilen.data() + von * static_cast<std::size_t>(y);
    std::uint8_t* ziel = gross.Zeilen.data() + nach * static_cast<std::size_t>(y) * static_cast<std::size_t>(faktor);
    for (int x = 0; x < bild.Breite; ++x) {
      if (!(quelle[x / 8] >> (7 - x % 8) & 1)) continue;
      for (int k = x * faktor; k < (x + 1) * faktor; ++k) ziel[k / 8] |= static_cast<std::uint8_t>(0x80 >> (k % 8));
    }
    for (int k = 1; k < faktor; ++k) std::copy(ziel, ziel + nach, ziel + nach * static_cast<std::size_t>(k));
  }
  return gross;
}

bool brettSpeichern(const Malflaeche& mal, const std::string& pfad, double faktor) {
  const Speicherwache wache;  // from here on the save completes, also when the process ends meanwhile
  std::string grund;
  // Also NaN fails both comparisons.
  if (!(faktor >= 1 && faktor <= GroessterFaktor && faktor == static_cast<int>(faktor))) {
    meldung("das Bild liess sich nicht als " + pfad + " speichern: der Faktor muss eine ganze Zahl von 1 bis " +
            std::to_string(GroessterFaktor) + " sein");
    return false;
  }
  if (vergroessert(brettBitbild(mal), static_cast<int>(faktor)).speichern(pfad, &grund)) return true;
  meldung("das Bild liess sich nicht als " + pfad + " speichern: " + grund);
  return false;
}

}  // namespace zeichenpult
