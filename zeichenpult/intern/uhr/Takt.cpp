#include "zeichenpult/intern/uhr/Takt.h"

#include <cstdint>

namespace zeichenpult {

Uhr::Dauer naechsterTakt(Uhr::Dauer jetzt) {
  constexpr std::int64_t sekunde = 1'000'000'000;
  // Whole seconds and the rest apart, so that no product overflows.
  const std::int64_t sekunden = jetzt.count() / sekunde;
  const std::int64_t rest = jetzt.count() % sekunde;
  // Tick k lies at or before jetzt exactly when k <= jetzt * 60 / 1 s.
  const std::int64_t imSekundentakt = rest * bilderProSekunde / sekunde + 1;  // 1 .. 60
  const std::int64_t ns = (imSekundentakt * sekunde + bilderProSekunde - 1) / bilderProSekunde;
  // A time at the clock's end has no tick after it: the wait lasts as long
  // as it can.
  if (sekunden * sekunde > Uhr::Dauer::max().count() - ns) return Uhr::Dauer::max();
  return Uhr::Dauer(sekunden * sekunde + ns);
}

}  // namespace zeichenpult
