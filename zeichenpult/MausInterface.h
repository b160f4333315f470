#pragma once

#include <cstdint>
#include <string>

namespace zeichenpult {

/// The receiver of a draggable entry's pointer events. The surface calls it on
/// the toolkit's thread, inside the event handler, with the entry's name and
/// the figure's own position (never the pointer's). A callback may call back
/// into the board. Each answer grants (true) or refuses what comes next.
class MausInterface {
public:
  virtual ~MausInterface() = default;

  virtual bool MitMausAngeklickt(const std::string& name, std::int64_t x, std::int64_t y) = 0;   ///< tap; grab a drag
  virtual bool MitMausLosgelassen(const std::string& name, std::int64_t x, std::int64_t y) = 0;  ///< tap; end a drag
  virtual bool MitMausVerschoben(const std::string& name, std::int64_t x, std::int64_t y) = 0;   ///< one drag step
};

}  // namespace zeichenpult
