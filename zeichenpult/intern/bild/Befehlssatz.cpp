/*
 * Picks the vector instruction level as the lowest of what the processor offers, what the
 * environment names and a limit that can change at run time. The first two are settled at the
 * first query, the limit is read at every call. The answers for large frames and for the string
 * copy build on that level.
 */
#include "zeichenpult/intern/bild/Befehlssatz.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <string_view>

#ifdef ZEICHENPULT_X86_VEKTOREN
#include <cpuid.h>
#endif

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

bool mitErms() {
#ifdef ZEICHENPULT_X86_VEKTOREN
  unsigned a = 0, b = 0, c = 0, d = 0;
  // A processor without CPUID leaf 7 makes the call return 0 and counts as lacking the feature.
  return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & (1u << 9)) != 0;
#else
  return false;
#endif
}

// A frame beyond this leaves the caches (16 MiB, between the 8 MB of
// 1920 x 1080 and the 33 MB of 3840 x 2160).
constexpr std::size_t grosseBilder = std::size_t{16} << 20;

std::optional<Befehlssatz> ausDerUmgebung() {
  const char* wert = std::getenv("ZEICHENPULT_BEFEHLSSATZ");
  if (!wert) return std::nullopt;
  const std::string_view name = wert;
  if (name == "grund") return Befehlssatz::Grund;
  if (name == "avx2") return Befehlssatz::Avx2;
  if (name == "avx512") return Befehlssatz::Avx512;
  return std::nullopt;
}

std::atomic<Befehlssatz> grenze{Befehlssatz::Avx512};

}  // namespace

Befehlssatz befehlssatz() {
  // The environment can lower the level but not raise it: avx512 on an AVX2 machine still gives
  // Avx2.
  static const Befehlssatz vorhanden = std::min(vomProzessor(), ausDerUmgebung().value_or(Befehlssatz::Avx512));
  return std::min(vorhanden, grenze.load(std::memory_order_relaxed));
}

Befehlssatz befehlssatzFuer(std::size_t bytes) {
  static const bool vorgegeben = ausDerUmgebung().has_value();
  const Befehlssatz satz = befehlssatz();
  // A level named in the environment holds for every size; otherwise a 33 MB frame drops from
  // Avx512 to Avx2.
  return vorgegeben || bytes <= grosseBilder ? satz : std::min(satz, Befehlssatz::Avx2);
}

bool zeichenkettenKopie() {
  static const bool erms = mitErms();
  return erms && befehlssatz() != Befehlssatz::Grund;
}

void befehlssatzBegrenzen(Befehlssatz hoechstens) { grenze.store(hoechstens, std::memory_order_relaxed); }

}  // namespace zeichenpult
