#pragma once

#include "zeichenpult/intern/eingabe/Ereignisse.h"

namespace zeichenpult {

class Aufnahme;

// What a pointer gesture ends in: the surface's tap and drag handlers
// (Malflaeche), or a test's record of them, and where the pointer is.
// Positions in the surface's device pixels. Called on the window's thread.
class Zeigerziel {
public:
  virtual ~Zeigerziel() = default;

  virtual void Tapped(const Zeigerereignis& ev) = 0;      // a primary press and release over the surface
  virtual void Dragged(const Ziehereignis& ev) = 0;       // one step of a drag
  virtual void DragEnd() = 0;                             // the drag's buttons were released
  virtual void MouseMoved(const Zeigerbewegung& ev) = 0;  // every pointer event, before its tap or drag step
  virtual void MouseOut() = 0;                            // the pointer left the surface for another window
  virtual Aufnahme* aufnahme() const { return nullptr; }  // where the gestures are recorded, if anywhere
};

}  // namespace zeichenpult
