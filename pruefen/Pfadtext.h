#pragma once

#include <filesystem>
#include <string>

namespace pruefen {

// Names in the reports are UTF-8; a path's own string() on Windows is the
// ANSI code page's, where "Jörg" would not survive. The same on Linux.
inline std::string Utf8(const std::filesystem::path& pfad) {
  const std::u8string text = pfad.u8string();
  return std::string(text.begin(), text.end());
}

inline std::filesystem::path AusUtf8(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace pruefen
