// Throws from the client function.
#include "zeichenpult/Zeichenpult.h"

#include <stdexcept>

using namespace zeichenpult;

void lauf(Zeichenpult& brett) {
  brett.NeuesRechteck(50, 300, 100, 80);
  throw std::runtime_error("Kasten nicht gefunden");
}

int main() { return NewZeichenpult(lauf)->Fehlgeschlagen() ? 1 : 0; }
