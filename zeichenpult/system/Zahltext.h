#pragma once

#include <charconv>
#include <cstdint>
#include <string>

namespace zeichenpult {

// A whole number as decimal text, whatever the locale.
inline std::string Zahltext(std::int64_t wert) {
  char text[24];
  return std::string(text, std::to_chars(text, text + sizeof text, wert).ptr);
}

}  // namespace zeichenpult
