#pragma once

#include <string>

namespace zeichenpult {

// One line "zeichenpult: <zeile>" on standard error, flushed at once. Any thread.
void meldung(const std::string& zeile);

}  // namespace zeichenpult
