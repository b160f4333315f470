#pragma once

#include "zeichenpult/Punkt.h"
#include "zeichenpult/Textform.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

namespace zeichenpult {

/// One glyph: six column values, left to right; bit r of a column is glyph row
/// r, row 0 at the top. A set bit draws black, a clear bit leaves the pixel.
using Glyphe = std::array<std::uint8_t, 6>;

inline constexpr int ersterCode = 32;      ///< the glyph of byte b is font[b - ersterCode]
extern const std::array<Glyphe, 96> font;  ///< codes 32 .. 127, fixed pitch

/// The glyphs beyond ASCII, one for each of these characters of a text.
struct Zusatzglyphe {
  char32_t Zeichen;  ///< the character, as a code point
  Glyphe Bild;       ///< its glyph
};
extern const std::array<Zusatzglyphe, 7> umlautfont;  ///< Ä Ö Ü ä ö ü ß

/// A text figure: the string, read as UTF-8, drawn with the built-in font in
/// cells of 7 columns (6 glyph columns and a gap), starting at column X. The
/// glyphs fill rows Y - 8 .. Y - 1: a text is drawn above its Y. An ASCII byte
/// takes one cell, blank outside 32 .. 127; a well-formed character of several
/// bytes takes one cell, blank unless it is in umlautfont; every byte of a
/// malformed sequence takes a blank cell.
///
/// At Groesse g every font pixel is a block of g x g board pixels: the cells
/// are 7 g columns wide and the glyphs fill rows Y - 8 g .. Y - 1, so glyph
/// column c, row r of cell k covers columns X + 7 g k + g c .. + g - 1 and rows
/// Y - 8 g + g r .. + g - 1. Groesse 1 is the plain text; a Groesse below 1
/// draws nothing and is hit nowhere. Position, string and size may be read
/// and changed from any thread; each change marks the stamp like a move.
class Text : public Punkt, public Textform {
public:
  /// The text s, starting at column x, above row y, each font pixel a
  /// groesse x groesse block.
  Text(std::int64_t x, std::int64_t y, std::string s, std::int64_t groesse = 1)
      : Punkt(x, y), inhalt(std::make_shared<const std::string>(std::move(s))), groesse(groesse) {}
  /// t's position, string and size, with a stamp of its own.
  Text(const Text& t) noexcept : Punkt(t), Textform(t), inhalt(t.geteilterInhalt()), groesse(t.GetGroesse()) {}
  Text& operator=(const Text& t) noexcept;  ///< takes t's position, string and size, marking its own stamp

  /// Columns X .. X + Trefferbreite(), rows Y - 8 Groesse .. Y; both ends
  /// included. Nothing at a Groesse below 1.
  bool IstEnthalten(std::int64_t x, std::int64_t y) const override;
  void Zeichnen(Matrix& punkte) const override;
  std::string String() const override;  ///< "Text: X Y " followed by the string itself

  /// Groesse times 7 per cell with a glyph of the font (codes 32 .. 127 and
  /// umlautfont) and 2 per blank cell of any other byte or character: a text
  /// holding them is hit over a shorter span than it is drawn. 0 at a
  /// Groesse below 1.
  std::int64_t Trefferbreite() const;

  std::string GetInhalt() const;  ///< the bytes drawn
  void SetInhalt(std::string s);  ///< replaces the bytes drawn

  std::int64_t GetGroesse() const noexcept { return groesse.load(std::memory_order_relaxed); }  ///< the size
  /// Sets the size: each font pixel a groesse x groesse block; a change marks the stamp.
  void SetGroesse(std::int64_t groesse) noexcept {
    if (this->groesse.exchange(groesse, std::memory_order_relaxed) != groesse) Geaendert();
  }

private:
  /// The string is replaced whole, never changed in place: who holds it may
  /// read it without the lock while another thread sets a new one.
  std::shared_ptr<const std::string> geteilterInhalt() const noexcept;

  mutable std::mutex inhaltSperre;  ///< guards inhalt, the pointer only
  std::shared_ptr<const std::string> inhalt;
  std::atomic<std::int64_t> groesse;
};

static_assert(std::is_nothrow_move_constructible_v<Text> && std::is_copy_constructible_v<Text> &&
              std::is_copy_assignable_v<Text>);

/// A new text s at column x, above row y, each font pixel a groesse x groesse block.
std::shared_ptr<Text> NewText(std::int64_t x, std::int64_t y, std::string s, std::int64_t groesse = 1);

}  // namespace zeichenpult
