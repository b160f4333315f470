// Schritt 1: das erste Programm. Es zeichnet ein Haus und einen Gruß.
#include "zeichenpult/Zeichenpult.h"

using namespace zeichenpult;

// Läuft in einem eigenen Thread, während das Fenster offen ist.
void zeichnen(Zeichenpult& brett) {
  brett.NeuesRechteck(150, 250, 100, 80);  // linke obere Ecke, Breite, Höhe
  brett.NeueLinie(150, 250, 200, 200);     // das Dach: zwei Linien
  brett.NeueLinie(200, 200, 250, 250);
  brett.NeuesRechteck(185, 290, 30, 40);   // die Tür
  brett.NeuerText(150, 380, "Hallo, Welt!");
}

int main() {
  auto brett = NewZeichenpult(zeichnen);  // öffnet das Fenster; kehrt zurück, wenn es zu ist
  return brett->Fehlgeschlagen() ? 1 : 0;  // 1, wenn zeichnen mit einem Fehler endete
}
