#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace zeichenpult::plattform {

// Names a Windows key press with the board's key names (see Tastenname.h),
// from what the key message carries: the virtual-key code, the scan code and
// the extended flag (the E0 prefix that tells the keypad's Enter from the main
// one and the arrow block from the keypad). Left and right modifiers are told
// apart by scan code or extended flag; the keypad's digits are digits whatever
// Num Lock says; any other key is named by the character that it gives on the
// layout without modifiers. Free of any toolkit; any thread.
std::optional<std::string> tastennameWindows(std::uint32_t virtuelleTaste, std::uint32_t scancode, bool erweitert,
                                             HKL layout);

// The same on the calling thread's active layout (the window's thread, for
// the keys it receives).
std::optional<std::string> tastennameWindows(std::uint32_t virtuelleTaste, std::uint32_t scancode, bool erweitert);

}  // namespace zeichenpult::plattform
