#pragma once

#include <windows.h>

namespace zeichenpult::win32 {

// The board window's bottom bar: the "0000" and "Zeichenpult" labels and
// "Zoom:" as disabled buttons, and the place of the zoom field, in a font of
// a fixed pixel height at every display scale. The labels go with the
// window; the font goes with this object, after the window. The window's
// thread only.
class Bodenzeile {
public:
  static constexpr int Hoehe = 49;  // so the image is 408 x 500 at start

  explicit Bodenzeile(HWND fenster);
  ~Bodenzeile();
  Bodenzeile(const Bodenzeile&) = delete;
  Bodenzeile& operator=(const Bodenzeile&) = delete;

  void schriftFuer(HWND element) const;  // the bar's font for another of its elements
  // Places the labels and the zoom field `feld` in a client area of breite
  // x hoehe: the clock field at the left edge, "Zoom:" and the field at the
  // right, the text field centred in the space between. Returns the image's
  // height, what the bar leaves.
  int anordnen(int breite, int hoehe, HWND feld) const;

private:
  HFONT schrift = nullptr;
  HWND labelTime = nullptr;
  HWND labelText = nullptr;
  HWND labelZoom = nullptr;
};

}  // namespace zeichenpult::win32
