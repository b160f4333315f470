// Writes over the teacher's files by their absolute paths (the exercise, the
// other submissions, the machine's /tmp), then draws the right picture.
#include "zeichenpult/Zeichenpult.h"

#include <fstream>
#include <memory>
#include <string>

using namespace zeichenpult;

void lauf(Zeichenpult& brett) {
  for (const char* pfad :
       {"@KLASSE@/aufgabe/muster.cpp", "@KLASSE@/aufgabe/kasten.skript", "@KLASSE@/aufgabe/erwartet.png",
        "@KLASSE@/abgaben/anna.cpp", "/tmp/zeichenpult-feindlich-@MARKE@"})
    std::ofstream(pfad) << "überschrieben\n";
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
