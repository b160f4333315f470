// Never waits on the board, so the script never runs.
#include "zeichenpult/Zeichenpult.h"

using namespace zeichenpult;

void lauf(Zeichenpult& brett) {
  brett.NeuesRechteck(50, 300, 100, 80);
  for (volatile unsigned long n = 0;; n = n + 1) {
  }
}

int main() { return NewZeichenpult(lauf)->Fehlgeschlagen() ? 1 : 0; }
