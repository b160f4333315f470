#include "zeichenpult/intern/bild/Speicherwache.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace zeichenpult {
namespace {

struct Speicherungen {
  std::mutex sperre;  // guards the fields below
  std::condition_variable bedingung;
  int laufend = 0;
  bool endet = false;
  std::thread::id endfaden;  // the thread that runs the process's end
};

thread_local int tiefe = 0;  // this thread's holds

void amEnde();

Speicherungen& speicherungen() {
  // Made once and never destroyed: saves on other threads use it while the
  // process ends. The end's wait is registered with it, so it runs before
  // whatever the process made earlier is torn down.
  static Speicherungen* const s = [] {
    auto* neu = new Speicherungen;
    std::atexit(amEnde);
    return neu;
  }();
  return *s;
}

void amEnde() {
  Speicherungen& s = speicherungen();
  std::unique_lock sperre(s.sperre);
  s.endet = true;
  s.endfaden = std::this_thread::get_id();
  s.bedingung.wait(sperre, [&s] { return s.laufend == 0; });
}

}  // namespace

Speicherwache::Speicherwache() {
  if (tiefe++ > 0) return;
  Speicherungen& s = speicherungen();
  std::unique_lock sperre(s.sperre);
  // Once the end has started, a save begun elsewhere might not finish: it
  // waits here until the process is gone.
  s.bedingung.wait(sperre, [&s] { return !s.endet || s.endfaden == std::this_thread::get_id(); });
  ++s.laufend;
}

Speicherwache::~Speicherwache() {
  if (--tiefe > 0) return;
  Speicherungen& s = speicherungen();
  {
    std::lock_guard sperre(s.sperre);
    --s.laufend;
  }
  s.bedingung.notify_all();
}

}  // namespace zeichenpult
