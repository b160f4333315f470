#pragma once

#include "zeichenpult/Malflaeche.h"
#include "zeichenpult/TastaturInterface.h"
#include "zeichenpult/Verschiebbar.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zeichenpult {

class Brettfenster;

// The drawing board: one window showing a 400 x 500 monochrome surface with a
// zoom field below it. Client code gets the board from NewZeichenpult and
// draws through it from its own thread at any time, also after the window
// has closed (the drawing then goes nowhere). The board owns its surface.
class Zeichenpult {
public:
  using Lauf = std::function<void(Zeichenpult&)>;

  // Forwarded to the surface; callable from any thread.
  void Abwischen();                                                                 // blank board, no figures
  void NeuesRechteck(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h);  // outline, edges inclusive
  void NeuerText(std::int64_t x, std::int64_t y, std::string text);                 // drawn above row y
  void VerschiebbarHinzu(std::shared_ptr<Verschiebbar> v);                          // taps and drags reach it
  void VerschiebbarEntfernen(const std::shared_ptr<Verschiebbar>& v);
  void TastaturHinzu(std::shared_ptr<TastaturInterface> t);                         // key presses reach it
  void TastaturEntfernen(const std::shared_ptr<TastaturInterface>& t);

  float GetZoom() const;  // the board's copy of the zoom factor; any thread

  const std::shared_ptr<Malflaeche> Mal = NewMalflaeche();

private:
  friend class Brettfenster;
  friend std::shared_ptr<Zeichenpult> NewZeichenpult(Lauf f);

  // The zoom field's change handler: takes s ("plus" and "minus" step by 0.1)
  // when 0.1 <= s < 30, and shows the zoom with one digit again; that write
  // notifies at once when it changes the text, so the zoom ends as shown.
  void zoomAendern(const std::string& s);

  Brettfenster* Fenster = nullptr;  // while the window is open; the window's thread only
  std::atomic<float> Zoom{1.0f};    // written on the window's thread only
};

// Fixes the display scale so that one toolkit unit is one physical pixel,
// opens the board's window, runs f(board) on a thread of its own and runs the
// window's event loop until the window is closed; then returns the board.
// Call it on the main thread. The client thread is neither stopped nor joined.
std::shared_ptr<Zeichenpult> NewZeichenpult(Zeichenpult::Lauf f);

}  // namespace zeichenpult
