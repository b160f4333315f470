#pragma once

#include "zeichenpult/Geo.h"
#include "zeichenpult/Matrix.h"
#include "zeichenpult/Verschiebbar.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zeichenpult {

// The plain figures' layer of a surface: a fresh matrix with every figure of
// its Objekte drawn, kept between full redraws, so that a drag step copies
// it and draws only the draggable entries on top. The layer is kept only
// while the surface can watch every figure: all of them Punkt, Rechteck or
// Text, whose moves their coordinates count (Koordinate), and no draggable
// figure also among the plain ones; a figure of a client's own type makes
// every redraw a full one. Their extents and texts are set once. Belongs to
// one surface and is used under its lock.
class Grundschicht {
public:
  // The plain figures or the entries have changed (Hinzu, Abwischen, a
  // registration): the next redraw builds the layer anew.
  void verwerfen() { gueltig = false; }

  enum class Stand {
    unveraendert,  // nothing drawn has changed since the last redraw
    bewegt,        // only draggable figures have changed: the layer holds
    neu,           // the layer was built anew
    ungeeignet,    // the figures cannot be watched: redraw in full
  };
  // Brings the layer up to date for a redraw with these lists, and notes
  // the draggable figures' state for the next one.
  Stand auffrischen(const std::vector<std::shared_ptr<Geo>>& objekte,
                    const std::vector<std::shared_ptr<Verschiebbar>>& klickbar);
  const Matrix& Schicht() const { return *schicht; }

private:
  bool bauen(const std::vector<std::shared_ptr<Geo>>& objekte,
             const std::vector<std::shared_ptr<Verschiebbar>>& klickbar);
  std::uint64_t notieren(const std::vector<std::shared_ptr<Verschiebbar>>& klickbar);

  std::unique_ptr<Matrix> schicht;
  bool gueltig = false;
  std::vector<std::uint64_t> staende;  // per entry: its figure's coordinate changes at the last redraw
  std::uint64_t alle = 0;              // all coordinate changes at the last redraw
};

}  // namespace zeichenpult
