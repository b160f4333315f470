// The column-chart program: a console dialog edits the chart and the board
// window shows it; the program ends when the window is closed.
#include "stabgrafik/Aufruf.h"
#include "stabgrafik/Stabgrafiksteuerung.h"
#include "zeichenpult/Zeichenpult.h"
#include "zeichenpult/intern/fenster/Fensteroptionen.h"

#include <cstdio>

namespace {

void doLauf(zeichenpult::Zeichenpult& ib) {
  auto steuerung = stabgrafik::NewStabgrafiksteuerung(ib);
  steuerung.dialog();
}

}  // namespace

int main(int argc, char** argv) {
  const stabgrafik::Aufruf aufruf = stabgrafik::aufrufLesen({argv + (argc > 0 ? 1 : 0), argv + argc});
  switch (aufruf.art) {
    case stabgrafik::Aufruf::Art::Hilfe: std::fputs(stabgrafik::hilfetext(), stdout); return 0;
    case stabgrafik::Aufruf::Art::Version: std::printf("stabgrafik %s\n", zeichenpult::Version); return 0;
    case stabgrafik::Aufruf::Art::Fehler: std::fprintf(stderr, "%s\n", aufruf.fehler.c_str()); return 2;
    case stabgrafik::Aufruf::Art::Starten: break;
  }
  zeichenpult::SetzeFensteroptionen(aufruf.fensteroptionen);
  return zeichenpult::NewZeichenpult(doLauf)->Fehlgeschlagen() ? 1 : 0;
}
