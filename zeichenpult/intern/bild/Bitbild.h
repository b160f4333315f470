#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zeichenpult {

// A black-and-white picture packed as its files keep it: rows of whole
// bytes, eight pixels a byte from the most significant bit on, a set bit
// black, the rest of a row's last byte clear. Written without any toolkit
// as PNG (one bit per pixel, grey, compressed by zlib at a fast level) or
// binary PBM; Bilddatei is the same picture a byte a pixel. Any thread.
struct Bitbild {
  int Breite = 0;
  int Hoehe = 0;
  std::vector<std::uint8_t> Zeilen;  // Hoehe rows of zeilenlaenge(Breite) bytes, from the top

  // The bytes of a row, none for a width of none or less.
  static std::size_t zeilenlaenge(int breite);

  std::vector<std::uint8_t> png() const;
  std::vector<std::uint8_t> pbm() const;

  // As Bilddatei::speichern; a picture whose rows do not fill Zeilen
  // exactly is refused.
  bool speichern(const std::string& pfad, std::string* grund = nullptr) const;
};

}  // namespace zeichenpult
