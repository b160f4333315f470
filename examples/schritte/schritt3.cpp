// Schritt 3: Bewegung. Die Schleife zeichnet 60 Bilder in der Sekunde.
#include "zeichenpult/Zeichenpult.h"

using namespace zeichenpult;

void zeichnen(Zeichenpult& brett) {
  auto ball = NewKreisflaeche(20, 250, 10);
  brett.Hinzu(ball);

  while (brett.Offen()) {        // bis das Fenster geschlossen wird
    ball->Verschieben(2, 0);     // 2 Pixel nach rechts
    if (ball->GetX() > 390) {
      ball->SetX(10);            // rechts hinaus, links wieder herein
    }
    brett.NeuZeichen();
    brett.NaechstesBild();       // wartet auf das nächste Bild
  }
}

int main() { NewZeichenpult(zeichnen); }
