#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zeichenpult {

// Reading and showing the zoom factor, free of locale and toolkit.

// The text as a 64-bit number when the whole text is one: decimal or
// exponent notation, an optional sign, no blanks anywhere, a point (never a
// comma) before the fraction. Anything else gives no value.
std::optional<double> zoomLesen(std::string_view text);

// The zoom with one digit after the point, rounded to nearest with an exact
// half going to the even digit (1.25 shows as 1.2, 29.96 as 30.0), and
// always with a point, whatever the process's locale.
std::string zoomSchreiben(float zoom);

}  // namespace zeichenpult
