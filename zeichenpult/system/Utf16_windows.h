#pragma once

// UTF-8 to UTF-16 and back, for the wide calls of Windows: the one place
// where texts of this library (UTF-8 everywhere) are converted for the
// system. A byte sequence that is no UTF-8, and a lone surrogate, become
// U+FFFD. Header-only, so that the console reader, which links nothing of
// the board, converts the same way. Any thread.
#ifndef NOMINMAX
#define NOMINMAX  // std::min and std::max stay usable beside <windows.h>
#endif
#include <windows.h>

#include <string>
#include <string_view>

namespace zeichenpult::plattform {

inline std::wstring utf16(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int laenge = static_cast<int>(utf8.size());
  std::wstring breit(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), laenge, nullptr, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), laenge, breit.data(), static_cast<int>(breit.size()));
  return breit;
}

inline std::string utf8(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int laenge = static_cast<int>(utf16.size());
  std::string schmal(static_cast<std::size_t>(
                         WideCharToMultiByte(CP_UTF8, 0, utf16.data(), laenge, nullptr, 0, nullptr, nullptr)),
                     '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), laenge, schmal.data(), static_cast<int>(schmal.size()), nullptr,
                      nullptr);
  return schmal;
}

}  // namespace zeichenpult::plattform
