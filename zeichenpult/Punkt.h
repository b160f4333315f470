#pragma once

#include "zeichenpult/Geo.h"

namespace zeichenpult {

// The position record and the one-pixel figure. Rechteck and Text build on it
// and take over its position operations unchanged.
class Punkt : public Geo {
public:
  Punkt() = default;
  Punkt(std::int64_t x, std::int64_t y) : X(x), Y(y) {}

  std::int64_t GetX() const override { return X; }
  std::int64_t GetY() const override { return Y; }
  bool IstEnthalten(std::int64_t x, std::int64_t y) const override;  // exactly (X, Y)
  void SetX(std::int64_t x) override { X = x; }
  void SetY(std::int64_t y) override { Y = y; }
  void Verschieben(std::int64_t dx, std::int64_t dy) override;
  void Zeichnen(Matrix& punkte) const override;                      // the pixel (X, Y)

  std::int64_t X = 0;  // column
  std::int64_t Y = 0;  // row
};

}  // namespace zeichenpult
