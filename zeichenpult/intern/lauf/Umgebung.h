#pragma once

#include "zeichenpult/intern/eingabe/Aufnahme.h"
#include "zeichenpult/intern/fenster/Fenster.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace zeichenpult {

// What the environment asks of a run: the run without a window with its
// picture and input script (ZEICHENPULT_OHNE_FENSTER, ZEICHENPULT_EINGABE),
// or the linked layer's window with the recording that
// ZEICHENPULT_AUFNAHME names, if any. A picture name that cannot be saved,
// an input script with bad lines and a recording that cannot be written end
// the program with status 2, each said on standard error.
// ZEICHENPULT_ZUFALL=<zahl> (0 to 2^64 - 1) sets the dice's start value;
// any other value ends the program with status 2 likewise.
struct Laufwahl {
  std::unique_ptr<Fenster> fenster;
  Aufnahme::Ausgabe aufnahme;                 // none: the session goes unrecorded
  std::optional<std::uint64_t> zufallsstart;  // none: the window's choice
};
inline constexpr const char* zufallVariable = "ZEICHENPULT_ZUFALL";
Laufwahl laufwahl();

}  // namespace zeichenpult
