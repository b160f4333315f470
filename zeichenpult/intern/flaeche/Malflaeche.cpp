#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include "zeichenpult/intern/bild/Abbildung.h"
#include "zeichenpult/intern/eingabe/Aufnahme.h"
#include "zeichenpult/intern/flaeche/Grundschicht.h"
#include "zeichenpult/figuren/Saettigung.h"
#include "zeichenpult/intern/bild/Zeilenbild.h"
#include "zeichenpult/intern/bild/Zoomfaktor.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <tuple>

namespace zeichenpult {
namespace {

constexpr std::uint16_t schwarz = 0;
constexpr std::uint16_t weiss = 0xFFFF;

void melden(const char* handler, const char* was) noexcept {
  std::fprintf(stderr, "zeichenpult: %s: a client callback threw, the event is refused: %s\n", handler, was);
}

// The boundary between the window layer and client code: an exception from a
// callback, a listener or a figure ends the handler's work there, reported in
// one line; nothing of it reaches the toolkit's event handling.
template <class Arbeit>
void abgeschirmt(const char* handler, Arbeit&& arbeit) noexcept {
  try {
    arbeit();
  } catch (const std::exception& e) {
    melden(handler, e.what());
  } catch (...) {
    melden(handler, "an exception that is no std::exception");
  }
}

bool randlinie(std::int64_t x, std::int64_t hoechstes) { return x == 0 || x == hoechstes; }

bool aufDemBrett(std::int64_t x, std::int64_t grenze) {
  return static_cast<std::uint64_t>(x) < static_cast<std::uint64_t>(grenze);
}

}  // namespace

std::shared_ptr<Malflaeche> NewMalflaeche() { return std::make_shared<Malflaeche>(); }

Malflaeche::Malflaeche() : grund(std::make_unique<Grundschicht>()) {}

Malflaeche::~Malflaeche() = default;

void Malflaeche::SetzeRaster(std::shared_ptr<Raster> ras) {
  Sperre sperre(zustand);
  Rasterbild = std::move(ras);
}

void Malflaeche::SetzeZoomfeld(std::function<void(const std::string&)> aendern) {
  Sperre sperre(zustand);
  Zoomfeld = std::move(aendern);
}

void Malflaeche::SetzeAufnahme(std::shared_ptr<Aufnahme> aufnahme) { Aufnahmeziel = std::move(aufnahme); }

Aufnahme* Malflaeche::aufnahme() const { return Aufnahmeziel.get(); }

void Malflaeche::Hinzu(std::shared_ptr<Geo> o) {
  if (!o) return;
  Sperre sperre(zustand);
  hinzufuegen(Objekte, std::move(o), [](const std::shared_ptr<Geo>& g) -> const Geo& { return *g; });
}

// Appended first, so that a clear from inside its Zeichnen drops it too. A
// figure whose Zeichnen throws is taken out again, and the picture it began
// to draw into is drawn anew without it.
template <class Liste, class Figur>
void Malflaeche::hinzufuegen(Liste& liste, typename Liste::value_type neu, Figur figur) {
  const std::shared_ptr<Matrix> ziel = Bild;  // kept while it draws: its Zeichnen may clear the surface
  const Rueckstand vorher = rueckstand();
  const std::size_t stelle = liste.size();
  liste.push_back(neu);
  grund->verwerfen();
  try {
    figur(neu).Zeichnen(*ziel);
  } catch (...) {
    if (Umbauten == vorher.umbauten && liste.size() > stelle && liste[stelle] == neu) {
      liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(stelle));
      ++Umbauten;
      if (ziel == Bild) wiederherstellen();
    }
    throw;
  }
  ++Bildgeneration;
  Repaint();
}

// After a figure threw while it drew into Bild: the picture of the figures
// kept. When another figure throws too, Bild stays as it is.
void Malflaeche::wiederherstellen() noexcept {
  try {
    const Rueckstand vorher = rueckstand();
    std::shared_ptr<Matrix> neu = NewMatrix();
    zeichneAlle(*neu);
    if (neu->Punkte != Bild->Punkte) einsetzen(std::move(neu), vorher);
  } catch (...) {
  }
}

Malflaeche::Rueckstand Malflaeche::rueckstand() const { return {Umbauten, Objekte.size(), Klickbar.size()}; }

void Malflaeche::zeichneAlle(Matrix& ziel) const {
  const auto objekte = Objekte;
  const auto klickbar = Klickbar;
  for (const auto& o : objekte) o->Zeichnen(ziel);
  for (const auto& v : klickbar) v->Objekt->Zeichnen(ziel);
}

bool Malflaeche::einsetzen(std::shared_ptr<Matrix> neu, Rueckstand vorher) {
  while (Umbauten == vorher.umbauten) {
    if (Objekte.size() == vorher.objekte && Klickbar.size() == vorher.eintraege) {
      Bild = std::move(neu);
      ++Bildgeneration;
      ++Umbauten;
      return true;
    }
    const std::vector<std::shared_ptr<Geo>> objekte(Objekte.begin() + static_cast<std::ptrdiff_t>(vorher.objekte),
                                                    Objekte.end());
    const std::vector<std::shared_ptr<Verschiebbar>> klickbar(Klickbar.begin() +
                                                                  static_cast<std::ptrdiff_t>(vorher.eintraege),
                                                              Klickbar.end());
    vorher.objekte = Objekte.size();
    vorher.eintraege = Klickbar.size();
    for (const auto& o : objekte) o->Zeichnen(*neu);
    for (const auto& v : klickbar) v->Objekt->Zeichnen(*neu);
  }
  return false;
}

void Malflaeche::Abwischen() {
  Sperre sperre(zustand);
  Objekte.clear();
  Klickbar.clear();
  grund->verwerfen();
  Bild = NewMatrix();
  ++Bildgeneration;
  ++Umbauten;
  Selektiert.reset();
  Dragging = false;
  Repaint();
}

// The layer is built anew at the redraw: removing is rare, a drag step is not.
void Malflaeche::Entfernen(const std::shared_ptr<Geo>& o) {
  Sperre sperre(zustand);
  const auto rest = std::remove(Objekte.begin(), Objekte.end(), o);
  if (rest == Objekte.end()) return;
  Objekte.erase(rest, Objekte.end());
  grund->verwerfen();
  ++Umbauten;
  NeuZeichen();
}

// Draws into a fresh matrix and puts it in place only when every figure has
// drawn: one that throws leaves picture, generation and layer as they were.
void Malflaeche::NeuZeichen() {
  Sperre sperre(zustand);
  const Rueckstand vorher = rueckstand();
  const auto klickbar = Klickbar;  // a figure's Zeichnen may change the list
  Grundschicht::Entwurf entwurf = grund->auffrischen(Objekte, klickbar);
  if (entwurf.stand != Grundschicht::Stand::unveraendert) {  // else the picture is what a rebuild would make
    std::shared_ptr<Matrix> neu;
    if (entwurf.stand == Grundschicht::Stand::ungeeignet) {
      neu = NewMatrix();
      for (const auto& o : std::vector(Objekte)) o->Zeichnen(*neu);
    } else {
      neu = std::make_shared<Matrix>(*entwurf.schicht);
    }
    for (const auto& v : klickbar) v->Objekt->Zeichnen(*neu);
    if (einsetzen(std::move(neu), vorher)) grund->uebernehmen(std::move(entwurf));
  }
  Repaint();
}

void Malflaeche::AlleZeichnen() {
  Sperre sperre(zustand);
  const Rueckstand vorher = rueckstand();
  auto neu = std::make_shared<Matrix>(*Bild);
  zeichneAlle(*neu);
  einsetzen(std::move(neu), vorher);
}

void Malflaeche::Repaint() {
  Sperre sperre(zustand);
  if (Rasterbild) Rasterbild->Refresh();
}

void Malflaeche::VerschiebbarHinzu(std::shared_ptr<Verschiebbar> v) {
  if (!v || !v->Objekt || !v->Empfaenger) return;
  Sperre sperre(zustand);
  hinzufuegen(Klickbar, std::move(v), [](const std::shared_ptr<Verschiebbar>& e) -> const Geo& { return *e->Objekt; });
}

void Malflaeche::VerschiebbarEntfernen(const std::shared_ptr<Verschiebbar>& v) {
  Sperre sperre(zustand);
  const auto stelle = std::find(Klickbar.begin(), Klickbar.end(), v);
  if (stelle == Klickbar.end()) return;
  Klickbar.erase(stelle);
  grund->verwerfen();
  ++Umbauten;
  if (Selektiert == v && std::find(Klickbar.begin(), Klickbar.end(), v) == Klickbar.end()) {
    Selektiert.reset();
    Dragging = false;
  }
  NeuZeichen();
}

void Malflaeche::TastaturHinzu(std::shared_ptr<TastaturInterface> t) {
  if (!t) return;
  Sperre sperre(zustand);
  Tasteninteressiert.push_back(std::move(t));
}

void Malflaeche::TastaturEntfernen(const std::shared_ptr<TastaturInterface>& t) {
  Sperre sperre(zustand);
  const auto stelle = std::find(Tasteninteressiert.begin(), Tasteninteressiert.end(), t);
  if (stelle != Tasteninteressiert.end()) Tasteninteressiert.erase(stelle);
}

std::uint64_t Malflaeche::KlickHinzu(Klick f) {
  Sperre sperre(zustand);
  const std::uint64_t nummer = naechsterKlick++;
  if (f) Klicks.emplace_back(nummer, std::move(f));
  return nummer;
}

void Malflaeche::KlickEntfernen(std::uint64_t nummer) {
  Sperre sperre(zustand);
  std::erase_if(Klicks, [nummer](const auto& k) { return k.first == nummer; });
}

bool Malflaeche::TasteGehalten(const std::string& name) const {
  Sperre sperre(zustand);
  return tasten.gehalten(name);
}

Zeigerstand Malflaeche::Zeiger() const {
  Sperre sperre(zustand);
  const Brettposition p = brettposition(zeiger.X, zeiger.Y);
  return {p.x, p.y, zeiger.Ueber, zeiger.Gedrueckt};
}

Malflaeche::Brettposition Malflaeche::brettposition(float x, float y) const {
  const float zoom = GetZoom();
  return {aufBrett(x, zoom), aufBrett(y, zoom)};
}

bool Malflaeche::registriert(const std::shared_ptr<Verschiebbar>& v) const {
  Sperre sperre(zustand);
  return std::find(Klickbar.begin(), Klickbar.end(), v) != Klickbar.end();
}

std::shared_ptr<Verschiebbar> Malflaeche::gehalten() const {
  Sperre sperre(zustand);
  return Dragging ? Selektiert : nullptr;
}

bool Malflaeche::haelt(const std::shared_ptr<Verschiebbar>& v) const { return gehalten() == v; }

std::shared_ptr<Verschiebbar> Malflaeche::treffer(Brettposition p) const {
  // IstEnthalten runs without the lock and may change the list: the walk goes
  // over a copy, and an entry removed meanwhile is no hit.
  const auto klickbar = GetKlickbar();
  for (auto v = klickbar.rbegin(); v != klickbar.rend(); ++v)
    if ((*v)->Objekt->IstEnthalten(p.x, p.y)) return registriert(*v) ? *v : nullptr;
  return nullptr;
}

// The handlers below call client code without the lock and look again, after
// each callback, whether the entry is still registered and held: a callback
// may block, wait for the client thread, or change the surface.

void Malflaeche::Tapped(const Zeigerereignis& ev) {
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

void Malflaeche::Dragged(const Ziehereignis& ev) {
  abgeschirmt("Dragged", [&] {
    if (const auto v = gehalten())
      ziehe(v, ev);
    else
      greife(ev);
  });
}

void Malflaeche::greife(const Ziehereignis& ev) {
  const Brettposition p = brettposition(ev.X, ev.Y);
  const auto v = treffer(p);
  if (!v) return;
  if (!v->Empfaenger->MitMausAngeklickt(v->Name, v->Objekt->GetX(), v->Objekt->GetY())) return;
  const Brettposition figur{v->Objekt->GetX(), v->Objekt->GetY()};
  Sperre sperre(zustand);
  if (!registriert(v)) return;  // the callback removed the entry or cleared the surface
  const Griff vorher{Dragging, Selektiert, DragX, DragY, DragEv};
  Dragging = true;
  DragEv = ev;
  Selektiert = v;
  DragX = saettigendeDifferenz(p.x, figur.x);
  DragY = saettigendeDifferenz(p.y, figur.y);
  try {
    NeuZeichen();
  } catch (...) {  // no grab
    std::tie(Dragging, Selektiert, DragX, DragY, DragEv) =
        std::tie(vorher.dragging, vorher.selektiert, vorher.dragX, vorher.dragY, vorher.dragEv);
    throw;
  }
}

void Malflaeche::ziehe(const std::shared_ptr<Verschiebbar>& v, const Ziehereignis& ev) {
  if (!v->Empfaenger->MitMausVerschoben(v->Name, v->Objekt->GetX(), v->Objekt->GetY())) return;
  if (!haelt(v)) return;  // the callback let go of the entry
  versetzt(*v->Objekt, ev);
  Sperre sperre(zustand);
  DragEv = ev;
}

void Malflaeche::DragEnd() {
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
    versetzt(*v->Objekt, letztes);
  });
}

// A redraw that throws refuses the step or the placement: the figure goes
// back to where it was.
void Malflaeche::versetzt(Geo& figur, const Ziehereignis& ev) {
  const Brettposition vorher{figur.GetX(), figur.GetY()};
  try {
    platziere(figur, ev);
    NeuZeichen();
  } catch (...) {
    figur.SetX(vorher.x);
    figur.SetY(vorher.y);
    throw;
  }
}

void Malflaeche::platziere(Geo& figur, const Ziehereignis& ev) {
  Brettposition ziel{};
  {
    Sperre sperre(zustand);
    const Brettposition p = brettposition(ev.X, ev.Y);
    ziel = {saettigendeDifferenz(p.x, DragX), saettigendeDifferenz(p.y, DragY)};
  }
  figur.SetX(ziel.x);
  figur.SetY(ziel.y);
}

void Malflaeche::MouseMoved(const Zeigerbewegung& ev) {
  Sperre sperre(zustand);
  zeiger = ev;
}

void Malflaeche::MouseOut() {
  Sperre sperre(zustand);
  zeiger.Ueber = false;
}

void Malflaeche::Scrolled(const Scrollereignis& ev) {
  abgeschirmt("Scrolled", [&] {
    std::function<void(const std::string&)> aendern;
    Zeigerbewegung wo;
    {
      Sperre sperre(zustand);
      aendern = Zoomfeld;
      wo = zeiger;
    }
    if (Aufnahmeziel) Aufnahmeziel->rad(ev.DY > 0 ? -1 : 1, wo.X, wo.Y);
    if (aendern) aendern(ev.DY > 0 ? "minus" : "plus");
  });
}

void Malflaeche::KeyDown(const Tastenereignis& ev) {
  if (Aufnahmeziel) Aufnahmeziel->halten(ev.Name);
  {
    Sperre sperre(zustand);
    tasten.druecken(ev.Name);
  }
  taste(ev);
}

void Malflaeche::KeyUp(const Tastenereignis& ev) {
  {
    Sperre sperre(zustand);
    if (!tasten.loslassen(ev.Name)) return;
  }
  if (Aufnahmeziel) Aufnahmeziel->loslassen(ev.Name);
  losgelassen({ev.Name});
}

void Malflaeche::FocusLost() {
  std::vector<std::string> namen;
  {
    Sperre sperre(zustand);
    namen = tasten.alleLoslassen();
  }
  // A played-back script has no focus to lose: it gets the releases.
  if (Aufnahmeziel)
    for (const auto& name : namen) Aufnahmeziel->loslassen(name);
  losgelassen(namen);
}

void Malflaeche::losgelassen(const std::vector<std::string>& namen) {
  std::vector<std::shared_ptr<TastaturInterface>> hoerer;
  {
    Sperre sperre(zustand);
    hoerer = Tasteninteressiert;
  }
  for (const auto& name : namen)
    for (const auto& t : hoerer) abgeschirmt("TasteLosgelassen", [&] { t->TasteLosgelassen(name); });
}

void Malflaeche::taste(const Tastenereignis& ev) {
  std::vector<std::shared_ptr<TastaturInterface>> hoerer;
  {
    Sperre sperre(zustand);
    hoerer = Tasteninteressiert;
  }
  // Called without the lock: a listener may block or call the board freely.
  // Each one is shielded on its own, so one that throws keeps the key from
  // no other.
  for (const auto& t : hoerer) abgeschirmt("taste", [&] { t->TasteGedrueckt(ev.Name); });
}

std::uint16_t Malflaeche::zeichnen(std::int64_t xx, std::int64_t yy, std::int64_t, std::int64_t) const {
  Sperre sperre(zustand);
  const std::int64_t x = aufBrett(static_cast<float>(xx), Zoom);
  const std::int64_t y = aufBrett(static_cast<float>(yy), Zoom);
  if (aufDemBrett(x, zeichenpult::Breite) && aufDemBrett(y, zeichenpult::Hoehe) &&
      Bild->Punkte[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)])
    return schwarz;
  if (randlinie(y, zeichenpult::Hoehe - 1) || randlinie(x, zeichenpult::Breite - 1)) return schwarz;
  return weiss;
}

bool Malflaeche::zeichneBild(std::uint8_t* ziel, int w, int h, std::ptrdiff_t zeilenabstand) const {
  return zeichneBild(ziel, w, h, zeilenabstand, GetZoom());
}

bool Malflaeche::zeichneBild(std::uint8_t* ziel, int w, int h, std::ptrdiff_t zeilenabstand, float zoom) const {
  if (w <= 0 || h <= 0 || !zoomImBereich(zoom)) return false;
  const Bildaufnahme bild = Momentaufnahme();
  bild.Bild->zeichne<std::uint8_t>(ziel, zeilenabstand, Abbildung(w, h, zoom), {0, 0, w, h}, 0, 255);
  return true;
}

Bildaufnahme Malflaeche::Momentaufnahme() const {
  Sperre sperre(zustand);
  if (zeilenGeneration != Bildgeneration || !zeilen) {
    zeilen = std::make_shared<const Zeilenbild>(*Bild);
    zeilenGeneration = Bildgeneration;
  }
  return {Bildgeneration, Zoom, zeilen};
}

std::uint64_t Malflaeche::Generation() const {
  Sperre sperre(zustand);
  return Bildgeneration;
}

float Malflaeche::GetZoom() const {
  Sperre sperre(zustand);
  return Zoom;
}

void Malflaeche::SetZoom(float zoom) {
  if (!zoomImBereich(zoom)) return;
  Sperre sperre(zustand);
  if (zoom == Zoom) return;
  Zoom = zoom;
  ++Bildgeneration;
}

Matrix Malflaeche::GetMatrix() const {
  Sperre sperre(zustand);
  return *Bild;
}

std::vector<std::shared_ptr<Geo>> Malflaeche::GetObjekte() const {
  Sperre sperre(zustand);
  return Objekte;
}

std::vector<std::shared_ptr<Verschiebbar>> Malflaeche::GetKlickbar() const {
  Sperre sperre(zustand);
  return Klickbar;
}

std::shared_ptr<Verschiebbar> Malflaeche::GetSelektiert() const {
  Sperre sperre(zustand);
  return Selektiert;
}

bool Malflaeche::GetDragging() const {
  Sperre sperre(zustand);
  return Dragging;
}

std::int64_t Malflaeche::GetDragX() const {
  Sperre sperre(zustand);
  return DragX;
}

std::int64_t Malflaeche::GetDragY() const {
  Sperre sperre(zustand);
  return DragY;
}

}  // namespace zeichenpult
