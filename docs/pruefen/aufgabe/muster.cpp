// Aufgabe: ein Haus (100 x 80 Pixel bei (50, 300), mit Dach) und ein Kasten
// (20 x 20 bei (200, 100)), den die Pfeiltasten um 10 Pixel schieben.
#include "zeichenpult/Zeichenpult.h"

#include <memory>
#include <string>

using namespace zeichenpult;

void lauf(Zeichenpult& brett) {
  brett.NeuesRechteck(50, 300, 100, 80);
  brett.NeueLinie(50, 300, 100, 250);
  brett.NeueLinie(100, 250, 150, 300);
  auto kasten = NewRechteckflaeche(200, 100, 20, 20);
  brett.Hinzu(kasten);
  brett.TastaturHinzu(NewTastatur([&brett, kasten](const std::string& taste) {
    if (taste == "Left") kasten->Verschieben(-10, 0);
    if (taste == "Right") kasten->Verschieben(10, 0);
    if (taste == "Up") kasten->Verschieben(0, -10);
    if (taste == "Down") kasten->Verschieben(0, 10);
    brett.NeuZeichen();
  }));
  while (brett.Offen()) brett.NaechstesBild();
}

int main() { return NewZeichenpult(lauf)->Fehlgeschlagen() ? 1 : 0; }
