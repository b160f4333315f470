// The shortest start of a board with a window: the client closes it at once.
// Returns 1 when the board says the run failed.
#include "zeichenpult/Zeichenpult.h"

int main() {
  const auto brett = zeichenpult::NewZeichenpult([](zeichenpult::Zeichenpult& b) { b.Schliessen(); });
  return brett->Fehlgeschlagen() ? 1 : 0;
}
