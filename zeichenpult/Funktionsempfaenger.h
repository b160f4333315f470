#pragma once

#include "zeichenpult/MausInterface.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace zeichenpult {

/// What NewEmpfaenger takes for each of its three functions: nullptr, or a
/// callable of the form `bool(const std::string& name, std::int64_t x,
/// std::int64_t y)`, or the same answering nothing (void).
template <class F>
concept Empfaengerfunktion = std::is_null_pointer_v<F> ||
    (std::invocable<F&, const std::string&, std::int64_t, std::int64_t> &&
     (std::is_void_v<std::invoke_result_t<F&, const std::string&, std::int64_t, std::int64_t>> ||
      std::convertible_to<std::invoke_result_t<F&, const std::string&, std::int64_t, std::int64_t>, bool>));
/// Empfaengerfunktion as a plain value, so that a static_assert on it says its own
/// message and no more.
template <class F>
inline constexpr bool passtEmpfaengerfunktion = Empfaengerfunktion<F>;

/// A pointer receiver made of plain functions, for a client that wants no class
/// of its own. Each function gets the entry's name and the figure's position. A
/// function that answers bool grants or refuses as MausInterface says; one that
/// answers nothing, and a missing one, grants. Called on the window's thread.
class Funktionsempfaenger : public MausInterface {
public:
  /// One of the three functions: the entry's name and the figure's position in, the grant out.
  using Rueckruf = std::function<bool(const std::string& name, std::int64_t x, std::int64_t y)>;

  /// A receiver of these functions; a missing (empty) one grants.
  Funktionsempfaenger(Rueckruf klick, Rueckruf verschoben, Rueckruf losgelassen);

  bool MitMausAngeklickt(const std::string& name, std::int64_t x, std::int64_t y) override;   ///< asks klick
  bool MitMausLosgelassen(const std::string& name, std::int64_t x, std::int64_t y) override;  ///< asks losgelassen
  bool MitMausVerschoben(const std::string& name, std::int64_t x, std::int64_t y) override;   ///< asks verschoben

  /// f as a Rueckruf: nullptr stays missing, an answer of nothing becomes true.
  template <class F>
  static Rueckruf alsRueckruf(F f) {
    if constexpr (std::is_null_pointer_v<F>) {
      return {};
    } else if constexpr (std::is_void_v<std::invoke_result_t<F&, const std::string&, std::int64_t, std::int64_t>>) {
      return [f = std::move(f)](const std::string& name, std::int64_t x, std::int64_t y) mutable {
        f(name, x, y);
        return true;
      };
    } else {
      return f;
    }
  }

private:
  static bool frage(const Rueckruf& f, const std::string& name, std::int64_t x, std::int64_t y);

  Rueckruf klick;
  Rueckruf verschoben;
  Rueckruf losgelassen;
};

/// NewEmpfaenger() grants every tap, grab, step and drop; pass a function for
/// what the client wants to see or refuse, nullptr for the ones it leaves:
///
///     NewEmpfaenger([](const std::string& name, std::int64_t x, std::int64_t y) { ... });
template <class K = std::nullptr_t, class V = std::nullptr_t, class L = std::nullptr_t>
std::shared_ptr<Funktionsempfaenger> NewEmpfaenger(K klick = nullptr, V verschoben = nullptr, L losgelassen = nullptr) {
  // One readable line for a function of the wrong form, and nothing after it.
  static_assert(passtEmpfaengerfunktion<K>,
                "NewEmpfaenger: die erste Funktion (klick) braucht die Form "
                "bool(const std::string& name, std::int64_t x, std::int64_t y) oder void(...)");
  static_assert(passtEmpfaengerfunktion<V>,
                "NewEmpfaenger: die zweite Funktion (verschoben) braucht die Form "
                "bool(const std::string& name, std::int64_t x, std::int64_t y) oder void(...)");
  static_assert(passtEmpfaengerfunktion<L>,
                "NewEmpfaenger: die dritte Funktion (losgelassen) braucht die Form "
                "bool(const std::string& name, std::int64_t x, std::int64_t y) oder void(...)");
  if constexpr (Empfaengerfunktion<K> && Empfaengerfunktion<V> && Empfaengerfunktion<L>) {
    return std::make_shared<Funktionsempfaenger>(Funktionsempfaenger::alsRueckruf(std::move(klick)),
                                                 Funktionsempfaenger::alsRueckruf(std::move(verschoben)),
                                                 Funktionsempfaenger::alsRueckruf(std::move(losgelassen)));
  } else {
    return nullptr;
  }
}

}  // namespace zeichenpult
