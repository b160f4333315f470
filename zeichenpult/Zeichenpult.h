#pragma once

// The board needs C++20 (concepts, <concepts>); an older standard gets this one line first.
#if (defined(_MSVC_LANG) && _MSVC_LANG < 202002L) || (!defined(_MSVC_LANG) && __cplusplus < 202002L)
#error "Zeichenpult braucht C++20: mit -std=c++20 uebersetzen (Visual Studio: /std:c++20)"
#else

#include "zeichenpult/Bild.h"
#include "zeichenpult/Funktionsempfaenger.h"
#include "zeichenpult/Funktionstastatur.h"
#include "zeichenpult/Geo.h"
#include "zeichenpult/Kreis.h"
#include "zeichenpult/Kreisflaeche.h"
#include "zeichenpult/Linie.h"
#include "zeichenpult/MausInterface.h"
#include "zeichenpult/Punkt.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Rechteckflaeche.h"
#include "zeichenpult/TastaturInterface.h"
#include "zeichenpult/Text.h"
#include "zeichenpult/Verschiebbar.h"
#include "zeichenpult/Version.h"
#include "zeichenpult/Zeigerstand.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

/// The drawing board: the board and its window, the figures, and the
/// client-side types of draggable entries, pointer receivers and key listeners.
namespace zeichenpult {

class Fenster;
class Malflaeche;
class Uhr;
class Zoomregler;
class Zufallsfolge;

/// The drawing board: one window showing a 400 x 500 monochrome surface with a
/// zoom field below it. Client code gets the board from NewZeichenpult and
/// draws through it from its own thread at any time, also after the window
/// has closed (the drawing then goes nowhere). The board owns its surface.
class Zeichenpult {
public:
  using Lauf = std::function<void(Zeichenpult&)>;  ///< the client function, run on a thread of its own
  using Klick = std::function<void(std::int64_t x, std::int64_t y)>;  ///< a tap handler, for KlickHinzu

  Zeichenpult();  ///< a board with no window yet; NewZeichenpult makes and runs one
  ~Zeichenpult();
  Zeichenpult(const Zeichenpult&) = delete;
  Zeichenpult& operator=(const Zeichenpult&) = delete;

  /// @name Figures, forwarded to the surface; any thread.
  /// @{
  void Abwischen();  ///< blank board, no figures
  /// An outline, edges inclusive; answers the figure, to change it later.
  std::shared_ptr<Rechteck> NeuesRechteck(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h);
  /// A text drawn above row y, each font pixel a groesse x groesse block
  /// (see Text); answers the figure, to change it later.
  std::shared_ptr<Text> NeuerText(std::int64_t x, std::int64_t y, std::string text, std::int64_t groesse = 1);
  /// A line, both ends included; answers the figure, to change it later.
  std::shared_ptr<Linie> NeueLinie(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
  /// The ring of a disc's edge; answers the figure, to change it later.
  std::shared_ptr<Kreis> NeuerKreis(std::int64_t mx, std::int64_t my, std::int64_t r);
  /// A filled disc; answers the figure, to change it later.
  std::shared_ptr<Kreisflaeche> NeueKreisflaeche(std::int64_t mx, std::int64_t my, std::int64_t r);
  /// A filled rectangle, edges inclusive; answers the figure, to change it later.
  std::shared_ptr<Rechteckflaeche> NeueRechteckflaeche(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h);
  /// The picture of a PNG or PBM file with its top-left corner at (x, y)
  /// (see NewBild); answers the figure. A file that cannot be read throws
  /// std::runtime_error naming the file and the reason, and adds nothing.
  std::shared_ptr<Bild> NeuesBild(std::int64_t x, std::int64_t y, const std::string& pfad);
  void Hinzu(std::shared_ptr<Geo> figur);  ///< any figure; the client may keep it
  /// Removes a figure added with Hinzu (or a Neu... call) and redraws without
  /// it; an entry whose figure it is stays registered. An absent figure
  /// changes nothing.
  void Entfernen(const std::shared_ptr<Geo>& figur);
  void NeuZeichen();  ///< redraws every figure where it stands now, after the client moved one it kept
  void VerschiebbarHinzu(std::shared_ptr<Verschiebbar> v);              ///< taps and drags reach it
  void VerschiebbarEntfernen(const std::shared_ptr<Verschiebbar>& v);   ///< taps and drags no longer reach it
  void TastaturHinzu(std::shared_ptr<TastaturInterface> t);             ///< key presses and releases reach it
  void TastaturEntfernen(const std::shared_ptr<TastaturInterface>& t);  ///< key presses no longer reach it
  /// @}

  /// @name Input as it stands now; any thread.
  /// @{

  /// True from the press of the named key (one of the 88 names) to its
  /// release, whatever the key's auto-repeat does; every key counts as
  /// released when the window loses the focus (listeners then hear its
  /// release).
  bool TasteGehalten(const std::string& name) const;
  /// True when the named key was pressed (a press, not an automatic repeat)
  /// since the previous call with this name (the first call: since the
  /// board started); each press answers true once. For a restart key in a
  /// game loop, where TasteGehalten would answer true for many frames.
  ///
  /// For both: a name that is none of the 88 key names answers false and,
  /// the first time, writes one line on standard error with the name meant,
  /// such as `"links" ist kein Tastenname; gemeint ist vielleicht "Left"`.
  bool TasteNeuGedrueckt(const std::string& name);
  Zeigerstand Zeiger() const;  ///< the pointer over the board, at the current zoom
  /// f(x, y) with the board pixel of every primary tap on the board (a press
  /// and release without a drag, at a pixel 0..399, 0..499), after the
  /// entries' own handling, on the window's thread; what f throws goes to
  /// standard error in one line. Answers a number for KlickEntfernen; a
  /// number no longer registered is ignored there.
  std::uint64_t KlickHinzu(Klick f);
  void KlickEntfernen(std::uint64_t nummer);  ///< the tap handler KlickHinzu numbered so is called no more
  /// @}

  /// @name Time; any thread.
  /// Each returns at once when the window closes, so that
  ///
  ///     while (brett.Offen()) { ...; brett.NaechstesBild(); }
  ///
  /// ends promptly. Without a window they follow a virtual clock from 0:
  /// without an input script a wait moves it on to its end at once; with one
  /// (ZEICHENPULT_EINGABE) only the script's `warten` lines move it.
  /// @{

  /// Waits for the next frame tick: 60 a second, at whole multiples of 1/60 s
  /// since the board started, without drift; a caller that is late gets the
  /// next tick, and missed ticks are not made up. Answers the seconds since
  /// the board's previous NaechstesBild returned, on whichever thread (the
  /// first call: since the board started).
  double NaechstesBild();
  void Pause(std::int64_t ms);  ///< sleeps ms milliseconds, without spinning; ms <= 0 returns at once
  std::int64_t Zeit() const;    ///< milliseconds since the board started
  /// @}

  /// @name Dice; any thread.
  /// The board's own generator: xoshiro256** with its state filled by
  /// SplitMix64 from the start value, and rejection sampling for a range, so
  /// that one start value gives the same numbers on every platform and
  /// compiler (std::uniform_int_distribution does not). The start value is
  /// random in a run with a window and 0 in a run without one;
  /// `ZEICHENPULT_ZUFALL=<zahl>` in the environment sets it for either, so a
  /// teacher can check a game with chance.
  /// @{

  /// A whole number from a to b, both included, each equally likely. With a >
  /// b it is from b to a; Zufall(INT64_MIN, INT64_MAX) is any 64-bit number.
  std::int64_t Zufall(std::int64_t a, std::int64_t b);
  /// Starts the sequence of this start value anew: the same calls of Zufall
  /// then give the same numbers again.
  void SetZufallsstart(std::uint64_t zahl);
  /// @}

  /// @name The window's life and the picture; any thread.
  /// @{

  /// The window is open; false before and after, and when running without a
  /// window, but while its input script runs.
  bool Offen() const;
  void Schliessen();  ///< closes the window as the user's close does; without a window, ends the run
  /// Sets the window's title (UTF-8; "Zeichenpult" until then); without a
  /// window it does nothing. Returns at once; the window shows it soon.
  void SetTitel(const std::string& text);
  /// Writes the picture as the window shows it at zoom 1, frame included: 400 x
  /// 500 pixels, black and white, as PNG when the name ends in ".png", as PBM
  /// when in ".pbm" (any case); other names are refused. The file is replaced
  /// only by a complete picture, through symbolic links, keeping its mode; a
  /// directory, FIFO, socket, device, a link that leads nowhere and a file this
  /// process may not write are refused. True
  /// when it worked; else one line on standard error names the path and the
  /// reason. A save that has begun completes, also when the program ends.
  bool Speichern(const std::string& pfad) const;
  /// The same picture faktor times larger, each pixel a faktor x faktor
  /// block, for printing: faktor 3 gives 1200 x 1500 pixels. faktor must be
  /// a whole number from 1 to 16; any other is refused with one line on
  /// standard error and nothing written.
  bool Speichern(const std::string& pfad, double faktor) const;
  /// An exception ended the client function (its message went to standard
  /// error), or the picture of a run without a window could not be saved.
  bool Fehlgeschlagen() const;

  float GetZoom() const;  ///< the board's copy of the zoom factor
  /// Sets the zoom as if it were typed into the zoom field: taken when 0.1 <=
  /// zoom < 30, then shown with one digit, which is where it ends (2.25 ends
  /// at 2.2); anything else changes nothing. Any thread; with a window open it
  /// waits until the window's thread has taken it, so call it not from a
  /// thread that a callback of the window waits for. Without a window it ends
  /// at the same value.
  void SetZoom(float zoom);
  /// @}

private:
  friend std::shared_ptr<Zeichenpult> NewZeichenpultMit(std::unique_ptr<Fenster> fenster, Lauf f,
                                                        std::function<void(std::string_view)> aufnahme);
  friend std::shared_ptr<Malflaeche> flaecheVon(const Zeichenpult& brett);

  void laufen(const Lauf& f);      ///< f(*this) on the client thread, exceptions caught
  void fensterSetzen(Fenster* f);  ///< the run's window from now on; nullptr once the run has ended
  void clientFertig();             ///< tells the run's window that the client function returned

  const std::shared_ptr<Malflaeche> Mal;   ///< shared with the window layer's image
  const std::unique_ptr<Zoomregler> Zoom;  ///< the board's copy of the zoom, and the field's rules
  std::atomic<bool> fehlgeschlagen{false};
  /// The steady clock, or the run's own, set before the client starts.
  std::shared_ptr<Uhr> uhr;
  std::mutex bildSperre;                    ///< guards letztesBild
  std::chrono::nanoseconds letztesBild{0};  ///< when the previous NaechstesBild returned
  /// Guards fenster against the run's end. Held only around the window's
  /// calls that return at once, never while client code or a zoom job runs.
  mutable std::mutex fensterSperre;
  Fenster* fenster = nullptr;            ///< while a run lasts
  std::mutex zufallSperre;               ///< guards zufall
  std::unique_ptr<Zufallsfolge> zufall;  ///< the dice
};

/// Opens the board's window (with the display scale fixed so that one toolkit
/// unit is one physical pixel), runs f(board) on a thread of its own and runs the
/// window's event loop until the window is closed; then waits for f to
/// return, but for a second at most, and returns the board. Call it on the
/// main thread. The client thread is neither stopped nor joined.
/// An exception out of f is reported on standard error and leaves the window
/// open; Fehlgeschlagen() then tells the caller.
///
/// With `ZEICHENPULT_OHNE_FENSTER=<bild.png>` in the environment no window is
/// opened and no display is needed: f runs, and when it returns (or calls
/// Schliessen) the picture is saved to that file and NewZeichenpult returns
/// (after Schliessen, once f has returned too, or a second has passed). A
/// name that ends in neither ".png" nor ".pbm" ends the program at once, before
/// f starts, with status 2 and one line on standard error saying so.
/// With `ZEICHENPULT_EINGABE=<skript>` beside it, the script's events (taps,
/// drags, keys, wheel steps, zoom entries, waits and saves) reach the board
/// as a window's would, each while f waits on the board (Pause,
/// NaechstesBild) or after f returned; Offen() is true until the last line
/// has run. A script that cannot be read, or one with bad lines, ends the
/// program before f starts, with status 2 and one line "skript:zeile: grund"
/// on standard error for each bad line; a save of the script that fails ends
/// it with status 2 too.
/// With neither a display nor that variable the program ends with status 1
/// and one line on standard error saying so.
std::shared_ptr<Zeichenpult> NewZeichenpult(Zeichenpult::Lauf f);

}  // namespace zeichenpult

#endif  // C++20
