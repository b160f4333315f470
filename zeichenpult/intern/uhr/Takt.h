#pragma once

#include "zeichenpult/intern/uhr/Uhr.h"

namespace zeichenpult {

inline constexpr int bilderProSekunde = 60;

// The first frame tick after `jetzt` (a time since the start, >= 0). Tick k
// lies at k/60 s, rounded up to the nanosecond, each worked out from k alone
// so that ticks never drift; a time on a tick answers the next one. Past
// the last tick the clock can name: Dauer::max().
Uhr::Dauer naechsterTakt(Uhr::Dauer jetzt);

}  // namespace zeichenpult
