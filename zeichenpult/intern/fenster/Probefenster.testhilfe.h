#pragma once

#include "zeichenpult/intern/fenster/Fenster.h"
#include "zeichenpult/intern/fenster/Zoomregler.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace zeichenpult::test {

// A window with no toolkit, for the tests of the window core: a zoom field
// that tells whether a write changed it, and an event loop in zeigen that runs the queued jobs on the thread that
// started it until the window is closed. Jobs still queued then, and those
// queued later, are dropped unrun.
class Probefenster : public Fenster {
public:
  void starten(std::shared_ptr<Malflaeche>, Zoomregler& z) override {
    zoom = &z;
    faden = std::this_thread::get_id();
    Offen = true;
  }
  bool zeigen() override {
    std::unique_lock sperre(zustand);
    for (;;) {
      bedingung.wait(sperre, [this] { return zu || !auftraege.empty(); });
      if (zu) break;
      auto auftrag = std::move(auftraege.front());
      auftraege.pop_front();
      sperre.unlock();
      auftrag();
      sperre.lock();
    }
    Offen = false;
    auftraege.clear();
    return true;
  }

  bool zoomfeldSchreiben(const std::string& text) override {
    if (text == Feld) return false;
    Feld = text;
    return true;
  }
  void erneuern() override { ++Erneuert; }
  void titelSetzen(const std::string& text) override { Titel = text; }

  bool offen() const override { return Offen; }
  void schliessen() override {
    std::lock_guard sperre(zustand);
    zu = true;
    bedingung.notify_all();
  }
  bool aufFensterfaden() const override { return std::this_thread::get_id() == faden; }
  void einreihen(std::function<void()> auftrag) override {
    std::lock_guard sperre(zustand);
    if (zu) return;
    auftraege.push_back(std::move(auftrag));
    bedingung.notify_all();
  }
  void clientFertig() override { ClientFertig = true; }

  // The user types into the field and commits with Return (window's thread).
  void tippen(const std::string& text) {
    Feld = text;
    zoom->aendern(text);
  }

  std::string Feld;   // the field's text; the window's thread only
  std::string Titel;  // the window's thread only
  int Erneuert = 0;
  std::atomic<bool> Offen{false};
  std::atomic<bool> ClientFertig{false};

private:
  Zoomregler* zoom = nullptr;
  std::thread::id faden;
  std::mutex zustand;  // guards zu and auftraege
  std::condition_variable bedingung;
  bool zu = false;
  std::deque<std::function<void()>> auftraege;
};

}  // namespace zeichenpult::test
