#include "zeichenpult/Zoomtext.h"

#include <charconv>
#include <cstdio>

namespace zeichenpult {

std::optional<double> zoomLesen(std::string_view text) {
  // from_chars takes no leading '+', and exactly one sign is a number's own.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  double wert = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  if (fehler != std::errc{} || ende != text.data() + text.size() || text.empty()) return std::nullopt;
  return wert;
}

std::string zoomSchreiben(float zoom) {
  char text[64];
  const int laenge = std::snprintf(text, sizeof text, "%.1f", static_cast<double>(zoom));
  return std::string(text, static_cast<std::size_t>(laenge));
}

}  // namespace zeichenpult
