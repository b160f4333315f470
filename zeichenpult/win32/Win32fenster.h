#pragma once

#include "zeichenpult/intern/fenster/Fenster.h"
#include "zeichenpult/win32/Bildflaeche.h"
#include "zeichenpult/win32/Bodenzeile.h"
#include "zeichenpult/win32/Win32eingabe.h"
#include "zeichenpult/win32/Zoomeingabe.h"

#include <windows.h>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace zeichenpult::win32 {

// The board's window on Windows, with no toolkit but User32: the surface's
// image at the client area's top (Bildflaeche) and the bottom bar with the
// "0000" and "Zeichenpult" labels, "Zoom:" and the zoom field. The client
// area measures 408 x 549 physical pixels at every display scale, and the
// bar (Bodenzeile) keeps its font's pixel height. Keys, pointer, wheel and
// focus go to the toolkit-free rules through Win32eingabe. Closing ends the message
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
  void anordnen();                            // the image and the bar in the client area
  void groesseHalten(int breite, int hoehe);  // the client area in physical pixels
  void dpiGeaendert(WPARAM w, LPARAM l);
  void auftraegeAbarbeiten();
  void auftraegeVerwerfen();

  std::shared_ptr<Malflaeche> mal;
  Zoomregler* zoom = nullptr;
  DWORD faden = 0;  // the window's thread
  HWND Fenster = nullptr;
  std::unique_ptr<Bodenzeile> leiste;  // its font goes after the window
  std::unique_ptr<Bildflaeche> bild;
  std::unique_ptr<Zoomeingabe> feld;
  std::unique_ptr<Win32eingabe> eingabe;
  std::atomic<bool> Offen{false};
  std::mutex auftragSperre;  // guards auftraege and angenommen against the window's end
  std::deque<std::function<void()>> auftraege;
  bool angenommen = true;    // jobs are taken: the window has not closed
  bool tickErhoeht = false;  // timeBeginPeriod(1) is in force for this board
};

}  // namespace zeichenpult::win32
