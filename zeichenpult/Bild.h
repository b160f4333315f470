#pragma once

#include "zeichenpult/Punkt.h"
#include "zeichenpult/Textform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zeichenpult {

/// A black-and-white picture, most often read from a file (NewBild): its
/// top-left corner at (X, Y), Breite columns and Hoehe rows of pixels, each
/// black or white. It draws its black pixels; the white ones leave what lies
/// under it. Its hit area is the whole picture, black and white: columns X ..
/// X + Breite - 1, rows Y .. Y + Hoehe - 1, so a drag takes it anywhere on
/// it. The pixels never change; the position may be read and changed from
/// any thread, and each move marks the stamp. Copies share the pixels.
class Bild : public Punkt, public Textform {
public:
  /// A picture of breite x hoehe pixels at (x, y): schwarz holds one value
  /// per pixel, row after row from the top, non-zero for black. Sizes below 1,
  /// or a schwarz of another length, make an empty picture (0 x 0).
  Bild(std::int64_t x, std::int64_t y, std::int64_t breite, std::int64_t hoehe, std::vector<std::uint8_t> schwarz);
  Bild(const Bild&) = default;            ///< the same picture and position, with a stamp of its own
  Bild& operator=(const Bild&) = delete;  ///< a picture keeps its pixels

  bool IstEnthalten(std::int64_t x, std::int64_t y) const override;  ///< the whole picture's rectangle
  void Zeichnen(Matrix& punkte) const override;                      ///< its black pixels on the board
  std::string String() const override;                               ///< "Bild: X Y Breite Hoehe"

  std::int64_t GetBreite() const noexcept { return breite; }  ///< its columns of pixels
  std::int64_t GetHoehe() const noexcept { return hoehe; }    ///< its rows of pixels
  bool IstSchwarz(std::int64_t x, std::int64_t y) const;      ///< its own pixel (x, y), from its top-left corner

private:
  std::int64_t breite = 0;
  std::int64_t hoehe = 0;
  std::shared_ptr<const std::vector<std::uint8_t>> schwarz;  ///< shared by copies: never changed
};

/// The picture of the file at pfad, a PNG or a PBM (told apart by the
/// content), its top-left corner at (x, y). A pixel is black where the file's
/// pixel is dark: its grey value, or a colour's luminance, below half of the
/// file's own scale; a pixel whose alpha is below half counts as white. A
/// file that cannot be read, or is no such picture, throws
/// std::runtime_error naming the file and the reason, such as `das Bild
/// figur.png liess sich nicht lesen: die Datei fehlt`.
std::shared_ptr<Bild> NewBild(std::int64_t x, std::int64_t y, const std::string& pfad);

}  // namespace zeichenpult
