#pragma once

#include "zeichenpult/Punkt.h"
#include "zeichenpult/Textform.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace zeichenpult {

/// A circle around its centre (X, Y): the pixels of the disc D of Kreisflaeche
/// with the same centre and radius that have at least one of their four neighbours
/// outside D. r = 0 is the centre pixel; a negative radius draws nothing. Exact
/// for any coordinates; drawing walks only what can lie on the board. The hit
/// area is exactly the pixels drawn. Any thread may move it or change its
/// radius at any time, and each change marks the stamp; SetX, SetY and
/// Verschieben move the centre.
class Kreis : public Punkt, public Textform {
public:
  Kreis(std::int64_t mx, std::int64_t my, std::int64_t r)
      : Punkt(mx, my), radius(r) {}  ///< centre (mx, my) and radius r

  bool IstEnthalten(std::int64_t x, std::int64_t y) const override;  ///< exactly the pixels drawn
  void Zeichnen(Matrix& punkte) const override;                      ///< the ring's on-board pixels
  std::string String() const override;                               ///< "Kreis: X Y Radius"

  std::int64_t GetRadius() const noexcept { return radius.load(std::memory_order_relaxed); }  ///< the radius
  /// Sets the radius; a change marks the stamp.
  void SetRadius(std::int64_t r) noexcept {
    if (radius.exchange(r, std::memory_order_relaxed) != r) Geaendert();
  }

private:
  std::atomic<std::int64_t> radius;
};

/// A new circle around (mx, my) with radius r.
std::shared_ptr<Kreis> NewKreis(std::int64_t mx, std::int64_t my, std::int64_t r);

}  // namespace zeichenpult
