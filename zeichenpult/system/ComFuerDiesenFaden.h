#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <charconv>
#include <string>

namespace zeichenpult {

// COM for the calling thread while one codec call of the Windows Imaging
// Component runs. Any apartment will do for WIC, so a thread that has one
// already keeps it.
class ComFuerDiesenFaden {
public:
  ComFuerDiesenFaden() : ergebnis(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
  ~ComFuerDiesenFaden() {
    if (SUCCEEDED(ergebnis)) CoUninitialize();
  }
  ComFuerDiesenFaden(const ComFuerDiesenFaden&) = delete;
  ComFuerDiesenFaden& operator=(const ComFuerDiesenFaden&) = delete;

  // A reason with the failed call's code: "was (WIC: 0x...)".
  static std::string MitCode(const std::string& was, HRESULT code) {
    char hex[9];
    const auto ende = std::to_chars(hex, hex + sizeof hex, static_cast<unsigned long>(code), 16).ptr;
    return was + " (WIC: 0x" + std::string(hex, ende) + ")";
  }

private:
  HRESULT ergebnis;
};

}  // namespace zeichenpult
