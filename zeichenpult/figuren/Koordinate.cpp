/*
 * Shifts a coordinate in one atomic step, held at the 64-bit limits, and reports only real
 * changes.
 */
#include "zeichenpult/Koordinate.h"

#include "zeichenpult/figuren/Saettigung.h"

namespace zeichenpult {

void Koordinate::Verschieben(std::int64_t d) noexcept {
  std::int64_t alt = Get();
  // A failed exchange reloads alt, so the sum is formed anew from the current value.
  while (!Wert.compare_exchange_weak(alt, saettigendeSumme(alt, d), std::memory_order_relaxed)) {
  }
  if (saettigendeSumme(alt, d) != alt) geaendert();
}

}  // namespace zeichenpult
