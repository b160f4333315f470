#include "zeichenpult/intern/uhr/Echtuhr.h"

namespace zeichenpult {

Uhr::Dauer Echtuhr::jetzt() const { return std::chrono::steady_clock::now() - beginn; }

void Echtuhr::warteBis(Dauer ziel, bool) {
  using std::chrono::steady_clock;
  std::unique_lock gesperrt(sperre);
  // A time beyond what the clock can name waits for the stop alone.
  const Dauer spielraum = steady_clock::time_point::max() - beginn;
  if (ziel >= spielraum) {
    bedingung.wait(gesperrt, [this] { return angehalten; });
    return;
  }
  bedingung.wait_until(gesperrt, beginn + ziel, [this] { return angehalten; });
}

void Echtuhr::anhalten() {
  {
    std::lock_guard gesperrt(sperre);
    angehalten = true;
  }
  bedingung.notify_all();
}

}  // namespace zeichenpult
