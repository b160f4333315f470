/*
 * Builds the bar below the image from three disabled buttons used as labels, and computes where
 * they and the zoom field go. The labels are created without a size; anordnen measures their texts
 * in the bar's font and must run after construction and again whenever the client area changes.
 */
#include "zeichenpult/win32/Bodenzeile.h"

#include <algorithm>

namespace zeichenpult::win32 {
namespace {

constexpr int schrifthoehe = 15;  // the bar's font, in pixels at every display scale
constexpr int elementhoehe = 27;
constexpr int abstand = 4;
constexpr int feldbreite = 72;

HWND beschriftung(HWND eltern, const wchar_t* text, DWORD ausrichtung) {
  return CreateWindowExW(0, L"BUTTON", text, WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_PUSHBUTTON | ausrichtung, 0, 0, 0,
                         0, eltern, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// Selects the font into the device context first, as the context does not take over the control's
// own font. Measures at most 31 characters and adds 16 pixels of margin.
int textbreite(HWND element, HFONT schrift) {
  wchar_t text[32] = {};
  const int laenge = GetWindowTextW(element, text, 32);
  HDC geraet = GetDC(element);
  const HGDIOBJ vorher = SelectObject(geraet, schrift);
  SIZE ausmass{};
  GetTextExtentPoint32W(geraet, text, laenge, &ausmass);
  SelectObject(geraet, vorher);
  ReleaseDC(element, geraet);
  return ausmass.cx + 16;
}

}  // namespace

Bodenzeile::Bodenzeile(HWND fenster)
    : schrift(CreateFontW(-schrifthoehe, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Segoe UI")),
      labelTime(beschriftung(fenster, L"0000", BS_LEFT)),
      labelText(beschriftung(fenster, L"Zeichenpult", BS_CENTER)),
      labelZoom(beschriftung(fenster, L"Zoom:", BS_CENTER)) {
  for (HWND element : {labelTime, labelText, labelZoom}) schriftFuer(element);
}

Bodenzeile::~Bodenzeile() {
  if (schrift) DeleteObject(schrift);
}

void Bodenzeile::schriftFuer(HWND element) const {
  SendMessageW(element, WM_SETFONT, reinterpret_cast<WPARAM>(schrift), FALSE);
}

int Bodenzeile::anordnen(int breite, int hoehe, HWND feld) const {
  // A client height of 549 leaves 500 for the image and puts the elements at y = 511; below 49 the
  // image height stays 0 and the bar is cut off at the bottom.
  const int bild = std::max(0, hoehe - Hoehe);
  const int y = bild + (Hoehe - elementhoehe) / 2;
  const int zeitBreite = textbreite(labelTime, schrift);
  const int textBreite = textbreite(labelText, schrift);
  const int zoomBreite = textbreite(labelZoom, schrift);
  const int feldX = breite - abstand - feldbreite;
  const int zoomX = feldX - abstand - zoomBreite;
  // With breite 408 and label widths of 44, 90 and 50, feldX is 332, zoomX 278 and frei 230, so
  // the middle label starts at 118. If frei is less than its width, it overlaps its neighbours.
  const int frei = zoomX - (abstand + zeitBreite);
  MoveWindow(labelTime, abstand, y, zeitBreite, elementhoehe, TRUE);
  MoveWindow(labelText, abstand + zeitBreite + (frei - textBreite) / 2, y, textBreite, elementhoehe, TRUE);
  MoveWindow(labelZoom, zoomX, y, zoomBreite, elementhoehe, TRUE);
  MoveWindow(feld, feldX, y, feldbreite, elementhoehe, TRUE);
  return bild;
}

}  // namespace zeichenpult::win32
