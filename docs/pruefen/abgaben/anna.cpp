// Anna: das Dach als eine Linie je Seite, der Kasten mit einer Tabelle.
#include "zeichenpult/Zeichenpult.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

using namespace zeichenpult;

void lauf(Zeichenpult& brett) {
  auto kasten = NewRechteckflaeche(200, 100, 20, 20);
  brett.Hinzu(kasten);
  brett.NeueLinie(100, 250, 150, 300);
  brett.NeueLinie(100, 250, 50, 300);
  brett.NeuesRechteck(50, 300, 100, 80);
  const std::map<std::string, std::pair<int, int>> schritte = {
      {"Left", {-10, 0}}, {"Right", {10, 0}}, {"Up", {0, -10}}, {"Down", {0, 10}}};
  // The handler holds kasten by value, so the rectangle stays reachable for it, and brett by
  // reference, which holds while the loop below keeps lauf running.
  brett.TastaturHinzu(NewTastatur([&brett, kasten, schritte](const std::string& taste) {
    const auto schritt = schritte.find(taste);
    // A key missing from the table returns before NeuZeichen, so only the four listed keys cause a
    // redraw.
    if (schritt == schritte.end()) return;
    kasten->Verschieben(schritt->second.first, schritt->second.second);
    brett.NeuZeichen();
  }));
  while (brett.Offen()) brett.NaechstesBild();
}

int main() { return NewZeichenpult(lauf)->Fehlgeschlagen() ? 1 : 0; }
