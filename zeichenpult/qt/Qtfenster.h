#pragma once

#include "zeichenpult/intern/fenster/Fenster.h"

#include <atomic>
#include <memory>

class QApplication;

namespace zeichenpult {

class Brettfenster;

// The board's window in Qt: starts the application when none runs yet (with
// the display scale fixed first, so one unit is one physical pixel), makes
// the Brettfenster and runs its event loop until the window is closed. Owns
// the application it started and the window. See Fenster for the threads.
class Qtfenster : public Fenster {
public:
  Qtfenster();
  ~Qtfenster() override;

  void starten(std::shared_ptr<Malflaeche> mal, Zoomregler& zoom) override;
  bool zeigen() override;

  bool zoomfeldSchreiben(const std::string& text) override;
  void erneuern() override;
  void titelSetzen(const std::string& text) override;

  bool offen() const override { return Offen; }  // from starten until the window is closed
  void schliessen() override;
  bool aufFensterfaden() const override;
  void einreihen(std::function<void()> auftrag) override;
  void clientFertig() override {}

  Brettfenster* brettfenster() const { return Brett.get(); }  // after starten

private:
  std::unique_ptr<QApplication> Anwendung;  // when this window started it
  std::unique_ptr<Brettfenster> Brett;
  std::atomic<bool> Offen{false};
};

}  // namespace zeichenpult
