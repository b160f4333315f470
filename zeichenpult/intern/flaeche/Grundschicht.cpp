#include "zeichenpult/intern/flaeche/Grundschicht.h"

#include <algorithm>

namespace zeichenpult {

// An entry's figure without a stamp, or one that another replaced, counts as
// changed: its redraw copies the layer and draws the entries again.
bool Grundschicht::unveraendert(const Entwurf& jetzt) const {
  if (letzter.figuren != jetzt.figuren) return false;
  for (std::size_t i = 0; i < jetzt.figuren.size(); ++i)
    if (!jetzt.figuren[i]->GetStempel() || letzter.staende[i] != jetzt.staende[i]) return false;
  return true;
}

// Read before the entries are drawn: a change after this shows at the next
// redraw (see Stempel::Stand).
void Grundschicht::notieren(Entwurf& e, const std::vector<std::shared_ptr<Verschiebbar>>& klickbar) {
  e.staende.clear();
  e.figuren.clear();
  for (const auto& v : klickbar) {
    const Stempel* stempel = v->Objekt->GetStempel();
    e.figuren.push_back(v->Objekt.get());
    e.staende.push_back(stempel ? stempel->Stand() : 0);
  }
}

// Each figure is watched before it is drawn: a change told before the watch
// shows in the drawing, one told after sets the watch (see Stempel). The
// walk goes over a copy: a figure's Zeichnen may change the list.
bool Grundschicht::bauen(Entwurf& e, const std::vector<std::shared_ptr<Geo>>& objekte) {
  const auto figuren = objekte;
  if (std::any_of(figuren.begin(), figuren.end(), [](const auto& o) { return !o->GetStempel(); })) return false;
  e.wache = std::make_shared<Stempel::Wache>();
  std::shared_ptr<Matrix> schicht = NewMatrix();
  for (const auto& o : figuren) {
    o->GetStempel()->Beobachten(e.wache);
    o->Zeichnen(*schicht);
  }
  e.frisch = schicht;
  e.schicht = std::move(schicht);
  return true;
}

Grundschicht::Entwurf Grundschicht::auffrischen(const std::vector<std::shared_ptr<Geo>>& objekte,
                                                const std::vector<std::shared_ptr<Verschiebbar>>& klickbar) const {
  Entwurf e;
  e.fassung = fassung;
  notieren(e, klickbar);  // once: what is compared is what is kept
  if (aktuell()) {
    e.stand = unveraendert(e) ? Stand::unveraendert : Stand::bewegt;
    e.schicht = letzter.schicht;
    e.wache = letzter.wache;
  } else {
    e.stand = bauen(e, objekte) ? Stand::neu : Stand::ungeeignet;
  }
  return e;
}

bool Grundschicht::aktuell() const {
  return letzter.fassung == fassung && letzter.stand != Stand::ungeeignet &&
         !letzter.wache->Geaendert.load(std::memory_order_acquire);
}

std::shared_ptr<const Matrix> Grundschicht::ohne(const Verschiebbar& gehalten,
                                                 const std::vector<std::shared_ptr<Verschiebbar>>& klickbar) {
  if (!aktuell()) return nullptr;
  if (zug.schicht && zug.gehalten == &gehalten && zug.figur == gehalten.Objekt.get() && zug.fassung == fassung &&
      zug.grund == letzter.schicht && !zug.wache->Geaendert.load(std::memory_order_acquire))
    return zug.schicht;
  zug = {};
  const auto eintraege = klickbar;  // a figure's Zeichnen may change the list
  Zugschicht neu{&gehalten, gehalten.Objekt.get(), fassung, letzter.schicht, std::make_shared<Stempel::Wache>(),
                 nullptr};
  auto schicht = std::make_shared<Matrix>(*letzter.schicht);
  for (const auto& v : eintraege) {
    if (v.get() == &gehalten) continue;
    const Stempel* stempel = v->Objekt->GetStempel();
    if (!stempel) return nullptr;
    stempel->Beobachten(neu.wache);  // before it draws: see bauen
    v->Objekt->Zeichnen(*schicht);
  }
  neu.schicht = std::move(schicht);
  zug = std::move(neu);
  return zug.schicht;
}

void Grundschicht::gezeigt(std::uint64_t stand, std::uint64_t bild) noexcept {
  zug.gezeigt = true;
  zug.stand = stand;
  zug.bild = bild;
}

bool Grundschicht::unbewegt(std::uint64_t stand, std::uint64_t bild) const noexcept {
  return zug.gezeigt && zug.stand == stand && zug.bild == bild;
}

void Grundschicht::uebernehmen(Entwurf&& entwurf) noexcept {
  if (entwurf.fassung != fassung) return;  // discarded meanwhile: the next redraw builds anew
  letzter = std::move(entwurf);
  letzter.frisch = nullptr;  // the picture's now, if it took the layer
}

}  // namespace zeichenpult
