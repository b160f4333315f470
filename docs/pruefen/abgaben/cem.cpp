// Cem: dem Rechteck fehlt die Höhe.
#include "zeichenpult/Zeichenpult.h"

using namespace zeichenpult;

void lauf(Zeichenpult& brett) {
  brett.NeuesRechteck(50, 300, 100);
  brett.NeueLinie(50, 300, 100, 250);
  brett.NeueLinie(100, 250, 150, 300);
}

int main() { return NewZeichenpult(lauf)->Fehlgeschlagen() ? 1 : 0; }
