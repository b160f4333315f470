// Schritt 2: Figuren. Jede Figur hat ein Rezept, welche Punkte schwarz werden.
#include "zeichenpult/Zeichenpult.h"

using namespace zeichenpult;

void zeichnen(Zeichenpult& brett) {
  brett.NeueLinie(20, 20, 380, 60);             // von (20, 20) bis (380, 60)
  brett.NeuerKreis(100, 160, 50);               // Mitte (100, 160), Radius 50
  brett.NeueKreisflaeche(250, 160, 30);         // ein gefüllter Kreis
  brett.NeuesRechteck(40, 260, 120, 60);        // nur der Rand
  brett.NeueRechteckflaeche(220, 260, 120, 60); // ganz gefüllt
  brett.NeuerText(40, 380, "Äpfel, Öl und Grüße");
  brett.NeuerText(40, 440, "Groß", 3);          // dreimal so groß

  // Jedes Neu… gibt die Figur zurück: behalten und später ändern.
  auto sonne = brett.NeuerKreis(340, 420, 20);
  sonne->SetRadius(30);  // größer
  brett.NeuZeichen();    // zeigt die Änderung
}

int main() { NewZeichenpult(zeichnen); }
