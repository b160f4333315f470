#pragma once

#include "zeichenpult/Geo.h"
#include "zeichenpult/Matrix.h"
#include "zeichenpult/Stempel.h"
#include "zeichenpult/Verschiebbar.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zeichenpult {

// The plain figures' layer of a surface: a fresh matrix with every figure of
// its Objekte drawn, kept between redraws, so that a drag step copies it and
// draws only the draggable entries on top. The layer watches each plain
// figure's stamp (Stempel) and is built anew once one of them has changed; a
// plain figure without a stamp makes every redraw a full one. The entries'
// stamps tell a redraw that changes nothing. Belongs to one surface and is
// used under its lock.
class Grundschicht {
public:
  // The plain figures or the entries have changed (Hinzu, Abwischen, a
  // registration): the next redraw builds the layer anew.
  void verwerfen() noexcept { ++fassung; }

  enum class Stand {
    unveraendert,  // nothing drawn has changed since the last redraw
    bewegt,        // only draggable figures may have changed: the layer holds
    neu,           // the layer was built anew
    ungeeignet,    // the figures cannot be watched: redraw in full
  };
  // What one redraw found, and what the layer keeps once the redraw is done.
  struct Entwurf {
    Stand stand = Stand::ungeeignet;
    std::shared_ptr<const Matrix> schicht;  // to draw the entries over, unless ungeeignet
    std::shared_ptr<Stempel::Wache> wache;
    std::vector<std::uint64_t> staende;  // per entry: its figure's stamp before it was drawn
    std::vector<const Geo*> figuren;     // per entry: the figure that stamp is of
    std::uint64_t fassung = 0;           // verwerfen's count when the redraw began
  };
  // The layer for a redraw with these lists. Changes nothing of the layer:
  // what a figure throws while the layer is built leaves it as it was.
  Entwurf auffrischen(const std::vector<std::shared_ptr<Geo>>& objekte,
                      const std::vector<std::shared_ptr<Verschiebbar>>& klickbar) const;
  // Keeps what the redraw found once it has drawn the entries. A layer
  // discarded meanwhile (a figure's Zeichnen changed the lists) is not kept.
  void uebernehmen(Entwurf&& entwurf) noexcept;

private:
  bool unveraendert(const Entwurf& jetzt) const;
  static void notieren(Entwurf& e, const std::vector<std::shared_ptr<Verschiebbar>>& klickbar);
  static bool bauen(Entwurf& e, const std::vector<std::shared_ptr<Geo>>& objekte);

  std::uint64_t fassung = 0;  // counts verwerfen
  Entwurf letzter;            // the last redraw's, kept while letzter.fassung == fassung
};

}  // namespace zeichenpult
