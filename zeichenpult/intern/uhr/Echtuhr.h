#pragma once

#include "zeichenpult/intern/uhr/Uhr.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace zeichenpult {

// The clock of a run with a window: the steady clock from the moment it is
// made. A wait sleeps on a condition until its time or the stop, so it
// costs no processor time meanwhile. Any thread.
class Echtuhr : public Uhr {
public:
  Dauer jetzt() const override;
  void warteBis(Dauer ziel, bool klient) override;
  void anhalten() override;

private:
  const std::chrono::steady_clock::time_point beginn = std::chrono::steady_clock::now();
  std::mutex sperre;  // guards angehalten
  std::condition_variable bedingung;
  bool angehalten = false;
};

}  // namespace zeichenpult
