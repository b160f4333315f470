#pragma once

namespace zeichenpult::win32 {

// Declares the process aware of each monitor's display scaling, so that the
// system neither scales the board's window nor reports scaled positions: one
// window unit is one physical pixel at every scale. The board's own programs
// say so in their manifest already; a client program built without it gets
// the same from the newest of the three system calls that its Windows has.
// An awareness set before (by a manifest or an earlier call) stays: the
// calls then refuse, and that is no error. Before the first window; any thread.
void dpiBewusstSein();

}  // namespace zeichenpult::win32
