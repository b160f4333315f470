// A hand-out for a geometry lesson: a triangle with its circumcircle and the
// circle's centre, a number line, and German captions, saved as a picture
// for printing. The file is the one given, or zeichnung.png:
//   zeichenpult_zeichnung blatt.pbm
#include "zeichenpult/Zeichenpult.h"

#include <atomic>
#include <iostream>
#include <string>

namespace {

void zeichnen(zeichenpult::Zeichenpult& brett) {
  brett.NeuerText(20, 30, "Übungsblatt: Kreis und Dreieck");
  brett.NeueLinie(20, 36, 379, 36);

  // The triangle A B C has its right angle at C, so the centre of its
  // circumcircle is the middle of A B (Thales).
  brett.NeueLinie(80, 200, 320, 200);   // A B
  brett.NeueLinie(80, 200, 128, 104);   // A C
  brett.NeueLinie(128, 104, 320, 200);  // C B
  brett.NeuerKreis(200, 200, 120);
  brett.NeueKreisflaeche(200, 200, 3);
  brett.NeuerText(66, 214, "A");
  brett.NeuerText(326, 214, "B");
  brett.NeuerText(122, 98, "C");
  brett.NeuerText(196, 214, "M");

  // A number line from 0 to 10 with a stroke at each whole number.
  brett.NeueLinie(40, 380, 360, 380);
  for (int i = 0; i <= 10; ++i) brett.NeueLinie(40 + 32 * i, 376, 40 + 32 * i, 384);
  brett.NeuerText(37, 398, "0");
  brett.NeuerText(350, 398, "10");

  brett.NeuerText(20, 440, "1. Miss die Strecke AB. Wie groß ist r?");
  brett.NeuerText(20, 456, "2. Zeichne die Höhe über AB ein.");
  brett.NeuerText(20, 472, "3. Größe des Winkels bei C: ____ Grad");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string datei = argc > 1 ? argv[1] : "zeichnung.png";
  std::atomic<bool> gespeichert = false;  // set on the client's thread
  const auto brett = zeichenpult::NewZeichenpult([&](zeichenpult::Zeichenpult& b) {
    zeichnen(b);
    gespeichert = b.Speichern(datei);  // says why on standard error when it fails
  });
  if (gespeichert) std::cout << "gespeichert: " << datei << '\n';
  return gespeichert && !brett->Fehlgeschlagen() ? 0 : 1;
}
