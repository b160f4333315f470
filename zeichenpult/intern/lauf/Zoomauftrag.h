#pragma once

#include <mutex>

namespace zeichenpult {

class Fenster;
class Zoomregler;

// The board's SetZoom: with a window open, the zoom is taken on the window's
// thread as if typed into its field, and waited for (at once where this is
// that thread); where no window takes it (none, one that has closed, or one
// gone before its thread came to the job), it is taken without the field.
// `sperre` holds the lock that guards `fenster` against the run's end; it is
// let go before the zoom is taken, so the field's handler runs without it.
void zoomAuftragen(Fenster* fenster, Zoomregler& regler, float zoom, std::unique_lock<std::mutex> sperre);

}  // namespace zeichenpult
