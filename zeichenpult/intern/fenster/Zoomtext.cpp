#include "zeichenpult/intern/fenster/Zoomtext.h"

#include <charconv>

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
  // to_chars rounds exactly, to the even digit at a half, and never looks at
  // the locale. The largest float has 39 digits.
  char text[48];
  const auto ende = std::to_chars(text, text + sizeof text, static_cast<double>(zoom), std::chars_format::fixed, 1).ptr;
  return std::string(text, ende);
}

}  // namespace zeichenpult
