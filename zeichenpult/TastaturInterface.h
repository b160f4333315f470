#pragma once

#include <string>

namespace zeichenpult {

/// A key listener. Called on the toolkit's thread with the key's name (such as
/// "Escape", "A" or "KP_Enter") once per key press that reaches the board,
/// and once when that key is released.
class TastaturInterface {
public:
  virtual ~TastaturInterface() = default;

  virtual void TasteGedrueckt(const std::string& name) = 0;  ///< the key was pressed
  /// The key was released; a listener that needs no releases leaves this be.
  virtual void TasteLosgelassen([[maybe_unused]] const std::string& name) {}
};

}  // namespace zeichenpult
