#pragma once

#include "zeichenpult/Punkt.h"
#include "zeichenpult/Textform.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace zeichenpult {

/// A filled disc around its centre (X, Y): the set D of all pixels (x, y) with
/// (x - X)^2 + (y - Y)^2 <= r^2 + r for the radius r >= 0; a negative radius
/// draws nothing. r = 0 is the centre pixel alone. Exact for any coordinates;
/// drawing walks only the rows and columns that can lie on the board. The hit
/// area is exactly the pixels drawn. Any thread may move it or change its
/// radius at any time, and each change marks the stamp; SetX, SetY and
/// Verschieben move the centre.
class Kreisflaeche : public Punkt, public Textform {
public:
  Kreisflaeche(std::int64_t mx, std::int64_t my, std::int64_t r)
      : Punkt(mx, my), radius(r) {}  ///< centre (mx, my) and radius r

  bool IstEnthalten(std::int64_t x, std::int64_t y) const override;  ///< exactly the pixels of D
  void Zeichnen(Matrix& punkte) const override;                      ///< D's on-board pixels
  std::string String() const override;                               ///< "Kreisflaeche: X Y Radius"

  std::int64_t GetRadius() const noexcept { return radius.load(std::memory_order_relaxed); }  ///< the radius
  /// Sets the radius; a change marks the stamp.
  void SetRadius(std::int64_t r) noexcept {
    if (radius.exchange(r, std::memory_order_relaxed) != r) Geaendert();
  }

private:
  std::atomic<std::int64_t> radius;
};

/// A new disc around (mx, my) with radius r.
std::shared_ptr<Kreisflaeche> NewKreisflaeche(std::int64_t mx, std::int64_t my, std::int64_t r);

}  // namespace zeichenpult
