#include "zeichenpult/intern/fenster/Bildtakt.h"

#include <algorithm>

namespace zeichenpult {

std::chrono::nanoseconds Bildtakt::bisZumNaechstenBild(Zeitpunkt jetzt) const {
  return std::max(std::chrono::nanoseconds{0}, soll - abstand - jetzt);
}

// A frame after a pause starts the grid anew; one that came early keeps it,
// so that the average stays at 60 a second.
void Bildtakt::begonnen(Zeitpunkt jetzt) { soll = std::max(soll, jetzt) + abstand; }

}  // namespace zeichenpult
