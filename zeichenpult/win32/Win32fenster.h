#pragma once

#include "zeichenpult/intern/fenster/Fenster.h"
#include "zeichenpult/intern/eingabe/Tastenweg.h"
#include "zeichenpult/intern/eingabe/Zeigergeste.h"
#include "zeichenpult/win32/Bildflaeche.h"
#include "zeichenpult/win32/Zoomeingabe.h"

#include <windows.h>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace zeichenpult::win32 {

// The board's window on Windows, with no toolkit but User32: the surface's
// image at the client area's top (Bildflaeche) and the bottom bar with the
// "0000" and "Zeichenpult" labels, "Zoom:" and the zoom field. The client
// area measures 408 x 549 physical pixels at every display scale, and the
// bar's font has a fixed pixel height. Keys, pointer and wheel go to the
// toolkit-free rules as the Qt window sends them. Closing ends the message
// loop at once and leaves nothing in the thread's queue; the window and its
// font go as this object goes, so a second board in the same process opens
// and closes as the first. Made by NewFenster; started, shown and run on the
// main thread.
class Win32fenster : public Fenster {
public:
  Win32fenster();
  ~Win32fenster() override;

  void starten(std::shared_ptr<Malflaeche> mal, Zoomregler& zoom) override;
  bool zeigen() override;
  bool zoomfeldSchreiben(const std::string& text) override;
  void erneuern() override;
  void titelSetzen(const std::string& text) override;
  bool offen() const override { return Offen; }
  void schliessen() override;
  bool aufFensterfaden() const override;
  void einreihen(std::function<void()> auftrag) override;
  void clientFertig() override {}
  std::shared_ptr<Uhr> uhr() override;  // waits on high-resolution timers (Win32uhr)

private:
  static LRESULT CALLBACK fensterfunktion(HWND fenster, UINT nachricht, WPARAM w, LPARAM l);
  LRESULT behandeln(UINT nachricht, WPARAM w, LPARAM l);
  void leisteAnlegen();
  void leisteAnordnen();
  void groesseHalten(int breite, int hoehe);  // the client area in physical pixels
  // Pointer, wheel and keys of the window and of the image; true: handled,
  // no DefWindowProc.
  bool eingabe(HWND von, UINT nachricht, WPARAM w, LPARAM l);
  void zeiger(HWND von, UINT nachricht, WPARAM w, LPARAM l);
  void fokusNach(POINT imFenster);  // a press or release gives the focus to what lies under it
  void setzeFokus(Fokus fokus);     // to the image, the zoom field or the window itself
  void rad(UINT nachricht, WPARAM w);
  bool taste(HWND von, UINT nachricht, WPARAM w, LPARAM l);
  void losgelassen(WPARAM w, LPARAM l);  // a key released in the window or one of its children
  void auftraegeAbarbeiten();
  void auftraegeVerwerfen();

  std::shared_ptr<Malflaeche> mal;
  Zoomregler* zoom = nullptr;
  DWORD faden = 0;  // the window's thread
  HWND Fenster = nullptr;
  HFONT schrift = nullptr;
  std::unique_ptr<Bildflaeche> bild;
  std::unique_ptr<Zoomeingabe> feld;
  HWND labelTime = nullptr;
  HWND labelText = nullptr;
  HWND labelZoom = nullptr;
  std::optional<Zeigergeste> geste;
  std::optional<POINT> letzteLage;    // of the last pointer message
  bool verfolgt = false;              // WM_MOUSELEAVE is asked for
  HWND fokusImHintergrund = nullptr;  // what held the focus when the window went to the background
  std::atomic<bool> Offen{false};
  std::mutex auftragSperre;  // guards auftraege and angenommen against the window's end
  std::deque<std::function<void()>> auftraege;
  bool angenommen = true;    // jobs are taken: the window has not closed
  bool tickErhoeht = false;  // timeBeginPeriod(1) is in force for this board
};

}  // namespace zeichenpult::win32
