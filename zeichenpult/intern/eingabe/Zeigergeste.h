#pragma once

#include "zeichenpult/intern/eingabe/Zeigerziel.h"

#include <cstdint>

namespace zeichenpult {

// The pointer buttons, as a set: one bit each.
enum Knopf : unsigned {
  KeinKnopf = 0,
  KnopfLinks = 1,  // the primary button
  KnopfRechts = 2,
  KnopfMitte = 4,
  KnopfAndere = 8,  // any further button
};

// A pointer position in the surface's device pixels, from its top-left
// corner, and the surface's size in device pixels.
struct Zeigerlage {
  double X = 0;
  double Y = 0;
  int Breite = 0;
  int Hoehe = 0;

  bool ueber() const { return X >= 0 && Y >= 0 && X < Breite && Y < Hoehe; }  // over the surface
};

// A toolkit position (units from the surface's corner) in device pixels:
// times the display scale, and a residue under 1/64 of a pixel dropped. A
// toolkit that divides native pixels by its scale gives them back only up
// to a rounding residue (40 comes as 39.99998 and would truncate to 39), and
// a Wayland compositor's 1/256 of its unit reaches 3/256 at scale 3; a true
// fraction of a pixel is kept.
double geraetepixel(double einheiten, double skala);
Zeigerlage zeigerlage(double x, double y, double skala, int breite, int hoehe);  // x, y in toolkit units

// One pointer gesture over the board's window: turns the window's pointer
// events, in order, into taps and drags of the surface. A drag begins with a
// movement while a button is held after the pointer was over the surface
// (also after a press elsewhere in the window), goes on outside it, and ends
// with the release of the buttons; a tap is a primary press and release both
// over the surface, and says whether the surface was dragged since that
// press. A release that never comes (focus or capture taken, Alt+Tab) ends
// the drag as a release outside the surface does, with no tap: at the next
// movement with no button held, or when the window says its capture or
// focus was lost; the buttons still held then drag nothing more. Every event tells the surface first where the pointer
// is. A press that begins a drag of another widget (the zoom field's selection) drags nothing here. Each tap and drag
// is recorded where the target says, before the target gets it. The window's thread only.
class Zeigergeste {
public:
  explicit Zeigergeste(Zeigerziel& ziel);

  // `knopf` the button that changed, `gehalten` the buttons held after the
  // event; `anderesZiel`: the press is on a widget that drags by itself.
  void druecken(Knopf knopf, unsigned gehalten, Zeigerlage lage, bool anderesZiel);
  void bewegen(unsigned gehalten, Zeigerlage lage);
  void loslassen(Knopf knopf, unsigned gehalten, Zeigerlage lage);
  void verlassen();                       // the pointer left for another window; changes no tap or drag
  void verloren();                        // the window lost the pointer's capture or the focus
  bool ziehend() const { return zieht; }  // a drag of the surface runs

private:
  void zugEnden();  // the drag's end, recorded as a script's drag
  Zeigerziel& ziel;
  bool letzteUeber = false;      // the previous event was over the surface
  bool zieht = false;            // the surface's drag runs
  bool andererZug = false;       // the press began a drag of another widget
  bool druckUeber = false;       // the primary press was over the surface
  bool gezogen = false;          // the surface was dragged since the primary press
  bool druckFrei = false;        // the press was over the surface and began no drag yet
  Zeigerlage anfang;             // the press that began the gesture
  Zeigerlage zugEnde;            // the drag's last step
  std::int64_t zugSchritte = 0;  // the drag's steps so far
};

}  // namespace zeichenpult
