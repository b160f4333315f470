#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zeichenpult {

class Malflaeche;
class Uhr;
class Zoomregler;

// The board's window as the board (Zeichenpult) sees it, free of any
// toolkit: one implementation per window layer (qt/, windows/) and one for
// the run without a window. NewZeichenpult owns it for one run; the window's
// thread is the thread that calls starten and zeigen, the program's main
// thread. A layer turns its toolkit's events into the toolkit-free calls
// (Zeigergeste for the pointer, Malflaeche::KeyDown/taste for named keys,
// Malflaeche::Scrolled for the wheel, Zoomregler::aendern for the zoom field)
// and shows the surface's image (a Bildstand says what changed at each frame
// and draws it).
class Fenster {
public:
  virtual ~Fenster() = default;

  // The run, on the main thread, in this order and once each. mal and zoom
  // outlive the window. starten brings the toolkit up and makes the window
  // without showing it; it may end the process with status 1 and one line
  // on standard error when there is no display. zeigen shows the window and
  // runs its events until it is closed; false: the run failed at its end.
  virtual void starten(std::shared_ptr<Malflaeche> mal, Zoomregler& zoom) = 0;
  virtual bool zeigen() = 0;

  // From the zoom rules, on the window's thread.
  virtual bool zoomfeldSchreiben(const std::string& text) = 0;  // sets the field's text; true when that changed it
  virtual void erneuern() = 0;                                  // redraw the whole content, image included
  // The window's title, UTF-8, on the window's thread; a window with no
  // title (the run without a window) ignores it.
  virtual void titelSetzen([[maybe_unused]] const std::string& text) {}

  // Any thread, while the run lasts; each returns at once.
  virtual bool offen() const = 0;            // from starten until the window is closed
  virtual void schliessen() = 0;             // as the user's close: zeigen then returns
  virtual bool aufFensterfaden() const = 0;  // the caller runs on the window's thread
  // Queues a job for the window's thread; a window that closes first drops
  // it unrun (and destroys it there).
  virtual void einreihen(std::function<void()> auftrag) = 0;
  virtual void clientFertig() = 0;  // the client function returned (a window stays open)

  // The clock the board runs on with this window, asked once before the
  // client function starts; none: the steady clock. The board stops it when
  // zeigen returns.
  virtual std::shared_ptr<Uhr> uhr() { return nullptr; }
  // The dice's start value of a run that must give the same numbers every
  // time, asked once before the client function starts; none: a random one.
  virtual std::optional<std::uint64_t> zufallsstart() const { return std::nullopt; }
};

// The window of the layer linked into the program: each window layer defines
// it once, so a program links exactly one layer.
std::unique_ptr<Fenster> NewFenster();

}  // namespace zeichenpult
