#pragma once

#include <cstdio>
#include <exception>

namespace zeichenpult {

// The boundary between the window layer and client code: an exception from a
// callback, a listener or a figure ends the handler's work there, reported in
// one line; nothing of it reaches the toolkit's event handling.
inline void abschirmungMelden(const char* handler, const char* was) noexcept {
  std::fprintf(stderr, "zeichenpult: %s: a client callback threw, the event is refused: %s\n", handler, was);
}

template <class Arbeit>
void abgeschirmt(const char* handler, Arbeit&& arbeit) noexcept {
  try {
    arbeit();
  } catch (const std::exception& e) {
    abschirmungMelden(handler, e.what());
  } catch (...) {
    abschirmungMelden(handler, "an exception that is no std::exception");
  }
}

}  // namespace zeichenpult
