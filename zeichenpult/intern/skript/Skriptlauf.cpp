#include "zeichenpult/intern/skript/Skriptlauf.h"

#include "zeichenpult/intern/eingabe/Radzaehler.h"
#include "zeichenpult/intern/flaeche/Brettbild.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/intern/uhr/Scheinuhr.h"
#include "zeichenpult/intern/bild/Speicherwache.h"
#include "zeichenpult/system/Systemtext.h"

#include <chrono>
#include <cstdio>
#include <limits>

namespace zeichenpult {
namespace {

// A script's position lies on the board's image wherever it is not left of
// or above it: a window shows the image as far as its own size, which a
// run without a window does not have.
Zeigerlage lage(std::int64_t x, std::int64_t y) {
  constexpr int ohneRand = std::numeric_limits<int>::max();
  return {static_cast<double>(x), static_cast<double>(y), ohneRand, ohneRand};
}

// a / b rounded down, for b > 0: a drag's steps are alike in both directions.
std::int64_t abgerundet(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

}  // namespace

Skriptlauf::Skriptlauf(Eingabeskript s, Malflaeche& m, Scheinuhr& u, std::function<void(const std::string&)> z)
    : skript(std::move(s)), mal(m), uhr(u), zoomTippen(std::move(z)), geste(m) {}

bool Skriptlauf::laufen() {
  for (const Skriptschritt& s : skript.Schritte()) {
    if (s.art == Skriptschritt::Warten) {
      // The script's waits add up to no more than the clock's range.
      if (!uhr.vorstellen(std::chrono::milliseconds(s.Millisekunden))) return true;
      continue;
    }
    if (!uhr.abwarten()) return true;
    switch (s.art) {
      case Skriptschritt::Tippen:
      case Skriptschritt::Ziehen: zeigen(s); break;
      case Skriptschritt::Taste:
      case Skriptschritt::Halten:
      case Skriptschritt::Loslassen: tasten(s); break;
      case Skriptschritt::Rad:
        // One notch a step: away from the user (DY > 0) zooms out.
        for (std::int64_t i = 0; i < (s.Schritte < 0 ? -s.Schritte : s.Schritte); ++i)
          mal.Scrolled({0, static_cast<float>(s.Schritte > 0 ? -Radzaehler::Raste : Radzaehler::Raste)});
        break;
      case Skriptschritt::Zoom: zoomTippen(s.Text); break;
      case Skriptschritt::Speichern:
        if (!speichern(s)) return false;
        break;
      case Skriptschritt::Warten: break;
    }
  }
  return true;
}

void Skriptlauf::zeigen(const Skriptschritt& s) {
  geste.druecken(KnopfLinks, KnopfLinks, lage(s.X1, s.Y1), false);
  if (s.art == Skriptschritt::Ziehen) {
    for (std::int64_t i = 1; i <= s.Schritte; ++i)
      geste.bewegen(KnopfLinks, lage(s.X1 + abgerundet((s.X2 - s.X1) * i, s.Schritte),
                                     s.Y1 + abgerundet((s.Y2 - s.Y1) * i, s.Schritte)));
    geste.loslassen(KnopfLinks, KeinKnopf, lage(s.X2, s.Y2));
  } else {
    geste.loslassen(KnopfLinks, KeinKnopf, lage(s.X1, s.Y1));
  }
}

void Skriptlauf::tasten(const Skriptschritt& s) {
  const Tastenereignis taste{s.Text};
  if (s.art != Skriptschritt::Loslassen) mal.KeyDown(taste);
  if (s.art != Skriptschritt::Halten) mal.KeyUp(taste);
}

bool Skriptlauf::speichern(const Skriptschritt& s) const {
  const Speicherwache wache;
  std::string grund;
  if (brettBitbild(mal).speichern(s.Text, &grund)) return true;
  const std::string zeile = skript.Datei() + ":" + std::to_string(s.zeile) + ": das Bild liess sich nicht als " +
                            s.Text + " speichern: " + grund + "\n";
  plattform::fehlerAusgeben(zeile);
  return false;
}

}  // namespace zeichenpult
