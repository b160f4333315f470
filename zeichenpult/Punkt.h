#pragma once

#include "zeichenpult/Geo.h"
#include "zeichenpult/Koordinate.h"

#include <type_traits>

namespace zeichenpult {

// The position record and the one-pixel figure. Rechteck and Text build on it
// and take over its position operations unchanged. Any thread may move it or
// read its position at any time (see Koordinate); a copy is a plain value.
class Punkt : public Geo {
public:
  Punkt() = default;
  Punkt(std::int64_t x, std::int64_t y) : X(x), Y(y) {}

  std::int64_t GetX() const override { return X.Get(); }
  std::int64_t GetY() const override { return Y.Get(); }
  bool IstEnthalten(std::int64_t x, std::int64_t y) const override;  // exactly (X, Y)
  void SetX(std::int64_t x) override { X.Set(x); }
  void SetY(std::int64_t y) override { Y.Set(y); }
  void Verschieben(std::int64_t dx, std::int64_t dy) override;       // held at the 64-bit limits
  void Zeichnen(Matrix& punkte) const override;                      // the pixel (X, Y)

  Koordinate X;  // column
  Koordinate Y;  // row
};

static_assert(std::is_nothrow_copy_constructible_v<Punkt> && std::is_nothrow_copy_assignable_v<Punkt> &&
              std::is_nothrow_move_constructible_v<Punkt> && std::is_nothrow_move_assignable_v<Punkt>);

}  // namespace zeichenpult
