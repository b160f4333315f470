#pragma once

#include "zeichenpult/TastaturInterface.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace zeichenpult {

/// What NewTastatur takes: nullptr, or a callable of the form
/// `void(const std::string& name)` (an answer, if any, is ignored).
template <class F>
concept Tastenfunktion = std::is_null_pointer_v<F> || std::invocable<F&, const std::string&>;
/// Tastenfunktion as a plain value, so that a static_assert on it says its own
/// message and no more.
template <class F>
inline constexpr bool passtTastenfunktion = Tastenfunktion<F>;

/// A key listener made of one function, for a client that wants no class of its
/// own; the function gets each key's name (the README lists all 88). Called on
/// the window's thread.
class Funktionstastatur : public TastaturInterface {
public:
  /// A listener that hands each key press to gedrueckt (none when it is empty).
  explicit Funktionstastatur(std::function<void(const std::string& name)> gedrueckt);

  void TasteGedrueckt(const std::string& name) override;  ///< calls the function, if there is one

private:
  std::function<void(const std::string& name)> gedrueckt;
};

/// A key listener made of the function gedrueckt, ready for TastaturHinzu:
///
///     brett.TastaturHinzu(NewTastatur([](const std::string& taste) { ... }));
template <class F>
std::shared_ptr<Funktionstastatur> NewTastatur(F gedrueckt) {
  // One readable line for a function of the wrong form, and nothing after it.
  static_assert(passtTastenfunktion<F>, "NewTastatur: die Funktion braucht die Form void(const std::string& name)");
  if constexpr (Tastenfunktion<F>) {
    return std::make_shared<Funktionstastatur>(std::function<void(const std::string& name)>(std::move(gedrueckt)));
  } else {
    return nullptr;
  }
}

}  // namespace zeichenpult
