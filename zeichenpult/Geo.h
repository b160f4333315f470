#pragma once

#include "zeichenpult/Matrix.h"

#include <cstdint>

namespace zeichenpult {

class Stempel;

/// A figure on the board: it knows its reference point, can be moved, says
/// whether a board pixel is in its hit area and draws itself by setting pixels
/// black (it never clears one). Surfaces and clients share figures through
/// std::shared_ptr<Geo>.
///
/// Figures are used from several threads at once: the window's threads call
/// Zeichnen (with the surface's lock held), IstEnthalten, GetX/GetY and, while
/// dragging, SetX/SetY, while the client may move the figure from its own
/// thread. Punkt, Rechteck and Text keep their state in atomics, or under a
/// lock of their own, for this.
/// A client's own figure type must make its state just as safe (atomics, or a
/// lock of its own that it never holds while calling the board). Its calls may
/// add figures or clear the surface on the same thread, but Zeichnen must not
/// wait for another thread that uses the board. An exception from a call made
/// by the window's event handlers refuses that event (see Malflaeche).
///
/// A surface keeps the plain figures drawn in a layer between redraws only
/// while it can tell when one changes: through the figure's stamp (Stempel),
/// which the figure marks after each change to what it draws. A figure
/// without one makes every redraw of its surface a full one.
class Geo {
public:
  virtual ~Geo();

  virtual std::int64_t GetX() const = 0;                                ///< reference point's column
  virtual std::int64_t GetY() const = 0;                                ///< reference point's row
  virtual bool IstEnthalten(std::int64_t x, std::int64_t y) const = 0;  ///< pixel in the hit area?
  virtual void SetX(std::int64_t x) = 0;                                ///< moves the reference column
  virtual void SetY(std::int64_t y) = 0;                                ///< moves the reference row
  virtual void Verschieben(std::int64_t dx, std::int64_t dy) = 0;       ///< x += dx, y += dy
  virtual void Zeichnen(Matrix& punkte) const = 0;                      ///< sets its on-board pixels
  /// The stamp marked after every change to what Zeichnen draws, or none.
  virtual const Stempel* GetStempel() const { return nullptr; }
};

/// True when some board pixel is drawn by both figures: exactly as the
/// picture shows them, so pixels off the board never touch. Figures whose
/// boxes lie apart are told apart without drawing. Any thread; a figure
/// moved meanwhile counts where either drawing found it.
bool Beruehren(const Geo& a, const Geo& b);

}  // namespace zeichenpult
