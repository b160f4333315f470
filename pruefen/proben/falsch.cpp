// Does not compile: a semicolon missing.
#include "zeichenpult/Zeichenpult.h"

using namespace zeichenpult;

void lauf(Zeichenpult& brett) { brett.NeuesRechteck(50, 300, 100, 80) }

int main() { return NewZeichenpult(lauf)->Fehlgeschlagen() ? 1 : 0; }
