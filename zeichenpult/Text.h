#pragma once

#include "zeichenpult/Punkt.h"
#include "zeichenpult/Textform.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

namespace zeichenpult {

// One glyph: six column values, left to right; bit r of a column is glyph row
// r, row 0 at the top. A set bit draws black, a clear bit leaves the pixel.
using Glyphe = std::array<std::uint8_t, 6>;

inline constexpr int ersterCode = 32;              // the glyph of byte b is font[b - ersterCode]
extern const std::array<Glyphe, 96> font;          // codes 32 .. 127, fixed pitch

// A text figure: the string's bytes drawn with the built-in font, one cell of
// 7 columns (6 glyph columns and a gap) per byte, starting at column X. The
// glyphs fill rows Y - 8 .. Y - 1: a text is drawn above its Y. Bytes outside
// 32 .. 127 draw as blank cells. Position and string may be read and changed
// from any thread; each change marks the stamp like a move.
class Text : public Punkt, public Textform {
public:
  Text(std::int64_t x, std::int64_t y, std::string s)
      : Punkt(x, y), inhalt(std::make_shared<const std::string>(std::move(s))) {}
  Text(const Text& t) noexcept : Punkt(t), Textform(t), inhalt(t.geteilterInhalt()) {}
  Text& operator=(const Text& t) noexcept;

  // Columns X .. X + Trefferbreite(), rows Y - 8 .. Y; both ends included.
  bool IstEnthalten(std::int64_t x, std::int64_t y) const override;
  void Zeichnen(Matrix& punkte) const override;
  std::string String() const override;  // "Text: X Y " followed by the string itself

  // 7 per byte of the font, 2 per other byte: a text holding bytes outside the
  // font is hit over a shorter span than it is drawn.
  std::int64_t Trefferbreite() const;

  std::string GetInhalt() const;    // the bytes drawn
  void SetInhalt(std::string s);

private:
  // The string is replaced whole, never changed in place: who holds it may
  // read it without the lock while another thread sets a new one.
  std::shared_ptr<const std::string> geteilterInhalt() const noexcept;

  mutable std::mutex inhaltSperre;  // guards inhalt, the pointer only
  std::shared_ptr<const std::string> inhalt;
};

static_assert(std::is_nothrow_move_constructible_v<Text> && std::is_copy_constructible_v<Text> &&
              std::is_copy_assignable_v<Text>);

std::shared_ptr<Text> NewText(std::int64_t x, std::int64_t y, std::string s);

}  // namespace zeichenpult
