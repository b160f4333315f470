#pragma once

#include "zeichenpult/Geo.h"
#include "zeichenpult/Matrix.h"
#include "zeichenpult/Stempel.h"
#include "zeichenpult/Verschiebbar.h"
#include "zeichenpult/intern/bild/Bereich.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zeichenpult {

// The plain figures' layer of a surface: a matrix with every figure of its
// Objekte drawn, kept between redraws, so that a drag step copies it and
// draws only the draggable entries on top. The layer watches each plain
// figure's stamp (Stempel) and is made anew once one of them has changed: it
// knows where each figure drew (the box of its type, see umriss), so it
// clears only the boxes of the figures that changed and draws again those,
// and the figures whose boxes meet the cleared part within that part, in a
// second matrix kept for it; from scratch when that would clear half the
// board. A plain
// figure without a stamp makes every redraw a full one. The entries' stamps
// tell a redraw that changes nothing. Belongs to one surface and is used
// under its lock.
class Grundschicht {
public:
  static constexpr Bereich ganz{0, 0, static_cast<int>(Breite), static_cast<int>(Hoehe)};  // the whole board

  // The plain figures or the entries have changed (Hinzu, Abwischen, a
  // registration): the next redraw builds the layer anew.
  void verwerfen() noexcept { ++fassung; }

  enum class Stand {
    unveraendert,  // nothing drawn has changed since the last redraw
    bewegt,        // only draggable figures may have changed: the layer holds
    neu,           // the layer was built anew
    ungeeignet,    // the figures cannot be watched: redraw in full
  };
  // One plain figure as the layer holds it: its stamp before it was drawn
  // there, and the board pixels where its drawings in the layer may lie.
  struct Flaeche {
    const Geo* figur = nullptr;
    std::uint64_t stand = 0;
    Bereich kasten;
  };
  // What one redraw found, and what the layer keeps once the redraw is done.
  struct Entwurf {
    Stand stand = Stand::ungeeignet;
    std::shared_ptr<const Matrix> schicht;  // to draw the entries over, unless ungeeignet
    // The layer just built (neu), which nothing else holds yet: the picture
    // itself when no entry is drawn over it, the layer then shared with it.
    // The surface draws into its picture in place only after verwerfen.
    std::shared_ptr<Matrix> frisch;
    std::shared_ptr<Stempel::Wache> wache;
    std::vector<std::uint64_t> staende;  // per entry: its figure's stamp before it was drawn
    std::vector<const Geo*> figuren;     // per entry: the figure that stamp is of
    std::uint64_t fassung = 0;           // verwerfen's count when the redraw began
    // neu: the layer differs from the one at `vorher` in `aenderung` only;
    // vorher is none when the layer was built from scratch.
    const Matrix* vorher = nullptr;
    Bereich aenderung = ganz;
    std::vector<Flaeche> flaechen;  // neu: per plain figure
  };
  // The layer for a redraw with these lists. Changes nothing of the layer
  // but the spare matrix it takes: what a figure throws while the layer is
  // made leaves it as it was.
  Entwurf auffrischen(const std::vector<std::shared_ptr<Geo>>& objekte,
                      const std::vector<std::shared_ptr<Verschiebbar>>& klickbar);
  // Keeps what the redraw found once it has drawn the entries. A layer
  // discarded meanwhile (a figure's Zeichnen changed the lists) is not kept.
  void uebernehmen(Entwurf&& entwurf) noexcept;

  // For the steps of a drag: the layer with every entry but `gehalten` drawn
  // over the plain figures, so that a step copies it and draws one figure,
  // however many entries there are (figures only set pixels: the order they
  // are drawn in does not change the picture). Kept while the lists, the
  // plain figures and every other entry's figure stay as they were; built
  // anew otherwise, from a copy of klickbar. None while the plain layer is
  // not current or another entry's figure has no stamp: the step redraws in
  // full then.
  std::shared_ptr<const Matrix> ohne(const Verschiebbar& gehalten,
                                     const std::vector<std::shared_ptr<Verschiebbar>>& klickbar);
  // The picture of the last step over this layer is in place (`bild`, the
  // surface's count of replaced pictures after it), its held figure at
  // `stand`; unbewegt: a step now would draw that picture again.
  void gezeigt(std::uint64_t stand, std::uint64_t bild) noexcept;
  bool unbewegt(std::uint64_t stand, std::uint64_t bild) const noexcept;

private:
  bool nachziehen(Entwurf& e, const std::vector<std::shared_ptr<Geo>>& objekte);  // see the class
  struct Zugschicht {
    const Verschiebbar* gehalten = nullptr;
    const Geo* figur = nullptr;  // the held entry's figure when it was built
    std::uint64_t fassung = 0;
    std::shared_ptr<const Matrix> grund;  // the plain layer it was built on
    std::shared_ptr<Stempel::Wache> wache;
    std::shared_ptr<const Matrix> schicht;
    bool gezeigt = false;  // a step's picture over it is in place, as of:
    std::uint64_t stand = 0;
    std::uint64_t bild = 0;
  };
  bool aktuell() const;  // the plain layer is what a rebuild would make
  bool unveraendert(const Entwurf& jetzt) const;
  static void notieren(Entwurf& e, const std::vector<std::shared_ptr<Verschiebbar>>& klickbar);
  static bool bauen(Entwurf& e, const std::vector<std::shared_ptr<Geo>>& objekte);
  static Flaeche zeichnen(const Geo& o, Matrix& ziel);

  std::uint64_t fassung = 0;  // counts verwerfen
  Entwurf letzter;            // the last redraw's, kept while letzter.fassung == fassung
  // The layer before letzter's, taken for the next one made in part while
  // nothing else holds it; it differs from letzter's in vorratAnders only.
  std::shared_ptr<Matrix> vorrat;
  Bereich vorratAnders = ganz;
  std::unique_ptr<Matrix> beiseite;  // white, for figures drawn again in part
  Zugschicht zug;                    // the last drag step's, see ohne
};

}  // namespace zeichenpult
