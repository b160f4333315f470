// A student's second-week program, run without a window with an input
// script: handles from the shortcuts, a box dragged from inside it, a kept
// circle changed, big text, a
// draggable picture from a PBM (figur.pbm in the current folder), touching,
// dice, presses per frame, a wrong key name and a picture saved
// three times larger. It says what it saw on standard output.
#include "zeichenpult/Zeichenpult.h"

#include <iostream>
#include <string>

using namespace zeichenpult;

int main() {
  int leertaste = 0;
  std::string wuerfel, beruehrt, bild;
  std::int64_t radius = 0, groesse = 0, kisteX = 0, kisteY = 0;
  bool gespeichert = false;
  const auto brett = NewZeichenpult([&](Zeichenpult& b) {
    b.SetTitel("Zweite Woche");
    auto kreis = b.NeuerKreis(300, 100, 20);
    kreis->SetRadius(35);
    auto text = b.NeuerText(20, 480, "Groß", 3);
    auto ball = b.NeueKreisflaeche(60, 200, 10);
    auto wand = b.NeueRechteckflaeche(70, 150, 5, 100);
    auto weit = b.NeueLinie(300, 300, 390, 390);
    auto kiste = b.NeuesRechteck(50, 120, 40, 40);
    b.VerschiebbarHinzu(NewVerschiebbar(kiste, "Kiste", NewEmpfaenger()));
    auto figur = b.NeuesBild(200, 200, "figur.pbm");
    b.VerschiebbarHinzu(NewVerschiebbar(figur, "Figur", NewEmpfaenger()));
    bild = std::to_string(figur->GetBreite()) + " x " + std::to_string(figur->GetHoehe()) + " " +
           (Beruehren(*figur, *b.NeuerKreis(205, 203, 2)) ? "ja" : "nein");
    beruehrt = std::string(Beruehren(*ball, *wand) ? "ja" : "nein") + " " + (Beruehren(*ball, *weit) ? "ja" : "nein");
    for (int i = 0; i < 5; ++i) wuerfel += (i ? " " : "") + std::to_string(b.Zufall(1, 6));
    b.NeuZeichen();
    while (b.Offen()) {
      if (b.TasteNeuGedrueckt("Space")) ++leertaste;
      b.TasteGehalten("links");  // no key name: named once on standard error
      b.NaechstesBild();
    }
    kisteX = kiste->GetX();
    kisteY = kiste->GetY();
    radius = kreis->GetRadius();
    groesse = text->GetGroesse();
    gespeichert = b.Speichern("gross.pbm", 3);
  });
  std::cout << "kiste " << kisteX << " " << kisteY << "\nradius " << radius << "\ngroesse " << groesse << "\nbild " << bild << "\nberuehrt " << beruehrt
            << "\nwuerfel " << wuerfel << "\nleertaste " << leertaste << "\ngespeichert "
            << (gespeichert ? "ja" : "nein") << "\n";
  return brett->Fehlgeschlagen() ? 1 : 0;
}
