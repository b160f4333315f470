#pragma once

#include "zeichenpult/Punkt.h"
#include "zeichenpult/Textform.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace zeichenpult {

// A filled rectangle with its top-left corner at (X, Y): every pixel of the
// columns X .. X + Breite and the rows Y .. Y + Hoehe, edges inclusive as for
// Rechteck; a negative extent draws nothing. Drawing walks only its on-board
// part. The hit area is exactly the pixels drawn. Any thread may move it or
// change its extents at any time, and each change marks the stamp; SetX, SetY
// and Verschieben move the corner.
class Rechteckflaeche : public Punkt, public Textform {
public:
  Rechteckflaeche(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h) : Punkt(x, y), breite(b), hoehe(h) {}

  bool IstEnthalten(std::int64_t x, std::int64_t y) const override;  // exactly the pixels drawn
  void Zeichnen(Matrix& punkte) const override;                      // its on-board pixels
  std::string String() const override;                               // "Rechteckflaeche: X Y Breite Hoehe"

  std::int64_t GetBreite() const noexcept { return breite.load(std::memory_order_relaxed); }
  void SetBreite(std::int64_t b) noexcept;  // right edge at column X + b
  std::int64_t GetHoehe() const noexcept { return hoehe.load(std::memory_order_relaxed); }
  void SetHoehe(std::int64_t h) noexcept;   // bottom edge at row Y + h

private:
  std::atomic<std::int64_t> breite;
  std::atomic<std::int64_t> hoehe;
};

std::shared_ptr<Rechteckflaeche> NewRechteckflaeche(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h);

}  // namespace zeichenpult
