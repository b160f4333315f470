#pragma once

#include "zeichenpult/intern/fenster/Bildanforderung.h"
#include "zeichenpult/intern/fenster/Bildstand.h"
#include "zeichenpult/intern/fenster/Bildtakt.h"
#include "zeichenpult/win32/Taktgeber.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zeichenpult {
class Malflaeche;
}

namespace zeichenpult::win32 {

// The board's image in the window: a child window that shows the surface's
// picture 1:1 in device pixels from a 32-bit DIB. The surface's refresh
// requests, from any thread, post one message per frame (Bildanforderung);
// the window's thread turns it into a frame when Bildtakt says, timed by a
// high-resolution timer that the window's message loop waits on
// (`taktgeber`), and by an ordinary window timer too, which a modal loop
// (a title-bar drag) serves as well; the frame redraws in the DIB only the
// device pixels that show what changed
// and invalidates just their rectangle; WM_PAINT copies the part to paint. Pointer, wheel and key messages go to
// `eingabe`, in the child's coordinates, which lie at the parent's client origin. Made and used on the window's thread.
class Bildflaeche {
public:
  // True: handled, no DefWindowProc.
  using Eingabe = std::function<bool(HWND fenster, UINT nachricht, WPARAM w, LPARAM l)>;

  Bildflaeche(std::shared_ptr<Malflaeche> mal, HWND eltern, int breite, int hoehe, Eingabe eingabe);
  ~Bildflaeche();
  Bildflaeche(const Bildflaeche&) = delete;
  Bildflaeche& operator=(const Bildflaeche&) = delete;

  HWND fenster() const { return Fenster; }
  int breite() const { return Breite; }
  int hoehe() const { return Hoehe; }
  void groesse(int breite, int hoehe);               // the image's new size in device pixels
  void erneuern();                                   // the frame now: redraws and repaints what changed
  int erneuerungen() const { return Erneuerungen; }  // frames that redrew something
  HANDLE taktgeber() const { return takt.griff(); }  // signalled when the next frame is due
  void taktAbgelaufen();                             // the message loop saw it signalled

private:
  static LRESULT CALLBACK fensterfunktion(HWND fenster, UINT nachricht, WPARAM w, LPARAM l);
  LRESULT behandeln(UINT nachricht, WPARAM w, LPARAM l);
  void anfordern();  // a refresh request reached this thread: repaint when the frame's time has come
  void malen();

  std::shared_ptr<Malflaeche> mal;
  std::shared_ptr<Bildanforderung> anforderung;  // held by the surface too
  Eingabe eingabe;
  HWND Fenster = nullptr;
  int Breite;
  int Hoehe;
  std::vector<std::uint32_t> pixel;  // top-down rows, 0x00RRGGBB
  Bildstand stand;
  Taktgeber takt;
  Bildtakt bildtakt;
  bool taktLaeuft = false;  // a frame waits for its time
  int Erneuerungen = 0;
};

}  // namespace zeichenpult::win32
