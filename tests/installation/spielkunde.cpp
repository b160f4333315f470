#include <zeichenpult/Zeichenpult.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

// A small game against the installed library, for a run with an input
// script (ZEICHENPULT_EINGABE beside ZEICHENPULT_OHNE_FENSTER): a box at
// (50, 100) that Left and Right move by 10 pixels, a filled box at
// (200, 200) that the pointer drags, and a point at (n, 400) after the n-th
// frame. With the arguments "soll KX ZX ZY PX" it draws those figures at the
// places given and returns: the picture the rules predict.
int main(int argc, char** argv) {
  using namespace zeichenpult;
  if (argc == 6 && std::string(argv[1]) == "soll") {
    const auto zahl = [&](int i) { return static_cast<std::int64_t>(std::atoll(argv[i])); };
    return NewZeichenpult([&](Zeichenpult& b) {
             b.NeuesRechteck(zahl(2), 100, 20, 20);
             b.NeueRechteckflaeche(zahl(3), zahl(4), 30, 30);
             b.Hinzu(std::make_shared<Punkt>(zahl(5), 400));
           })
        ->Fehlgeschlagen();
  }
  return NewZeichenpult([](Zeichenpult& b) {
           const auto kiste = NewRechteck(50, 100, 20, 20);
           const auto punkt = std::make_shared<Punkt>(0, 400);
           b.Hinzu(kiste);
           b.Hinzu(punkt);
           b.VerschiebbarHinzu(NewVerschiebbar(NewRechteckflaeche(200, 200, 30, 30), "Kiste", NewEmpfaenger()));
           b.TastaturHinzu(NewTastatur([kiste](const std::string& name) {
             if (name == "Left") kiste->SetX(kiste->GetX() - 10);
             if (name == "Right") kiste->SetX(kiste->GetX() + 10);
           }));
           for (std::int64_t bilder = 0; b.Offen(); ++bilder) {
             punkt->SetX(bilder);
             b.NeuZeichen();
             b.NaechstesBild();
           }
         })
      ->Fehlgeschlagen();
}
