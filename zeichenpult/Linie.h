#pragma once

#include "zeichenpult/Punkt.h"
#include "zeichenpult/Textform.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace zeichenpult {

/// A straight line from its first end (X, Y) to its second end (X2, Y2), both
/// ends included. With dx = X2 - X and dy = Y2 - Y: when |dx| >= |dy| (and not
/// both 0) the ends are taken in the order that makes dx > 0, and for t = 0 ..
/// dx the pixel (X + t, Y + floor((2 dy t + dx) / (2 dx))) is drawn: the row
/// rounded to the nearest, halves upward. When |dy| > |dx|, the same with x and
/// y exchanged. Equal ends draw one pixel. So the line from A to B is the line
/// from B to A. The rule is exact for any coordinates, and drawing walks only
/// the part that can lie on the board. The hit area is exactly the pixels
/// drawn.
///
/// The position is the first end: SetX, SetY and Verschieben move the whole
/// line, each end held at the 64-bit limits (Punkt's fields X and Y hold the
/// first end alone). The second end has its own
/// accessors. Any thread may read or change either end at any time, and each
/// change marks the stamp; a reader may see one coordinate changed and not yet
/// another, as for the position.
class Linie : public Punkt, public Textform {
public:
  /// The line from (x1, y1) to (x2, y2).
  Linie(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) : Punkt(x1, y1), x2(x2), y2(y2) {}

  bool IstEnthalten(std::int64_t x, std::int64_t y) const override;  ///< exactly the pixels drawn
  void SetX(std::int64_t x) override;                                ///< both ends by x - X
  void SetY(std::int64_t y) override;                                ///< both ends by y - Y
  void Verschieben(std::int64_t dx, std::int64_t dy) override;       ///< both ends
  void Zeichnen(Matrix& punkte) const override;                      ///< the line's on-board pixels
  std::string String() const override;                               ///< "Linie: X Y X2 Y2"

  std::int64_t GetX2() const noexcept { return x2.load(std::memory_order_relaxed); }  ///< the second end's column
  std::int64_t GetY2() const noexcept { return y2.load(std::memory_order_relaxed); }  ///< the second end's row
  void SetX2(std::int64_t x);                                                         ///< moves the second end only
  void SetY2(std::int64_t y);                                                         ///< moves the second end only

private:
  void setzeEnde(std::atomic<std::int64_t>& ende, std::int64_t wert) noexcept;  ///< with aendern held

  std::mutex aendern;  ///< one change of the ends at a time, so that a move keeps the line's shape
  std::atomic<std::int64_t> x2;
  std::atomic<std::int64_t> y2;
};

/// A new line from (x1, y1) to (x2, y2).
std::shared_ptr<Linie> NewLinie(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);

}  // namespace zeichenpult
