// Schritt 6: ein Bild speichern, zum Drucken oder zum Vergleichen.
#include "zeichenpult/Zeichenpult.h"

#include <iostream>

using namespace zeichenpult;

void zeichnen(Zeichenpult& brett) {
  for (int r = 20; r <= 180; r += 20) {
    brett.NeuerKreis(200, 250, r);  // neun Kreise um dieselbe Mitte
  }
  brett.NeuerText(20, 480, "Kreise, von innen nach außen");

  if (brett.Speichern("kreise.png")) {  // 400 x 500 Pixel, schwarz-weiß
    std::cout << "kreise.png ist gespeichert.\n";
  }
}

int main() { NewZeichenpult(zeichnen); }
