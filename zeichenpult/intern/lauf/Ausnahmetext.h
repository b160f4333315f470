#pragma once

#include <string>

namespace zeichenpult {

// The exception being handled, as "type: what()" (only the type for one that
// is no std::exception), the type named as the source spells it where the
// compiler can tell. Call it inside a catch block.
std::string ausnahmetext();

}  // namespace zeichenpult
