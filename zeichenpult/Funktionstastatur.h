#pragma once

#include "zeichenpult/TastaturInterface.h"

#include <functional>
#include <memory>
#include <string>

namespace zeichenpult {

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
std::shared_ptr<Funktionstastatur> NewTastatur(std::function<void(const std::string& name)> gedrueckt);

}  // namespace zeichenpult
