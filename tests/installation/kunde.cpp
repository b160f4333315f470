#include <einUndAusgabe/EinUndAusgabe.h>
#include <zeichenpult/Rechteck.h>
#include <zeichenpult/Zeichenpult.h>

// Draws on a board without a window, links the window's entry point and
// writes through the console writer, so both the headers and the libraries of
// the installed tree are exercised.
int main() {
  zeichenpult::Zeichenpult brett;
  brett.NeuesRechteck(1, 1, 3, 3);
  auto* const oeffnen = &zeichenpult::NewZeichenpult;
  auto konsole = einUndAusgabe::New();
  konsole.Ausgeben(brett.Mal->GetObjekte().size());
  konsole.Ausgeben(" figure, zoom ");
  konsole.Ausgeben(brett.GetZoom());
  konsole.Ausgeben('\n');
  return oeffnen && brett.Mal->GetObjekte().size() == 1 ? 0 : 1;
}
