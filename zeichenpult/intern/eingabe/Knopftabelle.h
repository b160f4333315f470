#pragma once

#include "zeichenpult/intern/eingabe/Zeigergeste.h"

#include <cstdint>
#include <span>

namespace zeichenpult {

// One of a toolkit's button codes (a bit of its set of buttons) and the
// board's button it is.
struct Knopfcode {
  std::uint32_t code = 0;
  Knopf knopf = KeinKnopf;
};

// The board's button rule over a window layer's table of its toolkit's
// primary, secondary and middle button: a code of the table is its button,
// no code is no button, and every code the table leaves out (the side
// buttons and any further one) is KnopfAndere. A set of codes is the set of
// their buttons. The table outlives this object.
class Knopftabelle {
public:
  explicit constexpr Knopftabelle(std::span<const Knopfcode> tabelle) : tabelle(tabelle) {}

  Knopf knopf(std::uint32_t code) const;         // the one button that changed
  unsigned gehalten(std::uint32_t codes) const;  // the buttons held, as a set of Knopf

private:
  std::span<const Knopfcode> tabelle;
};

}  // namespace zeichenpult
