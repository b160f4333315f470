#pragma once

#include "zeichenpult/intern/skript/Eingabeskript.h"
#include "zeichenpult/intern/fenster/Fenster.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace zeichenpult {

class Scheinuhr;

// The environment variable that asks for the run without a window, and the
// picture file that run saves.
inline constexpr const char* ohneFensterVariable = "ZEICHENPULT_OHNE_FENSTER";

// The run without a window: no toolkit and no display, and a virtual clock
// (Scheinuhr) from 0.
//
// Without a script the clock runs on to each wait's time at once, and the
// run ends when the client function returns or the board is closed,
// whichever comes first.
// With a script (Eingabeskript, checked already) the clock moves only by its
// `warten` lines; the main thread runs the script as the window's thread,
// each step while the client function waits on the board or after it
// returned (Skriptlauf). The window counts as open until the last line has
// run or the board is closed; a save of the script that fails ends the
// program at once with status 2.
// Either way the picture is then saved to the file given (see Brettbild),
// and a picture that could not be saved fails the run. Made by
// NewZeichenpult when the environment asks for it; starten and zeigen on the
// main thread, the rest from any thread.
class OhneFenster : public Fenster {
public:
  explicit OhneFenster(std::string bild, std::optional<Eingabeskript> skript = std::nullopt);
  ~OhneFenster() override;

  void starten(std::shared_ptr<Malflaeche> mal, Zoomregler& zoom) override;
  bool zeigen() override;  // runs the script or waits for the end, then saves

  // The zoom field's text, as the script types it and the zoom rules write it.
  bool zoomfeldSchreiben(const std::string& text) override;
  void erneuern() override {}

  bool offen() const override { return laeuft; }
  void schliessen() override { beenden(); }
  bool aufFensterfaden() const override { return false; }
  void einreihen(std::function<void()>) override {}  // no window's thread for jobs: the job is dropped
  void clientFertig() override;
  std::shared_ptr<Uhr> uhr() override;
  std::optional<std::uint64_t> zufallsstart() const override { return 0; }  // the same dice on every run

private:
  bool skriptLaufen();  // zeigen with a script
  void beenden();

  std::string bild;
  std::optional<Eingabeskript> skript;  // until zeigen runs it
  const bool mitSkript;
  const std::shared_ptr<Scheinuhr> zeit;
  std::shared_ptr<Malflaeche> mal;
  Zoomregler* zoom = nullptr;
  std::string feld;          // the zoom field's text; the main thread only
  std::atomic<bool> laeuft;  // a script runs and the board is not closed
  std::mutex endeSperre;     // guards ende
  std::condition_variable endeBedingung;
  bool ende = false;
};

}  // namespace zeichenpult
