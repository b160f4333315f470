#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace zeichenpult {

// The environment variable that asks a run with a window to record its
// session, and the script file it writes.
inline constexpr const char* aufnahmeVariable = "ZEICHENPULT_AUFNAHME";

// The recording of a session in the board's window, written as the input
// script that the run without a window plays back: each event of the user
// one line, after a "warten" line with the milliseconds since the event
// before (since the board started, for the first). An event's millisecond
// is the board's Zeit() of the moment, or the first one after the frame
// tick before the event where Zeit() would fall on or before that tick:
// played back, the event then comes between the same two frames as it
// came. Positions are device pixels of the surface at the zoom of the
// moment, truncated toward zero.
// The window layer's events reach it through the surface (Malflaeche), the
// pointer gesture (Zeigergeste) and the zoom rules (Zoomregler); the board
// owns it for one run. Any thread: one lock keeps the lines whole and in
// the order of their times.
class Aufnahme {
public:
  using Uhr = std::function<std::chrono::nanoseconds()>;  // the time since the board started
  using Ausgabe = std::function<void(std::string_view)>;  // takes one line, its line break included

  Aufnahme(Uhr uhr, Ausgabe ausgabe);

  void tippen(double x, double y);                                                 // a primary tap
  void ziehen(double x1, double y1, double x2, double y2, std::int64_t schritte);  // press, steps, release
  void halten(const std::string& name);                                            // a key pressed, or its auto-repeat
  void loslassen(const std::string& name);                                         // that key released
  void rad(std::int64_t schritte, double x, double y);  // wheel steps with the pointer at (x, y); > 0 zooms in
  // A text committed in the zoom field. One with a blank, a '#', a control
  // character or nothing at all is left out: the field refuses it and shows
  // the zoom again, which changes no picture, and the script could not
  // carry it.
  void zoom(const std::string& text);
  // The client function's frame wait (NaechstesBild) returned at `zeit`
  // with the window open: it gets that frame.
  void bild(std::chrono::nanoseconds zeit);
  // The wait from the last event to now, when the window has closed; for a
  // client that waits for frames, only up to the last frame it got while
  // the window was open, so that the playback draws no frame more.
  void ende();

private:
  // Both with the lock held.
  void warten(std::int64_t bis);                // the "warten" line up to millisecond `bis`, if it lies ahead
  void schreiben(const std::string& ereignis);  // the event's line, after the wait

  Uhr uhr;
  Ausgabe ausgabe;
  std::mutex zeilen;                     // guards the fields below and the order of the lines
  std::int64_t zuletzt = 0;              // the time of the event before, in ms
  std::optional<std::int64_t> bildTakt;  // the tick of the last frame the client got, in ns
};

// The file a recording goes to: the file at pfad is first replaced by an
// empty one as a saved picture replaces its file (through links, keeping
// its mode, refusing a directory, a device or a file that may not be
// written), and each line is then appended and flushed at once, so that a
// program that is killed or whose window closes keeps every line written.
// A line that cannot be written whole (a full disk) is cut off again and
// ends the recording there, with one message on standard error; the
// function then writes nothing more and the session goes on. An empty
// function and the reason in `grund` when the file cannot be had.
Aufnahme::Ausgabe aufnahmedatei(const std::string& pfad, std::string& grund);

}  // namespace zeichenpult
