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

// Whether a key message is the left Control that Windows sends before the
// right Alt of AltGr (on layouts that have AltGr, such as the German one: a
// press, or a release, of both with the same time stamp). That Control is no
// key of its own, so AltGr is RightAlt alone as on Linux. `naechste`: the key
// message after it in the queue, if any.
bool strgVonAltGr(const MSG& nachricht, const MSG* naechste);

}  // namespace zeichenpult::plattform
