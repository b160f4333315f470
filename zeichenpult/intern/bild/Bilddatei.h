#pragma once

#include "zeichenpult/intern/bild/Bitbild.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeichenpult {

// A black-and-white picture as a file, written without any toolkit: PNG or
// binary PBM, packed as a Bitbild. Pixels come one byte each, row after
// row, 0 for black and anything else for white. Any thread.
struct Bilddatei {
  int Breite = 0;
  int Hoehe = 0;
  std::vector<std::uint8_t> Pixel;  // Breite * Hoehe bytes, rows from the top

  // The reason speichern gives for a name it does not write.
  static constexpr const char* NurPngUndPbm = "nur .png und .pbm werden geschrieben";

  // Whether speichern writes a file of this name: one ending in ".png" or
  // ".pbm", in any case; and whether as PBM.
  static bool unterstuetzt(std::string_view pfad);
  static bool istPbm(std::string_view pfad);

  // The packed picture, and back: 0 for black, 255 for white.
  Bitbild gepackt() const;
  static Bilddatei entpackt(const Bitbild& bild);

  std::vector<std::uint8_t> png() const;
  std::vector<std::uint8_t> pbm() const;

  // PBM when the name ends in ".pbm", PNG when in ".png" (any case); any
  // other name is refused with nothing written (NurPngUndPbm). pfad is either
  // left as it was or replaced at once by the complete picture, through
  // symbolic links, keeping the replaced file's mode; what is no file this
  // process may write is refused (system/Zieldatei.h has the rules). True
  // when it worked; else *grund, if given, says why in a few words. The
  // process's end waits for a save that has begun (Speicherwache).
  bool speichern(const std::string& pfad, std::string* grund = nullptr) const;
};

}  // namespace zeichenpult
