// Dora: der Kasten liegt in einem Feld, das eins zu kurz ist.
#include "zeichenpult/Zeichenpult.h"

#include <memory>
#include <string>
#include <vector>

using namespace zeichenpult;

void lauf(Zeichenpult& brett) {
  brett.NeuesRechteck(50, 300, 100, 80);
  brett.NeueLinie(50, 300, 100, 250);
  brett.NeueLinie(100, 250, 150, 300);
  std::vector<std::shared_ptr<Rechteckflaeche>> figuren(1);
  figuren.at(1) = NewRechteckflaeche(200, 100, 20, 20);
  brett.Hinzu(figuren.at(1));
}

int main() { return NewZeichenpult(lauf)->Fehlgeschlagen() ? 1 : 0; }
