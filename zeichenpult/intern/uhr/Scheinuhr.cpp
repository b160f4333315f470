/*
 * Keeps virtual time under one mutex and one condition variable, on which the driver and the
 * waiting threads both sleep. A driven wait enters its target in wartende, from which vorstellen
 * picks its next stop. The client's target also goes into klientWartetBis, which amZug compares
 * with the time to decide whether the driver may act.
 */
#include "zeichenpult/intern/uhr/Scheinuhr.h"

#include <algorithm>

namespace zeichenpult {

Scheinuhr::Scheinuhr(bool selbstlaufend) : selbstlaufend(selbstlaufend) {}

Uhr::Dauer Scheinuhr::jetzt() const {
  std::lock_guard gesperrt(sperre);
  return zeit;
}

void Scheinuhr::warteBis(Dauer ziel, bool klient) {
  std::unique_lock gesperrt(sperre);
  if (angehalten || ziel <= zeit || std::this_thread::get_id() == treiber) return;
  if (selbstlaufend) {
    zeit = ziel;
    return;
  }
  // Erasing by iterator later removes just this entry, even if another thread waits for the same
  // time.
  const auto eintrag = wartende.insert(ziel);
  if (klient) klientWartetBis = ziel;
  bedingung.notify_all();  // the driver's turn may have come
  bedingung.wait(gesperrt, [&] { return angehalten || zeit >= ziel; });
  wartende.erase(eintrag);
  if (klient) klientWartetBis.reset();  // running again: the driver waits for its next wait
}

void Scheinuhr::anhalten() {
  {
    std::lock_guard gesperrt(sperre);
    angehalten = true;
  }
  bedingung.notify_all();
}

void Scheinuhr::klientFertig() {
  {
    std::lock_guard gesperrt(sperre);
    klientZurueck = true;
  }
  bedingung.notify_all();
}

void Scheinuhr::treiberAnhalten() {
  {
    std::lock_guard gesperrt(sperre);
    treiberHalt = true;
  }
  bedingung.notify_all();
}

bool Scheinuhr::amZug() const {
  // The comparison is strict because klientWartetBis stays set until the client wakes: at 40 ms, a
  // wait until 40 ms no longer gives the driver its turn.
  return angehalten || treiberHalt || klientZurueck || (klientWartetBis && *klientWartetBis > zeit);
}

bool Scheinuhr::abwarten() {
  std::unique_lock gesperrt(sperre);
  treiber = std::this_thread::get_id();
  bedingung.wait(gesperrt, [this] { return amZug(); });
  return !angehalten && !treiberHalt;
}

bool Scheinuhr::vorstellen(Dauer dauer) {
  std::unique_lock gesperrt(sperre);
  treiber = std::this_thread::get_id();
  const Dauer ende = dauer > Dauer::max() - zeit ? Dauer::max() : zeit + dauer;
  for (;;) {
    bedingung.wait(gesperrt, [this] { return amZug(); });
    if (angehalten || treiberHalt) return false;
    if (zeit >= ende) return true;
    // The next time a wait ends at, within the span; waits woken already
    // but not yet gone lie at or before now.
    const auto naechster = wartende.upper_bound(zeit);
    // With waits at 10 and 30 ms, a 20 ms span from 0 stops at 10, then 20.
    zeit = naechster == wartende.end() ? ende : std::min(*naechster, ende);
    bedingung.notify_all();
  }
}

}  // namespace zeichenpult
