#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zeichenpult::plattform {

// The one place that asks the system about its displays. The ratio of the
// primary screen's height as a program unaware of display scaling sees it to
// the first display's height in physical pixels, divided in 32-bit float;
// none when no sane ratio can be had (no display, a height of 0).
std::optional<float> anzeigeverhaeltnis();

// The same ratio, handed to start while the connection it was asked on is
// still open, for the toolkit to start in (on the thread that asks): an X
// server started without -noreset resets when its last client leaves, and a
// toolkit that connects in that moment waits for the reset or fails.
void mitAnzeigeverhaeltnis(const std::function<void(std::optional<float>)>& start);

// The ratio itself, free of any system call: realY / screenY in 32-bit float,
// none unless both heights are positive.
std::optional<float> skalenverhaeltnis(long realY, long screenY);

// Writes the ratio into the toolkit's user scale setting ("%f" with a point,
// whatever the process's locale; before the toolkit starts), so that one
// toolkit unit becomes one physical pixel.
// Without a ratio the setting is left as it is.
void setzeBenutzerskala(std::optional<float> verhaeltnis);

}  // namespace zeichenpult::plattform
