/*
 * Turns a window's raw pointer events into surface taps and drags. Each press, movement and
 * release first reports the position through MouseMoved, then updates the flags that decide
 * whether a drag may start, goes on or ends. A drag ends through zugEnden, whether by a release, a
 * movement without drag buttons or a lost capture.
 */
#include "zeichenpult/intern/eingabe/Zeigergeste.h"

#include "zeichenpult/intern/eingabe/Aufnahme.h"

#include <cmath>
#include <utility>

namespace zeichenpult {

// 7 units at scale 1.25 give 8.75, which is 0.25 from 9 and stays; -0.001 at 1.5 rounds to
// negative zero, which still passes ueber()'s >= 0.
double geraetepixel(double einheiten, double skala) {
  const double geraet = einheiten * skala;
  const double naechstes = std::round(geraet);
  return std::abs(geraet - naechstes) < 1.0 / 64 ? naechstes : geraet;
}

Zeigerlage zeigerlage(double x, double y, double skala, int breite, int hoehe) {
  return {geraetepixel(x, skala), geraetepixel(y, skala), breite, hoehe};
}

namespace {

constexpr unsigned ziehknoepfe = KnopfLinks | KnopfRechts | KnopfMitte;  // the buttons that drag

Zeigerbewegung bewegung(Zeigerlage lage, unsigned gehalten) {
  return {static_cast<float>(lage.X), static_cast<float>(lage.Y), lage.ueber(), (gehalten & KnopfLinks) != 0};
}

}  // namespace

Zeigergeste::Zeigergeste(Zeigerziel& ziel) : ziel(ziel) {}

void Zeigergeste::druecken(Knopf knopf, unsigned gehalten, Zeigerlage lage, bool anderesZiel) {
  // A right press while the left button is held arrives with gehalten 3, not 2, so the gesture
  // keeps its start and its owner.
  if (gehalten == knopf) {  // the first button of a gesture
    zieht = false;
    andererZug = anderesZiel;
    anfang = lage;
    druckFrei = lage.ueber();
  }
  ziel.MouseMoved(bewegung(lage, gehalten));
  if (knopf == KnopfLinks) {
    druckUeber = lage.ueber();
    gezogen = false;
  }
  letzteUeber = lage.ueber();
}

void Zeigergeste::bewegen(unsigned gehalten, Zeigerlage lage) {
  ziel.MouseMoved(bewegung(lage, gehalten));
  if (!(gehalten & ziehknoepfe)) {  // the release was lost
    if (zieht) zugEnden();
    andererZug = false;
    druckUeber = false;
    druckFrei = false;
  }
  // letzteUeber still describes the previous event here, since it is updated last. On a surface
  // 500 high, a press at y 505 and a move to 499 start nothing; the next move does.
  if (gehalten & ziehknoepfe && !zieht && !andererZug && letzteUeber) {
    zieht = true;
    zugSchritte = 0;
  }
  gezogen = gezogen || zieht;
  if (zieht) {
    ++zugSchritte;
    zugEnde = lage;
    Ziehereignis schritt{static_cast<float>(lage.X), static_cast<float>(lage.Y)};
    // Only the first step after a press over the surface carries the press position; the exchange
    // clears the flag for later steps.
    if (std::exchange(druckFrei, false))
      schritt = {schritt.X, schritt.Y, true, static_cast<float>(anfang.X), static_cast<float>(anfang.Y)};
    ziel.Dragged(schritt);
  }
  letzteUeber = lage.ueber();
}

void Zeigergeste::loslassen(Knopf knopf, unsigned gehalten, Zeigerlage lage) {
  ziel.MouseMoved(bewegung(lage, gehalten));
  Aufnahme* const aufnahme = ziel.aufnahme();
  const bool tippt = knopf == KnopfLinks && druckUeber && lage.ueber();
  if (zieht) {
    // The script's drag releases where it ended and taps there as this one.
    zugEnden();
  } else if (tippt && aufnahme) {
    aufnahme->tippen(lage.X, lage.Y);
  }
  if (tippt) ziel.Tapped({static_cast<float>(lage.X), static_cast<float>(lage.Y), gezogen});
  if (knopf == KnopfLinks) druckUeber = false;
  druckFrei = false;
  // Kept until the last button is up, so the rest of a foreign drag cannot start one here.
  if (gehalten == KeinKnopf) andererZug = false;
  letzteUeber = lage.ueber();
}

void Zeigergeste::verlassen() { ziel.MouseOut(); }

// The buttons still down belong to a gesture that has ended: they start no
// drag and no tap until they are released or pressed anew.
void Zeigergeste::verloren() {
  if (zieht) zugEnden();
  // With no button down this does no harm: the next first press sets it anew.
  andererZug = true;
  druckUeber = false;
  druckFrei = false;
}

void Zeigergeste::zugEnden() {
  // Cleared before the target is called, so a verloren() from inside DragEnd cannot end the drag
  // twice.
  zieht = false;
  if (Aufnahme* const aufnahme = ziel.aufnahme())
    aufnahme->ziehen(anfang.X, anfang.Y, zugEnde.X, zugEnde.Y, zugSchritte);
  ziel.DragEnd();
}

}  // namespace zeichenpult
