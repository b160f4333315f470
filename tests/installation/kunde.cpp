#include <zeichenpult/Rechteck.h>
#include <zeichenpult/Zeichenpult.h>

// Draws on a board without a window and links the window's entry point, so
// both the headers and the libraries of the installed tree are exercised.
int main() {
  zeichenpult::Zeichenpult brett;
  brett.NeuesRechteck(1, 1, 3, 3);
  auto* const oeffnen = &zeichenpult::NewZeichenpult;
  return oeffnen && brett.Mal->GetObjekte().size() == 1 ? 0 : 1;
}
