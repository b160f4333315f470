#pragma once

#include "zeichenpult/Geo.h"
#include "zeichenpult/MausInterface.h"

#include <memory>
#include <string>

namespace zeichenpult {

/// A draggable entry: a figure that taps and drags act on, a name handed to
/// every callback, and the receiver of those callbacks. The surface holds the
/// entry, figure and receiver by shared reference, never by copy.
struct Verschiebbar {
  std::shared_ptr<Geo> Objekt;                ///< the figure taps and drags act on
  std::string Name;                           ///< handed to every callback
  std::shared_ptr<MausInterface> Empfaenger;  ///< the receiver of the callbacks

  /// "Verschiebbar: Name Figur Empfaenger". Figure and receiver each give their
  /// own Textform if they have one; otherwise a Punkt gives "Punkt: X Y", any
  /// other figure "Geo", any other receiver "MausInterface", and a missing one
  /// "nil".
  std::string String() const;
};

/// A draggable entry in one call, ready for VerschiebbarHinzu.
std::shared_ptr<Verschiebbar> NewVerschiebbar(std::shared_ptr<Geo> objekt, std::string name,
                                              std::shared_ptr<MausInterface> empfaenger);

}  // namespace zeichenpult
