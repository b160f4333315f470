#pragma once

#include "zeichenpult/Punkt.h"
#include "zeichenpult/Textform.h"

#include <atomic>
#include <memory>
#include <string>
#include <type_traits>

namespace zeichenpult {

/// A rectangle outline with its top-left corner at the embedded Punkt. Both
/// edges are inclusive: columns X .. X + Breite, rows Y .. Y + Hoehe. Negative
/// extents are kept as they are (a negative Breite draws no horizontal edge,
/// and a negative extent contains no pixel). Corner and extents may be read
/// and changed from any thread; each change marks the stamp like a move.
class Rechteck : public Punkt, public Textform {
public:
  /// Corner (x, y), Breite b, Hoehe h.
  Rechteck(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h) noexcept
      : Punkt(x, y), breite(b), hoehe(h) {}
  /// r's corner and extents, with a stamp of its own.
  Rechteck(const Rechteck& r) noexcept : Punkt(r), Textform(r), breite(r.GetBreite()), hoehe(r.GetHoehe()) {}
  Rechteck& operator=(const Rechteck& r) noexcept;  ///< takes r's corner and extents, marking its own stamp

  bool IstEnthalten(std::int64_t x, std::int64_t y) const override;  ///< the whole filled area
  void Zeichnen(Matrix& punkte) const override;                      ///< the outline's on-board pixels
  std::string String() const override;                               ///< "Rechteck: X Y Breite Hoehe"

  std::int64_t GetBreite() const noexcept { return breite.load(std::memory_order_relaxed); }  ///< horizontal extent
  void SetBreite(std::int64_t b) noexcept;  ///< right edge at column X + b
  std::int64_t GetHoehe() const noexcept { return hoehe.load(std::memory_order_relaxed); }  ///< vertical extent
  void SetHoehe(std::int64_t h) noexcept;  ///< bottom edge at row Y + h

private:
  std::atomic<std::int64_t> breite;
  std::atomic<std::int64_t> hoehe;
};

static_assert(std::is_nothrow_copy_constructible_v<Rechteck> && std::is_nothrow_move_constructible_v<Rechteck> &&
              std::is_nothrow_copy_assignable_v<Rechteck>);

/// A new outline with corner (x, y), Breite b, Hoehe h.
std::shared_ptr<Rechteck> NewRechteck(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h);

}  // namespace zeichenpult
