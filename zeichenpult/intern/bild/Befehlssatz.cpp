#include "zeichenpult/intern/bild/Befehlssatz.h"

#include <algorithm>
#include <atomic>

namespace zeichenpult {
namespace {

// GCC's check also asks the system whether it saves the vector registers.
Befehlssatz vomProzessor() {
#ifdef ZEICHENPULT_X86_VEKTOREN
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) return Befehlssatz::Avx512;
  if (__builtin_cpu_supports("avx2")) return Befehlssatz::Avx2;
#endif
  return Befehlssatz::Grund;
}

std::atomic<Befehlssatz> grenze{Befehlssatz::Avx512};

}  // namespace

Befehlssatz befehlssatz() {
  static const Befehlssatz vorhanden = vomProzessor();
  return std::min(vorhanden, grenze.load(std::memory_order_relaxed));
}

void befehlssatzBegrenzen(Befehlssatz hoechstens) { grenze.store(hoechstens, std::memory_order_relaxed); }

}  // namespace zeichenpult
