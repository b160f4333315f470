// The scripted game (Skriptspiel) as a program of its own, for runs with
// ZEICHENPULT_OHNE_FENSTER and ZEICHENPULT_EINGABE: after the run it says on
// standard output how many frames it counted and what the keys did.
#include "zeichenpult/brett/Skriptspiel.testhilfe.h"

#include <functional>
#include <iostream>

int main() {
  zeichenpult::test::Skriptspiel spiel;
  const auto brett = zeichenpult::NewZeichenpult(std::ref(spiel));
  std::cout << "bilder " << spiel.bilder << "\n" << spiel.protokoll << std::flush;
  return brett->Fehlgeschlagen() ? 1 : 0;
}
