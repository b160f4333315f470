#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QApplication;

namespace zeichenpult {

// The start of the window toolkit: Qt's own command-line options, which a
// program hands on, and the application object. A start that fails ends the
// process with the way out and Qt's own reason. Main thread, before the
// board's window; no Qt header here, so a program's main can pass options on.

// How many arguments make the Qt option that begins with argument: 2 for one
// that takes the next argument as its value ("-platform offscreen"), 1 for a
// flag or a value joined with "=" ("-reverse", "-style=fusion"), 0 for no Qt
// option. Qt's spelling with two dashes counts too.
std::size_t qtOptionLaenge(std::string_view argument);

// The options that the board hands to Qt when it starts it.
void SetzeQtOptionen(std::vector<std::string> optionen);

// Starts Qt with those options. Qt's messages on the way are held back and
// printed once it has started; a fatal one ends the process at once with
// status 1 and two lines on standard error: what to do, and what Qt said.
std::unique_ptr<QApplication> anwendungStarten();

}  // namespace zeichenpult
