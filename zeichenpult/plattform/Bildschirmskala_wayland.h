#pragma once

#include <optional>

namespace zeichenpult::plattform {

// The Wayland side of the display-scale query. A compositor scales each
// window by the integer scale of the output it shows it on; a program unaware
// of that sees every length divided by the scale. Called by the system's
// query before the toolkit starts, on the thread that will start it.

// Whether the toolkit will show its windows through a Wayland compositor:
// QT_QPA_PLATFORM names a Wayland platform first, or, without that variable,
// the session is a Wayland one (XDG_SESSION_TYPE or WAYLAND_DISPLAY), as Qt
// chooses its platform.
bool waylandGewaehlt();

// 1 / the scale of the first output that the compositor announces, in 32-bit
// float; none without a compositor to connect to or without an output.
std::optional<float> waylandverhaeltnis();

}  // namespace zeichenpult::plattform
