// Schritt 4: Tasten. Links und Rechts schieben den Kasten, solange man sie
// hält; die Leertaste schreibt etwas, Escape schließt das Fenster.
#include "zeichenpult/Zeichenpult.h"

#include <string>

using namespace zeichenpult;

void zeichnen(Zeichenpult& brett) {
  auto kasten = NewRechteckflaeche(180, 400, 40, 20);
  auto text = NewText(20, 40, "Drück die Leertaste!");
  brett.Hinzu(kasten);
  brett.Hinzu(text);

  // Wird bei jedem Tastendruck aufgerufen, mit dem Namen der Taste.
  brett.TastaturHinzu(NewTastatur([text, &brett](const std::string& taste) {
    if (taste == "Space") text->SetInhalt("Leertaste gedrückt.");
    if (taste == "Escape") brett.Schliessen();
  }));

  while (brett.Offen()) {
    if (brett.TasteGehalten("Left")) kasten->Verschieben(-3, 0);
    if (brett.TasteGehalten("Right")) kasten->Verschieben(3, 0);
    brett.NeuZeichen();
    brett.NaechstesBild();
  }
}

int main() { NewZeichenpult(zeichnen); }
