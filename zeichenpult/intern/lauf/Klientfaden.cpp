#include "zeichenpult/intern/lauf/Klientfaden.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace zeichenpult {
namespace {

// How long the end of a run waits for the client function to return, say to
// save what it drew: long enough for that, short enough that a client blocked
// on console input, or one that never looks at Offen(), cannot hold the
// program open. A save that has begun completes however long it takes
// (Speicherwache).
constexpr std::chrono::milliseconds nachlauf{1000};

}  // namespace

// The client function's return, which the end of a run waits for.
class Rueckkehr {
public:
  void melden() {
    {
      std::lock_guard sperre(zustand);
      erreicht = true;
    }
    bedingung.notify_all();
  }
  void abwarten(std::chrono::milliseconds hoechstens) {  // or until that time has passed
    std::unique_lock sperre(zustand);
    bedingung.wait_for(sperre, hoechstens, [this] { return erreicht; });
  }

private:
  std::mutex zustand;
  std::condition_variable bedingung;
  bool erreicht = false;
};

Klientfaden::Klientfaden(std::function<void()> lauf, std::function<void()> danach)
    : zurueck(std::make_shared<Rueckkehr>()) {
  std::thread([zurueck = zurueck, lauf = std::move(lauf), danach = std::move(danach)] {
    lauf();
    zurueck->melden();
    danach();
  }).detach();
}

Klientfaden::~Klientfaden() = default;

void Klientfaden::abwarten() { zurueck->abwarten(nachlauf); }

}  // namespace zeichenpult
