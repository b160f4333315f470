#include <zeichenpult/Zeichenpult.h>
#ifdef MIT_EINUNDAUSGABE
#include <einUndAusgabe/EinUndAusgabe.h>
#endif

#include <memory>
#include <string>

// A first program against the installed headers and libraries, run without a
// window (the caller sets ZEICHENPULT_OHNE_FENSTER): it draws every kind of
// figure, registers a draggable text and a key listener, sets the zoom, and
// the board saves its picture on return.
// Built through find_package it also writes through the console writer.
int main() {
  auto brett = zeichenpult::NewZeichenpult([](zeichenpult::Zeichenpult& b) {
    b.NeuesRechteck(1, 1, 3, 3);
    b.NeueLinie(5, 5, 50, 20);
    b.NeuerKreis(100, 100, 20);
    b.NeueKreisflaeche(100, 100, 5);
    b.NeueRechteckflaeche(200, 10, 10, 10);
    b.NeuerText(10, 60,
                "Gr\xC3\xBC\xC3\x9F"
                "e");
    b.Hinzu(std::make_shared<zeichenpult::Punkt>(20, 20));
    b.VerschiebbarHinzu(
        zeichenpult::NewVerschiebbar(zeichenpult::NewText(10, 40, "Hallo"), "Gruss", zeichenpult::NewEmpfaenger()));
    b.TastaturHinzu(zeichenpult::NewTastatur([](const std::string&) {}));
    b.SetZoom(2.25f);
  });
  const bool stimmt =
      !brett->Fehlgeschlagen() && brett->GetZoom() == 2.2f && std::string(zeichenpult::Version) == ERWARTETE_VERSION;
#ifdef MIT_EINUNDAUSGABE
  auto konsole = einUndAusgabe::New();
  konsole.Ausgeben("zoom ");
  konsole.Ausgeben(brett->GetZoom());
  konsole.Ausgeben('\n');
#endif
  return stimmt ? 0 : 1;
}
