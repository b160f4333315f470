#pragma once

#include <windows.h>

namespace zeichenpult::win32 {

// Declares the process aware of each monitor's display scaling, so that the
// system neither scales the board's window nor reports scaled positions: one
// window unit is one physical pixel at every scale. The board's own programs
// say so in their manifest already; a client program built without it gets
// the same from the newest of the three system calls that its Windows has.
// An awareness set before (by a manifest or an earlier call) stays: the
// calls then refuse, and that is no error. A process left unaware of the
// scaling that way (by a host program) on a scaled display is told on
// standard error: the board would not be 1:1. Before the first window; any thread.
void dpiBewusstSein();

// Widens a client rectangle to the window rectangle of a window with these
// styles at that dpi (AdjustWindowRectExForDpi, Windows 10 1607 and later);
// false where the system lacks the call.
bool rahmenUm(RECT& rechteck, DWORD stil, DWORD erweiterterStil, UINT dpi);

}  // namespace zeichenpult::win32
