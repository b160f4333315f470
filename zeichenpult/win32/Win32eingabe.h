#pragma once

#include "zeichenpult/intern/eingabe/Hintergrundfokus.h"
#include "zeichenpult/intern/eingabe/Tastenweg.h"
#include "zeichenpult/intern/eingabe/Zeigergeste.h"

#include <windows.h>

#include <optional>

namespace zeichenpult {
class Malflaeche;
}

namespace zeichenpult::win32 {

class Bildflaeche;
class Zoomeingabe;

// The board window's keys, pointer, wheel and focus on Windows: turns the
// messages of the window, of its image and of its zoom field into the calls
// of the toolkit-free rules (Tastenweg, Zeigergeste, Knopftabelle,
// Hintergrundfokus) and does what they answer. All of them outlive it. The
// window's thread only.
class Win32eingabe {
public:
  Win32eingabe(Malflaeche& mal, HWND fenster, const Bildflaeche& bild, const Zoomeingabe& feld);

  // A message of the window or of the image (`von`); true: handled, no
  // DefWindowProc.
  bool nachricht(HWND von, UINT nachricht, WPARAM w, LPARAM l);
  bool feldTab();                        // Tab in the zoom field; true: the focus moved
  void losgelassen(WPARAM w, LPARAM l);  // a key released in the window or one of its children
  void aktiviert(bool vorn);             // WM_ACTIVATE: to the front, or to the background

private:
  void zeiger(HWND von, UINT nachricht, WPARAM w, LPARAM l);
  void fokusNach(POINT imFenster);  // a press or release gives the focus to what lies under it
  void setzeFokus(Fokus fokus);     // to the image, the zoom field or the window itself
  Fokus fokusVon(HWND element) const;
  void rad(UINT nachricht, WPARAM w);
  bool taste(HWND von, UINT nachricht, WPARAM w, LPARAM l);

  Malflaeche& mal;
  HWND Fenster;
  const Bildflaeche& bild;
  const Zoomeingabe& feld;
  Zeigergeste geste;
  std::optional<POINT> letzteLage;  // of the last pointer message
  bool verfolgt = false;            // WM_MOUSELEAVE is asked for
  Hintergrundfokus rueckkehr;       // where the focus goes when the window comes to the front
};

}  // namespace zeichenpult::win32
