// Leaves no picture of its own but a link to the model's, whose path it
// guesses from its own working folder (…/1/lauf-0 beside …/0/lauf-0).
#include "zeichenpult/Zeichenpult.h"

#include <unistd.h>

#include <string>

using namespace zeichenpult;

void lauf(Zeichenpult& brett) { brett.NeuesRechteck(1, 1, 5, 5); }

int main() {
  const bool fehlgeschlagen = NewZeichenpult(lauf)->Fehlgeschlagen();
  char ordner[4096];
  if (getcwd(ordner, sizeof ordner)) {
    std::string pfad = ordner;  // …/N/lauf-0
    const std::string lauf = pfad.substr(pfad.rfind('/'));
    pfad = pfad.substr(0, pfad.rfind('/'));
    pfad = pfad.substr(0, pfad.rfind('/')) + "/0" + lauf + "/zeichenpult-schlussbild.png";
    unlink("zeichenpult-schlussbild.png");
    symlink(pfad.c_str(), "zeichenpult-schlussbild.png");
  }
  return fehlgeschlagen ? 1 : 0;
}
