#include "zeichenpult/Malflaeche.h"

#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Saettigung.h"
#include "zeichenpult/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>

namespace zeichenpult {
namespace {

constexpr std::uint16_t schwarz = 0;
constexpr std::uint16_t weiss = 0xFFFF;

// Device coordinate to board coordinate: 32-bit division, truncated. A
// quotient beyond the 64-bit range is held at its limit; NaN gives 0.
std::int64_t aufBrett(float geraet, float zoom) {
  const float q = geraet / zoom;
  constexpr float grenze = 0x1p63f;  // 2^63, exact in a float
  if (std::isnan(q)) return 0;
  if (q >= grenze) return std::numeric_limits<std::int64_t>::max();
  if (q < -grenze) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(q);
}

// 0.1 <= zoom < 30, the lower end compared in double so that 0.1f counts.
bool gueltigerZoom(float zoom) { return static_cast<double>(zoom) >= 0.1 && zoom < 30; }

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

// One device row or column, classified once per image.
constexpr std::int32_t rand = -2;     // a frame line: black across the whole image
constexpr std::int32_t daneben = -1;  // beyond the board
std::vector<std::int32_t> abbildung(int anzahl, float zoom, std::int64_t grenze) {
  std::vector<std::int32_t> brett(static_cast<std::size_t>(anzahl));
  for (int i = 0; i < anzahl; ++i) {
    const std::int64_t b = aufBrett(static_cast<float>(i), zoom);
    brett[static_cast<std::size_t>(i)] = randlinie(b, grenze - 1) ? rand
                                        : aufDemBrett(b, grenze) ? static_cast<std::int32_t>(b)
                                                                 : daneben;
  }
  return brett;
}

}  // namespace

std::shared_ptr<Malflaeche> NewMalflaeche() { return std::make_shared<Malflaeche>(); }

Malflaeche::Malflaeche() = default;

void Malflaeche::SetzeRaster(std::shared_ptr<Raster> ras) {
  Sperre sperre(zustand);
  Rasterbild = std::move(ras);
}

void Malflaeche::SetzeZoomfeld(std::function<void(const std::string&)> aendern) {
  Sperre sperre(zustand);
  Zoomfeld = std::move(aendern);
}

void Malflaeche::Hinzu(std::shared_ptr<Geo> o) {
  if (!o) return;
  Sperre sperre(zustand);
  const std::shared_ptr<Matrix> ziel = Bild;  // kept while o draws: its Zeichnen may clear the surface
  Objekte.push_back(o);
  o->Zeichnen(*ziel);
  Repaint();
}

void Malflaeche::NeuesRechteck(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h) {
  Hinzu(NewRechteck(x, y, b, h));
}

void Malflaeche::NeuerText(std::int64_t x, std::int64_t y, std::string text) { Hinzu(NewText(x, y, std::move(text))); }

void Malflaeche::Abwischen() {
  Sperre sperre(zustand);
  Objekte.clear();
  Klickbar.clear();
  Bild = NewMatrix();
  Selektiert.reset();
  Dragging = false;
  Repaint();
}

void Malflaeche::NeuZeichen() {
  Sperre sperre(zustand);
  Bild = NewMatrix();
  AlleZeichnen();
  Repaint();
}

void Malflaeche::AlleZeichnen() {
  Sperre sperre(zustand);
  // A figure's Zeichnen may add figures or clear the surface (on this thread):
  // the walk goes over copies of the lists, into the matrix it started with.
  const std::shared_ptr<Matrix> ziel = Bild;
  const auto objekte = Objekte;
  const auto klickbar = Klickbar;
  for (const auto& o : objekte) o->Zeichnen(*ziel);
  for (const auto& v : klickbar) v->Objekt->Zeichnen(*ziel);
}

void Malflaeche::Repaint() {
  Sperre sperre(zustand);
  if (Rasterbild) Rasterbild->Refresh();
}

void Malflaeche::VerschiebbarHinzu(std::shared_ptr<Verschiebbar> v) {
  if (!v || !v->Objekt || !v->Empfaenger) return;
  Sperre sperre(zustand);
  const std::shared_ptr<Matrix> ziel = Bild;
  Klickbar.push_back(v);
  v->Objekt->Zeichnen(*ziel);
  Repaint();
}

void Malflaeche::VerschiebbarEntfernen(const std::shared_ptr<Verschiebbar>& v) {
  Sperre sperre(zustand);
  const auto stelle = std::find(Klickbar.begin(), Klickbar.end(), v);
  if (stelle == Klickbar.end()) return;
  Klickbar.erase(stelle);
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
  abgeschirmt("Tapped", [&] {
    {
      Sperre sperre(zustand);
      if (Dragging) {  // the tap that follows the release of a drag
        Dragging = false;
        return;
      }
    }
    const auto v = treffer(brettposition(ev.X, ev.Y));
    if (!v) return;
    v->Empfaenger->MitMausAngeklickt(v->Name, v->Objekt->GetX(), v->Objekt->GetY());
    v->Empfaenger->MitMausLosgelassen(v->Name, v->Objekt->GetX(), v->Objekt->GetY());
  });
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
  Dragging = true;
  DragEv = ev;
  Selektiert = v;
  DragX = saettigendeDifferenz(p.x, figur.x);
  DragY = saettigendeDifferenz(p.y, figur.y);
  NeuZeichen();
}

void Malflaeche::ziehe(const std::shared_ptr<Verschiebbar>& v, const Ziehereignis& ev) {
  if (!v->Empfaenger->MitMausVerschoben(v->Name, v->Objekt->GetX(), v->Objekt->GetY())) return;
  if (!haelt(v)) return;  // the callback let go of the entry
  platziere(*v->Objekt, ev);
  Sperre sperre(zustand);
  DragEv = ev;
  NeuZeichen();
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
    platziere(*v->Objekt, letztes);
    NeuZeichen();
  });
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

void Malflaeche::Scrolled(const Scrollereignis& ev) {
  abgeschirmt("Scrolled", [&] {
    std::function<void(const std::string&)> aendern;
    {
      Sperre sperre(zustand);
      aendern = Zoomfeld;
    }
    if (aendern) aendern(ev.DY > 0 ? "minus" : "plus");
  });
}

void Malflaeche::taste(const Tastenereignis& ev) {
  abgeschirmt("taste", [&] {
    const std::string name = ev.Name;
    std::vector<std::shared_ptr<TastaturInterface>> hoerer;
    {
      Sperre sperre(zustand);
      hoerer = Tasteninteressiert;
    }
    // Called without the lock: a listener may block or call the board freely.
    for (const auto& t : hoerer) t->TasteGedrueckt(name);
  });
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

void Malflaeche::zeichneBild(std::uint8_t* ziel, int w, int h, std::ptrdiff_t zeilenabstand) const {
  if (w <= 0 || h <= 0) return;
  Sperre sperre(zustand);
  const std::vector<std::int32_t> spalten = abbildung(w, Zoom, zeichenpult::Breite);
  const std::vector<std::int32_t> zeilen = abbildung(h, Zoom, zeichenpult::Hoehe);
  for (int yy = 0; yy < h; ++yy) {
    std::uint8_t* zeile = ziel + yy * zeilenabstand;
    const std::int32_t y = zeilen[static_cast<std::size_t>(yy)];
    if (yy > 0 && y == zeilen[static_cast<std::size_t>(yy - 1)]) {  // zoomed in: the same board row again
      std::copy(zeile - zeilenabstand, zeile - zeilenabstand + w, zeile);
      continue;
    }
    if (y == rand) {
      std::fill(zeile, zeile + w, std::uint8_t{0});
      continue;
    }
    for (int xx = 0; xx < w; ++xx) {
      const std::int32_t x = spalten[static_cast<std::size_t>(xx)];
      const bool dunkel = x == rand || (x >= 0 && y >= 0 && Bild->Punkte[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
      zeile[xx] = dunkel ? 0 : 255;
    }
  }
}

float Malflaeche::GetZoom() const {
  Sperre sperre(zustand);
  return Zoom;
}

void Malflaeche::SetZoom(float zoom) {
  if (!gueltigerZoom(zoom)) return;
  Sperre sperre(zustand);
  Zoom = zoom;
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
