#include "zeichenpult/intern/Brettbild.h"

#include "zeichenpult/Matrix.h"
#include "zeichenpult/intern/Abbildung.h"
#include "zeichenpult/intern/Bildaufnahme.h"
#include "zeichenpult/intern/Malflaeche.h"
#include "zeichenpult/intern/Meldung.h"
#include "zeichenpult/intern/Speicherwache.h"
#include "zeichenpult/intern/Zeilenbild.h"

#include <algorithm>
#include <array>

namespace zeichenpult {

Bitbild brettBitbild(const Malflaeche& mal) {
  constexpr int breite = static_cast<int>(Breite), hoehe = static_cast<int>(Hoehe);
  // The rows drawn at once, a byte a pixel, before they are packed: a few
  // kB that stay in the cache, where the whole picture would be 200 kB of
  // fresh memory to write and read again.
  constexpr int band = 16;
  const std::size_t laenge = Bitbild::zeilenlaenge(breite);
  Bitbild bild{breite, hoehe, std::vector<std::uint8_t>(laenge * hoehe)};
  const Bildaufnahme aufnahme = mal.Momentaufnahme();
  const Abbildung karte(breite, hoehe, 1.0f);
  std::array<std::uint8_t, static_cast<std::size_t>(breite) * band> grau;
  for (int y0 = 0; y0 < hoehe; y0 += band) {
    const int y1 = std::min(y0 + band, hoehe);
    aufnahme.Bild->zeichne<std::uint8_t>(grau.data(), breite, karte, {0, y0, breite, y1}, 0, 255);
    for (int y = y0; y < y1; ++y)
      Bitbild::zeilePacken(bild.Zeilen.data() + laenge * static_cast<std::size_t>(y),
                           grau.data() + static_cast<std::size_t>(breite) * static_cast<std::size_t>(y - y0), breite);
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
