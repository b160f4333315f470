#pragma once

#include "zeichenpult/Geo.h"
#include "zeichenpult/Koordinate.h"
#include "zeichenpult/Stempel.h"

#include <type_traits>

namespace zeichenpult {

/// The position record and the one-pixel figure. Rechteck and Text build on it
/// and take over its position operations unchanged. Any thread may move it or
/// read its position at any time (see Koordinate); a copy is a plain value.
///
/// Every move marks its stamp. A client's type derived from it that draws from
/// state of its own marks each change of that state with Geaendert, or answers
/// no stamp from GetStempel; otherwise its surface shows a stale picture.
class Punkt : public Geo {
public:
  Punkt() = default;                                                                ///< the point (0, 0)
  Punkt(std::int64_t x, std::int64_t y) noexcept : X(x, stempel), Y(y, stempel) {}  ///< the point (x, y)
  /// p's position, with a stamp of its own.
  Punkt(const Punkt& p) noexcept : Geo(p), X(p.X.Get(), stempel), Y(p.Y.Get(), stempel) {}
  Punkt& operator=(const Punkt& p) noexcept = default;  ///< marks the stamp through X and Y

  std::int64_t GetX() const override { return X.Get(); }
  std::int64_t GetY() const override { return Y.Get(); }
  bool IstEnthalten(std::int64_t x, std::int64_t y) const override;  ///< exactly (X, Y)
  void SetX(std::int64_t x) override { X.Set(x); }
  void SetY(std::int64_t y) override { Y.Set(y); }
  void Verschieben(std::int64_t dx, std::int64_t dy) override;  ///< held at the 64-bit limits
  void Zeichnen(Matrix& punkte) const override;                 ///< the pixel (X, Y)
  const Stempel* GetStempel() const override { return &stempel; }

  Koordinate X{0, stempel};  ///< column
  Koordinate Y{0, stempel};  ///< row

protected:
  void Geaendert() noexcept { stempel.Geaendert(); }  ///< after a change of what Zeichnen draws

private:
  Stempel stempel;  ///< bound to X and Y before it is built; they only keep its address
};

static_assert(std::is_nothrow_copy_constructible_v<Punkt> && std::is_nothrow_copy_assignable_v<Punkt> &&
              std::is_nothrow_move_constructible_v<Punkt> && std::is_nothrow_move_assignable_v<Punkt>);

}  // namespace zeichenpult
