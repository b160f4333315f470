/*
 * Turns up to three functions into a receiver of mouse calls, handing each click, move and release
 * to its own function and returning the answer.
 */
#include "zeichenpult/Funktionsempfaenger.h"

namespace zeichenpult {

Funktionsempfaenger::Funktionsempfaenger(Rueckruf klick, Rueckruf verschoben, Rueckruf losgelassen)
    : klick(std::move(klick)), verschoben(std::move(verschoben)), losgelassen(std::move(losgelassen)) {}

bool Funktionsempfaenger::MitMausAngeklickt(const std::string& name, std::int64_t x, std::int64_t y) {
  return frage(klick, name, x, y);
}

bool Funktionsempfaenger::MitMausLosgelassen(const std::string& name, std::int64_t x, std::int64_t y) {
  return frage(losgelassen, name, x, y);
}

bool Funktionsempfaenger::MitMausVerschoben(const std::string& name, std::int64_t x, std::int64_t y) {
  return frage(verschoben, name, x, y);
}

// True grants the step, so a receiver without functions lets a figure be dragged freely.
bool Funktionsempfaenger::frage(const Rueckruf& f, const std::string& name, std::int64_t x, std::int64_t y) {
  return f ? f(name, x, y) : true;
}

}  // namespace zeichenpult
