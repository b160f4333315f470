#pragma once

#include "zeichenpult/intern/skript/Eingabeskript.h"
#include "zeichenpult/intern/eingabe/Zeigergeste.h"

#include <functional>
#include <string>

namespace zeichenpult {

class Malflaeche;
class Scheinuhr;

// Runs a checked input script into the board's surface, through the
// handlers a window's events reach: the pointer gesture (Zeigergeste) for
// taps and drags, the surface's key and wheel handlers, and the zoom field,
// whose typing and Return `zoomTippen` does. Each step waits for its turn on
// the driven virtual clock (Scheinuhr), so it runs only while the client
// function waits on the board or has returned. The thread that calls
// laufen is the window's thread meanwhile; mal, uhr and zoomTippen outlive
// the run.
class Skriptlauf {
public:
  Skriptlauf(Eingabeskript skript, Malflaeche& mal, Scheinuhr& uhr, std::function<void(const std::string&)> zoomTippen);

  // Every step in turn, until the last or until the clock stops (the board
  // was closed). False when a save failed: one line "datei:zeile: grund" on
  // standard error, and no step after it runs.
  bool laufen();

private:
  void zeigen(const Skriptschritt& s);  // tippen, ziehen
  void tasten(const Skriptschritt& s);  // taste, halten, loslassen
  bool speichern(const Skriptschritt& s) const;

  Eingabeskript skript;
  Malflaeche& mal;
  Scheinuhr& uhr;
  std::function<void(const std::string&)> zoomTippen;
  Zeigergeste geste;
};

}  // namespace zeichenpult
