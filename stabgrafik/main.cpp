// The column-chart program: a console dialog edits the chart and the board
// window shows it; the program ends when the window is closed.
#include "stabgrafik/Stabgrafiksteuerung.h"
#include "zeichenpult/Zeichenpult.h"

namespace {

void doLauf(zeichenpult::Zeichenpult& ib) {
  auto steuerung = stabgrafik::NewStabgrafiksteuerung(ib);
  steuerung.dialog();
}

}  // namespace

int main() { return zeichenpult::NewZeichenpult(doLauf)->Fehlgeschlagen() ? 1 : 0; }
