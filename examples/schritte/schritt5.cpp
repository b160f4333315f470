// Schritt 5: Ziehen. Die Maus kann den Kreis packen und verschieben.
#include "zeichenpult/Zeichenpult.h"

#include <cstdint>
#include <iostream>
#include <string>

using namespace zeichenpult;

void zeichnen(Zeichenpult& brett) {
  auto kreis = NewKreisflaeche(200, 250, 25);

  // Wird beim Loslassen aufgerufen, mit der neuen Lage der Figur.
  auto empfaenger = NewEmpfaenger(nullptr, nullptr,
                                  [](const std::string& name, std::int64_t x, std::int64_t y) {
                                    std::cout << name << " liegt jetzt bei " << x << ", " << y << '\n';
                                  });
  brett.VerschiebbarHinzu(NewVerschiebbar(kreis, "Kreis", empfaenger));
  brett.NeuerText(20, 40, "Zieh den Kreis mit der Maus!");
}

int main() { NewZeichenpult(zeichnen); }
