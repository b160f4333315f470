#include "zeichenpult/intern/flaeche/Grundschicht.h"

#include "zeichenpult/figuren/Kasten.h"

#include <algorithm>

namespace zeichenpult {
namespace {

Bereich aufDemBrett(const Kasten& k) {
  const Kasten b = k.geschnitten(brettKasten);
  if (b.leer()) return {};
  return {static_cast<int>(b.links), static_cast<int>(b.oben), static_cast<int>(b.rechts) + 1,
          static_cast<int>(b.unten) + 1};
}

std::int64_t flaeche(const Bereich& b) { return b.leer() ? 0 : std::int64_t{b.x1 - b.x0} * (b.y1 - b.y0); }

void kopieren(const Matrix& von, Matrix& nach, const Bereich& b) {
  if (b.leer()) return;
  for (int x = b.x0; x < b.x1; ++x)
    std::copy(&von.Punkte[static_cast<std::size_t>(x)][static_cast<std::size_t>(b.y0)],
              &von.Punkte[static_cast<std::size_t>(x)][0] + b.y1,
              &nach.Punkte[static_cast<std::size_t>(x)][static_cast<std::size_t>(b.y0)]);
}

void oder(const Matrix& von, Matrix& nach, const Bereich& b) {
  for (int x = b.x0; x < b.x1; ++x)
    for (int y = b.y0; y < b.y1; ++y)
      nach.Punkte[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] |=
          von.Punkte[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

void leeren(Matrix& m, const Bereich& b) {
  if (b.leer()) return;
  for (int x = b.x0; x < b.x1; ++x)
    std::fill(&m.Punkte[static_cast<std::size_t>(x)][static_cast<std::size_t>(b.y0)],
              &m.Punkte[static_cast<std::size_t>(x)][0] + b.y1, false);
}

}  // namespace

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
  e.flaechen.clear();
  for (const auto& o : figuren) {
    o->GetStempel()->Beobachten(e.wache);
    e.flaechen.push_back(zeichnen(*o, *schicht));
  }
  e.vorher = nullptr;
  e.aenderung = ganz;
  e.frisch = schicht;
  e.schicht = std::move(schicht);
  return true;
}

// Its box before and after it draws: a figure that another thread changed
// meanwhile (its stamp or its box moved) may have drawn anywhere.
Grundschicht::Flaeche Grundschicht::zeichnen(const Geo& o, Matrix& ziel) {
  const Stempel& stempel = *o.GetStempel();
  const std::uint64_t stand = stempel.Stand();
  const Kasten kasten = umriss(o);
  o.Zeichnen(ziel);
  const bool ruhig = stempel.Stand() == stand && umriss(o) == kasten;
  return {&o, stand, ruhig ? aufDemBrett(kasten) : ganz};
}

// Every figure is watched anew before its stamp is read (see bauen). A
// figure counts as changed when its stamp moved since it was drawn into the
// layer: its box there is cleared and it is drawn again, with the figures
// whose boxes meet the cleared part, which keep the stamp they had.
bool Grundschicht::nachziehen(Entwurf& e, const std::vector<std::shared_ptr<Geo>>& objekte) {
  if (letzter.fassung != fassung || letzter.stand == Stand::ungeeignet || !letzter.schicht) return false;
  const auto figuren = objekte;  // a figure's Zeichnen may change the list
  const std::vector<Flaeche>& alt = letzter.flaechen;
  if (figuren.size() != alt.size()) return false;
  e.wache = std::make_shared<Stempel::Wache>();
  std::vector<char> geaendert(figuren.size());
  Bereich geraeumt;
  for (std::size_t i = 0; i < figuren.size(); ++i) {
    const Stempel* stempel = figuren[i]->GetStempel();
    if (figuren[i].get() != alt[i].figur || !stempel) return false;
    stempel->Beobachten(e.wache);
    geaendert[i] = stempel->Stand() != alt[i].stand;
    if (geaendert[i]) geraeumt = geraeumt.mit(alt[i].kasten);
  }
  if (2 * flaeche(geraeumt) > flaeche(ganz)) return false;
  std::shared_ptr<Matrix> schicht = std::move(vorrat);
  if (schicht && schicht.use_count() == 1)
    kopieren(*letzter.schicht, *schicht, vorratAnders);
  else
    schicht = std::make_shared<Matrix>(*letzter.schicht);
  leeren(*schicht, geraeumt);
  e.flaechen = alt;
  e.aenderung = geraeumt;
  std::unique_ptr<Matrix> seite = std::move(beiseite);  // white; not kept when a figure throws
  if (!seite) seite = NewMatrix();
  for (std::size_t i = 0; i < figuren.size(); ++i) {
    if (geaendert[i]) {
      e.flaechen[i] = zeichnen(*figuren[i], *schicht);
      e.aenderung = e.aenderung.mit(e.flaechen[i].kasten);
    } else if (alt[i].kasten.schneidet(geraeumt)) {
      // Drawn again in the cleared part only: beyond it the layer keeps the
      // pixels it drew there before, whatever another thread did meanwhile.
      const Flaeche f = zeichnen(*figuren[i], *seite);
      const Bereich teil = f.kasten.geschnitten(geraeumt);
      oder(*seite, *schicht, teil);
      leeren(*seite, f.kasten);
      e.flaechen[i].kasten = alt[i].kasten.mit(teil);
    }
  }
  beiseite = std::move(seite);
  e.vorher = letzter.schicht.get();
  e.frisch = schicht;
  e.schicht = std::move(schicht);
  return true;
}

Grundschicht::Entwurf Grundschicht::auffrischen(const std::vector<std::shared_ptr<Geo>>& objekte,
                                                const std::vector<std::shared_ptr<Verschiebbar>>& klickbar) {
  Entwurf e;
  e.fassung = fassung;
  notieren(e, klickbar);  // once: what is compared is what is kept
  if (aktuell()) {
    e.stand = unveraendert(e) ? Stand::unveraendert : Stand::bewegt;
    e.schicht = letzter.schicht;
    e.wache = letzter.wache;
  } else {
    e.stand = nachziehen(e, objekte) || bauen(e, objekte) ? Stand::neu : Stand::ungeeignet;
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

// Every layer is a matrix made here: the one it replaces becomes the spare.
void Grundschicht::uebernehmen(Entwurf&& entwurf) noexcept {
  if (entwurf.fassung != fassung) return;  // discarded meanwhile: the next redraw builds anew
  if (entwurf.stand != Stand::neu) {
    entwurf.flaechen = std::move(letzter.flaechen);
  } else if (letzter.schicht && letzter.schicht != entwurf.schicht) {
    vorratAnders = entwurf.vorher == letzter.schicht.get() ? entwurf.aenderung : ganz;
    vorrat = std::const_pointer_cast<Matrix>(std::move(letzter.schicht));
  }
  letzter = std::move(entwurf);
  letzter.frisch = nullptr;  // the picture's now, if it took the layer
}

}  // namespace zeichenpult
