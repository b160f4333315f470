#pragma once

#include "zeichenpult/Matrix.h"
#include "zeichenpult/intern/bild/Abbildung.h"
#include "zeichenpult/intern/bild/Bereich.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace zeichenpult {

// The board's picture kept by rows, one bit a cell (bit x % 64 of word
// x / 64 is column x), as the image is drawn: a row of the image reads one
// row of 50 bytes here instead of 400 cells 500 bytes apart in the matrix.
// Made from a matrix and then only read while shared (folgen makes one that
// nothing else holds follow another); it draws device images by the pixel
// generator's rule (Malflaeche::zeichnen), bit-identical with it.
class Zeilenbild {
public:
  static constexpr std::size_t woerter = (Breite + 63) / 64;
  using Zeile = std::array<std::uint64_t, woerter>;

  explicit Zeilenbild(const Matrix& bild);
  // Made into the picture of `bild`, which differs from that of `vorher` in
  // the board pixels of `aenderung` at most, when this picture differs from
  // vorher's in the board pixels of `anders` at most: the rows of `anders`
  // are copied, the words of `aenderung` made anew, the others left alone.
  // Only while nothing else reads this picture.
  void folgen(const Matrix& bild, const Zeilenbild& vorher, Bereich anders, Bereich aenderung);

  const Zeile& zeile(std::size_t y) const { return zeilen[y]; }
  // Whether row y shows the same cells as row y - 1 (never for row 0).
  bool wieVorige(std::size_t y) const { return gleichOben[y]; }
  bool operator==(const Zeilenbild&) const = default;

  // The board pixels that differ from `anderes`, as the box around them.
  Bereich unterschied(const Zeilenbild& anderes) const;
  // The same when the two differ in rows von .. bis - 1 at most.
  Bereich unterschied(const Zeilenbild& anderes, std::size_t von, std::size_t bis) const;

  // Device pixels `bereich` of the image that `karte` maps, into `ziel`,
  // which is where device pixel (bereich.x0, bereich.y0) goes; rows lie
  // `zeilenabstand` bytes apart. What lies outside the map's image is left
  // alone. Each board row shown is drawn once, in runs of one colour; device
  // rows that show the same cells are copies of the first.
  template <class Pixel>
  void zeichne(Pixel* ziel, std::ptrdiff_t zeilenabstand, const Abbildung& karte, Bereich bereich, Pixel schwarz,
               Pixel weiss) const;

private:
  std::array<Zeile, Hoehe> zeilen;  // each word written by the constructor
  // Found once, while the rows are fresh in the cache, for the frames that
  // copy a row that repeats the one above.
  std::array<bool, Hoehe> gleichOben;
};

}  // namespace zeichenpult
