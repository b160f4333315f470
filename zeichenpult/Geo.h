#pragma once

#include <cstdint>

namespace zeichenpult {

struct Matrix;

// A figure on the board: it knows its reference point, can be moved, says
// whether a board pixel is in its hit area and draws itself by setting pixels
// black (it never clears one). Surfaces and clients share figures through
// std::shared_ptr<Geo>; a figure carries no lock of its own (see Malflaeche).
class Geo {
public:
  virtual ~Geo() = default;

  virtual std::int64_t GetX() const = 0;                            // reference point's column
  virtual std::int64_t GetY() const = 0;                            // reference point's row
  virtual bool IstEnthalten(std::int64_t x, std::int64_t y) const = 0;  // pixel in the hit area?
  virtual void SetX(std::int64_t x) = 0;                            // moves the reference column
  virtual void SetY(std::int64_t y) = 0;                            // moves the reference row
  virtual void Verschieben(std::int64_t dx, std::int64_t dy) = 0;   // x += dx, y += dy
  virtual void Zeichnen(Matrix& punkte) const = 0;                  // sets its on-board pixels
};

}  // namespace zeichenpult
