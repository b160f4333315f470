#pragma once

#include "zeichenpult/intern/bild/Bereich.h"

#include <cstdint>
#include <vector>

namespace zeichenpult {

// The device-to-board map of one image size and zoom: which board column
// each device column shows and which board row each device row shows, by the
// pixel generator's rule (32-bit division, truncated), gathered into
// stretches of device pixels that show the same board pixel. The map only
// grows with the zoom, so a stretch beyond the board is the last one. A plain
// value, made once per size and zoom and then only read.
class Abbildung {
public:
  static constexpr std::int32_t rand = -2;     // a frame line, black across the whole image
  static constexpr std::int32_t daneben = -1;  // beyond the board: white, but for frame lines

  // Device pixels anfang .. ende - 1 show board column (or row) brett, or
  // lie on a frame line (rand) or beyond the board (daneben).
  struct Strecke {
    int anfang;
    int ende;
    std::int32_t brett;
  };

  Abbildung(int w, int h, float zoom);

  bool passt(int w, int h, float zoom) const { return w == breite && h == hoehe && zoom == faktor; }
  int GetBreite() const { return breite; }
  int GetHoehe() const { return hoehe; }
  // The device pixels of the image that show any of the board pixels
  // `brett`, as a rectangle; empty where the zoom skips all of them.
  Bereich geraetebereich(Bereich brett) const;
  const std::vector<Strecke>& Spalten() const { return spalten; }
  const std::vector<Strecke>& Zeilen() const { return zeilen; }
  // The stretches of Spalten() that lie on a frame line, left to right.
  const std::vector<Strecke>& Randspalten() const { return randspalten; }
  // The first device column beyond the board: from here on every row is
  // white but for the frame rows, whatever the picture.
  int Brettende() const { return brettende; }
  // Where every board column up to the image's edge is shown (zoom 1 and
  // more): the first device column of each, and Brettende() after the last
  // one shown. Empty where columns are skipped.
  const std::vector<int>& Spaltenanfaenge() const { return spaltenanfaenge; }

private:
  int breite;
  int hoehe;
  float faktor;
  std::vector<Strecke> spalten;
  std::vector<Strecke> zeilen;
  std::vector<Strecke> randspalten;
  int brettende;
  std::vector<int> spaltenanfaenge;
  std::vector<std::int32_t> spaltenBrett;  // per device column its board column, held at Breite
  std::vector<std::int32_t> zeilenBrett;   // per device row its board row, held at Hoehe
};

}  // namespace zeichenpult
