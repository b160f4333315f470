#pragma once

#include <string>

namespace zeichenpult::plattform {

// Why writing a file failed, for the system's error number `nummer` (errno):
// a short German phrase, no line break, as the board's messages name it.
std::string fehlertext(int nummer);

}  // namespace zeichenpult::plattform
