#include "zeichenpult/intern/Grundschicht.h"

#include "zeichenpult/Punkt.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Text.h"

#include <algorithm>
#include <typeinfo>

namespace zeichenpult {
namespace {

// A figure whose pixels follow from its coordinates alone. A client's type
// derived from one of these may draw what it likes, so the type must match.
bool beobachtbar(const Geo& g) {
  const std::type_info& typ = typeid(g);
  return typ == typeid(Punkt) || typ == typeid(Rechteck) || typ == typeid(Text);
}

std::uint64_t stand(const Geo& g) {
  const auto& p = static_cast<const Punkt&>(g);
  return p.X.Stand() + p.Y.Stand();
}

}  // namespace

// The entries' counts are read before the count of all: a change counted in
// one of them is then counted in all too (see Koordinate).
std::uint64_t Grundschicht::notieren(const std::vector<std::shared_ptr<Verschiebbar>>& klickbar) {
  std::uint64_t summe = 0;
  staende.resize(klickbar.size());
  for (std::size_t i = 0; i < klickbar.size(); ++i) {
    staende[i] = stand(*klickbar[i]->Objekt);
    summe += staende[i];
  }
  alle = Koordinate::AlleStaende();
  return summe;
}

bool Grundschicht::bauen(const std::vector<std::shared_ptr<Geo>>& objekte,
                         const std::vector<std::shared_ptr<Verschiebbar>>& klickbar) {
  std::vector<const Geo*> oben;
  for (const auto& v : klickbar) {
    if (!beobachtbar(*v->Objekt)) return false;
    oben.push_back(v->Objekt.get());
  }
  std::sort(oben.begin(), oben.end());
  for (const auto& o : objekte)
    if (!beobachtbar(*o) || std::binary_search(oben.begin(), oben.end(), o.get())) return false;
  // Noted before drawing: a move while the layer is drawn shows at the next check.
  notieren(klickbar);
  schicht = NewMatrix();
  for (const auto& o : objekte) o->Zeichnen(*schicht);
  return true;
}

Grundschicht::Stand Grundschicht::auffrischen(const std::vector<std::shared_ptr<Geo>>& objekte,
                                              const std::vector<std::shared_ptr<Verschiebbar>>& klickbar) {
  if (gueltig && staende.size() == klickbar.size()) {
    std::uint64_t vorher = 0;
    for (const std::uint64_t s : staende) vorher += s;
    const std::uint64_t vorherAlle = alle;
    const std::uint64_t eigene = notieren(klickbar) - vorher;  // the entries' changes since the last redraw
    // Every change counted since then was one of theirs: the plain figures
    // are where the layer has them.
    if (alle - vorherAlle == eigene) return eigene == 0 ? Stand::unveraendert : Stand::bewegt;
  }
  gueltig = bauen(objekte, klickbar);
  return gueltig ? Stand::neu : Stand::ungeeignet;
}

}  // namespace zeichenpult
