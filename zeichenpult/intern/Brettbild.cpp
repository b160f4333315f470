#include "zeichenpult/intern/Brettbild.h"

#include "zeichenpult/Matrix.h"
#include "zeichenpult/intern/Malflaeche.h"
#include "zeichenpult/intern/Meldung.h"
#include "zeichenpult/intern/Speicherwache.h"

namespace zeichenpult {

Bilddatei brettbild(const Malflaeche& mal) {
  Bilddatei bild{static_cast<int>(Breite), static_cast<int>(Hoehe), std::vector<std::uint8_t>(Breite * Hoehe)};
  mal.zeichneBild(bild.Pixel.data(), bild.Breite, bild.Hoehe, bild.Breite, 1.0f);
  return bild;
}

bool brettSpeichern(const Malflaeche& mal, const std::string& pfad) {
  const Speicherwache wache;  // from here on the save completes, also when the process ends meanwhile
  std::string grund;
  if (brettbild(mal).speichern(pfad, &grund)) return true;
  meldung("das Bild liess sich nicht als " + pfad + " speichern: " + grund);
  return false;
}

}  // namespace zeichenpult
