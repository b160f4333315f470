#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zeichenpult {

// The window toolkit's own command-line options, which a program hands on to
// the window layer linked in (Qt's "-platform offscreen", ...). Each window
// layer defines both, as it defines NewFenster; a layer that takes no options
// counts none. Main thread, before NewZeichenpult.

// How many arguments make the option that begins with argument: 0 when it
// begins none.
std::size_t fensteroptionLaenge(std::string_view argument);
void SetzeFensteroptionen(std::vector<std::string> optionen);  // for the next start of the window

}  // namespace zeichenpult
