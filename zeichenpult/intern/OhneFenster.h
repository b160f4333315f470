#pragma once

#include "zeichenpult/intern/Fenster.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace zeichenpult {

// The environment variable that asks for the run without a window, and the
// picture file that run saves.
inline constexpr const char* ohneFensterVariable = "ZEICHENPULT_OHNE_FENSTER";

// The run without a window: no toolkit and no display. The run ends when the
// client function returns or the board is closed, whichever comes first;
// then the picture is saved to the file given (see Brettbild), and a picture
// that could not be saved fails the run. Made by NewZeichenpult when the
// environment asks for it; starten and zeigen on the main thread, the rest
// from any thread.
class OhneFenster : public Fenster {
public:
  explicit OhneFenster(std::string bild);

  void starten(std::shared_ptr<Malflaeche> mal, Zoomregler& zoom) override;
  bool zeigen() override;  // waits for the end, then saves

  bool zoomfeldSchreiben(const std::string&) override { return false; }
  void erneuern() override {}

  bool offen() const override { return false; }
  void schliessen() override { beenden(); }
  bool aufFensterfaden() const override { return false; }
  void einreihen(std::function<void()>) override {}  // no window's thread: the job is dropped
  void clientFertig() override { beenden(); }

private:
  void beenden();

  std::string bild;
  std::shared_ptr<Malflaeche> mal;
  std::mutex endeSperre;  // guards ende
  std::condition_variable endeBedingung;
  bool ende = false;
};

}  // namespace zeichenpult
