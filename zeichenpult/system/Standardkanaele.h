#pragma once

namespace zeichenpult::plattform {

// Puts /dev/null onto each of the standard descriptors 0, 1 and 2 that the
// process was started without. Called before the toolkit starts: otherwise
// the window system's connection takes the lowest free descriptor, and the
// console reader's reads and writes would go into it. Nothing to do on
// Windows, where the toolkit opens no descriptor. Main thread, before any
// other thread runs.
void fehlendeStandardkanaeleOeffnen();

}  // namespace zeichenpult::plattform
