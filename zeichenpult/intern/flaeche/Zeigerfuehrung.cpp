#include "zeichenpult/intern/flaeche/Zeigerfuehrung.h"

#include "zeichenpult/Matrix.h"
#include "zeichenpult/figuren/Saettigung.h"
#include "zeichenpult/intern/bild/Zoomfaktor.h"
#include "zeichenpult/intern/flaeche/Abschirmung.h"

#include <algorithm>
#include <tuple>

namespace zeichenpult {

Zeigerfuehrung::Zeigerfuehrung(Zeigerflaeche& flaeche, std::recursive_mutex& zustand)
    : flaeche(flaeche), zustand(zustand) {}

std::uint64_t Zeigerfuehrung::KlickHinzu(Klick f) {
  Sperre sperre(zustand);
  const std::uint64_t nummer = naechsterKlick++;
  if (f) Klicks.emplace_back(nummer, std::move(f));
  return nummer;
}

void Zeigerfuehrung::KlickEntfernen(std::uint64_t nummer) {
  Sperre sperre(zustand);
  std::erase_if(Klicks, [nummer](const auto& k) { return k.first == nummer; });
}

Zeigerstand Zeigerfuehrung::Zeiger() const {
  Sperre sperre(zustand);
  const Brettposition p = brettposition(zeiger.X, zeiger.Y);
  return {p.x, p.y, zeiger.Ueber, zeiger.Gedrueckt};
}

Zeigerfuehrung::Brettposition Zeigerfuehrung::brettposition(float x, float y) const {
  const float zoom = flaeche.GetZoom();
  return {aufBrett(x, zoom), aufBrett(y, zoom)};
}

std::shared_ptr<Verschiebbar> Zeigerfuehrung::gehalten() const {
  Sperre sperre(zustand);
  return Dragging ? Selektiert : nullptr;
}

bool Zeigerfuehrung::haelt(const std::shared_ptr<Verschiebbar>& v) const { return gehalten() == v; }

std::shared_ptr<Verschiebbar> Zeigerfuehrung::treffer(Brettposition p) const {
  // IstEnthalten runs without the lock and may change the list: the walk goes
  // over a copy, and an entry removed meanwhile is no hit.
  const auto klickbar = flaeche.GetKlickbar();
  for (auto v = klickbar.rbegin(); v != klickbar.rend(); ++v)
    if ((*v)->Objekt->IstEnthalten(p.x, p.y)) return flaeche.registriert(*v) ? *v : nullptr;
  return nullptr;
}

// The handlers below call client code without the lock and look again, after
// each callback, whether the entry is still registered and held: a callback
// may block, wait for the client thread, or change the surface.

void Zeigerfuehrung::Tapped(const Zeigerereignis& ev) {
  bool gehalten = false;
  {
    Sperre sperre(zustand);
    gehalten = std::exchange(Dragging, false);  // then the tap only ends the held state
  }
  const Brettposition p = brettposition(ev.X, ev.Y);
  if (!gehalten) {
    abgeschirmt("Tapped", [&] {
      const auto v = treffer(p);
      if (!v) return;
      v->Empfaenger->MitMausAngeklickt(v->Name, v->Objekt->GetX(), v->Objekt->GetY());
      v->Empfaenger->MitMausLosgelassen(v->Name, v->Objekt->GetX(), v->Objekt->GetY());
    });
  }
  if (ev.NachZug || !aufDemBrett(p.x, zeichenpult::Breite) || !aufDemBrett(p.y, zeichenpult::Hoehe)) return;
  std::vector<std::pair<std::uint64_t, Klick>> klicks;
  {
    Sperre sperre(zustand);
    klicks = Klicks;
  }
  for (const auto& k : klicks) abgeschirmt("Klick", [&] { k.second(p.x, p.y); });
}

void Zeigerfuehrung::Dragged(const Ziehereignis& ev) {
  abgeschirmt("Dragged", [&] {
    if (const auto v = gehalten())
      ziehe(v, ev);
    else
      greife(ev);
  });
}

// The first step takes the drag where the button went down, the entry and
// its offset from there, and the figure stays; when that press hit no entry
// that grants, each step tries at its own position.
void Zeigerfuehrung::greife(const Ziehereignis& ev) {
  std::shared_ptr<Verschiebbar> amDruck;
  if (ev.AmDruck) {
    const Brettposition druck = brettposition(ev.DruckX, ev.DruckY);
    amDruck = treffer(druck);
    if (amDruck && nimm(amDruck, druck, ev)) return;
  }
  const Brettposition p = brettposition(ev.X, ev.Y);
  const auto v = treffer(p);
  if (v && v != amDruck) nimm(v, p, ev);  // a receiver is asked once a step
}

bool Zeigerfuehrung::nimm(const std::shared_ptr<Verschiebbar>& v, Brettposition p, const Ziehereignis& ev) {
  if (!v->Empfaenger->MitMausAngeklickt(v->Name, v->Objekt->GetX(), v->Objekt->GetY())) return false;
  const Brettposition figur{v->Objekt->GetX(), v->Objekt->GetY()};
  Sperre sperre(zustand);
  if (!flaeche.registriert(v)) return true;  // the callback removed the entry or cleared the surface
  const Griff vorher{Dragging, Selektiert, DragX, DragY, DragEv};
  Dragging = true;
  DragEv = ev;
  Selektiert = v;
  DragX = saettigendeDifferenz(p.x, figur.x);
  DragY = saettigendeDifferenz(p.y, figur.y);
  try {
    flaeche.NeuZeichen();
  } catch (...) {  // no grab
    std::tie(Dragging, Selektiert, DragX, DragY, DragEv) =
        std::tie(vorher.dragging, vorher.selektiert, vorher.dragX, vorher.dragY, vorher.dragEv);
    throw;
  }
  return true;
}

void Zeigerfuehrung::ziehe(const std::shared_ptr<Verschiebbar>& v, const Ziehereignis& ev) {
  if (!v->Empfaenger->MitMausVerschoben(v->Name, v->Objekt->GetX(), v->Objekt->GetY())) return;
  if (!haelt(v)) return;  // the callback let go of the entry
  versetzt(v, ev);
  Sperre sperre(zustand);
  DragEv = ev;
}

void Zeigerfuehrung::DragEnd() {
  abgeschirmt("DragEnd", [&] {
    const auto v = gehalten();
    if (!v) return;
    if (!v->Empfaenger->MitMausLosgelassen(v->Name, v->Objekt->GetX(), v->Objekt->GetY())) return;
    Ziehereignis letztes;
    {
      Sperre sperre(zustand);
      if (!haelt(v)) return;
      letztes = DragEv;
    }
    versetzt(v, letztes);
  });
}

// A redraw that throws refuses the step or the placement: the figure goes
// back to where it was.
void Zeigerfuehrung::versetzt(const std::shared_ptr<Verschiebbar>& v, const Ziehereignis& ev) {
  Geo& figur = *v->Objekt;
  const Brettposition vorher{figur.GetX(), figur.GetY()};
  try {
    platziere(figur, ev);
    flaeche.ZugZeichnen(v);
  } catch (...) {
    figur.SetX(vorher.x);
    figur.SetY(vorher.y);
    throw;
  }
}

void Zeigerfuehrung::platziere(Geo& figur, const Ziehereignis& ev) {
  Brettposition ziel{};
  {
    Sperre sperre(zustand);
    const Brettposition p = brettposition(ev.X, ev.Y);
    ziel = {saettigendeDifferenz(p.x, DragX), saettigendeDifferenz(p.y, DragY)};
  }
  figur.SetX(ziel.x);
  figur.SetY(ziel.y);
}

void Zeigerfuehrung::MouseMoved(const Zeigerbewegung& ev) {
  Sperre sperre(zustand);
  zeiger = ev;
}

void Zeigerfuehrung::MouseOut() {
  Sperre sperre(zustand);
  zeiger.Ueber = false;
}

std::shared_ptr<Verschiebbar> Zeigerfuehrung::GetSelektiert() const {
  Sperre sperre(zustand);
  return Selektiert;
}

bool Zeigerfuehrung::GetDragging() const {
  Sperre sperre(zustand);
  return Dragging;
}

std::int64_t Zeigerfuehrung::GetDragX() const {
  Sperre sperre(zustand);
  return DragX;
}

std::int64_t Zeigerfuehrung::GetDragY() const {
  Sperre sperre(zustand);
  return DragY;
}

Zeigerbewegung Zeigerfuehrung::Bewegung() const {
  Sperre sperre(zustand);
  return zeiger;
}

void Zeigerfuehrung::freigeben() {
  Sperre sperre(zustand);
  Selektiert.reset();
  Dragging = false;
}

void Zeigerfuehrung::entfernt(const std::shared_ptr<Verschiebbar>& v) {
  Sperre sperre(zustand);
  if (Selektiert != v) return;
  Selektiert.reset();
  Dragging = false;
}

}  // namespace zeichenpult
