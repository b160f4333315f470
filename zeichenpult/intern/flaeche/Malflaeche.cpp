#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include "zeichenpult/intern/bild/Abbildung.h"
#include "zeichenpult/intern/eingabe/Aufnahme.h"
#include "zeichenpult/intern/eingabe/Tastenname.h"
#include "zeichenpult/intern/eingabe/Tastenvorschlag.h"
#include "zeichenpult/intern/flaeche/Abschirmung.h"
#include "zeichenpult/intern/flaeche/Grundschicht.h"
#include "zeichenpult/intern/bild/Zeilenbild.h"
#include "zeichenpult/intern/bild/Zoomfaktor.h"
#include "zeichenpult/system/Meldung.h"

#include <algorithm>

namespace zeichenpult {
namespace {

constexpr std::uint16_t schwarz = 0;
constexpr std::uint16_t weiss = 0xFFFF;

bool randlinie(std::int64_t x, std::int64_t hoechstes) { return x == 0 || x == hoechstes; }

}  // namespace

std::shared_ptr<Malflaeche> NewMalflaeche() { return std::make_shared<Malflaeche>(); }

Malflaeche::Malflaeche() : grund(std::make_unique<Grundschicht>()), zeilenvorrat(std::make_shared<Zeilenvorrat>()) {}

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
  zeilenAenderung = Grundschicht::ganz;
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

bool Malflaeche::einsetzen(std::shared_ptr<Matrix> neu, Rueckstand vorher, Bereich aenderung) {
  while (Umbauten == vorher.umbauten) {
    if (Objekte.size() == vorher.objekte && Klickbar.size() == vorher.eintraege) {
      Bild = std::move(neu);
      ++Bildgeneration;
      ++Umbauten;
      zeilenAenderung = zeilenAenderung.mit(aenderung);
      return true;
    }
    aenderung = Grundschicht::ganz;  // what the figures added meanwhile draw may lie anywhere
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
  zeilenAenderung = Grundschicht::ganz;
  ++Bildgeneration;
  ++Umbauten;
  fuehrung.freigeben();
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
    Bereich aenderung = Grundschicht::ganz;
    if (entwurf.stand == Grundschicht::Stand::ungeeignet) {
      neu = NewMatrix();
      for (const auto& o : std::vector(Objekte)) o->Zeichnen(*neu);
    } else if (entwurf.stand == Grundschicht::Stand::neu && klickbar.empty()) {
      neu = std::move(entwurf.frisch);                                  // nothing goes over the layer: no copy of it
      if (entwurf.vorher == Bild.get()) aenderung = entwurf.aenderung;  // the picture was the layer before
    } else {
      neu = std::make_shared<Matrix>(*entwurf.schicht);
    }
    for (const auto& v : klickbar) v->Objekt->Zeichnen(*neu);
    if (einsetzen(std::move(neu), vorher, aenderung)) grund->uebernehmen(std::move(entwurf));
  }
  Repaint();
}

void Malflaeche::ZugZeichnen(const std::shared_ptr<Verschiebbar>& v) {
  Sperre sperre(zustand);
  const Rueckstand vorher = rueckstand();
  const Stempel* stempel = v->Objekt->GetStempel();
  const auto schicht = stempel ? grund->ohne(*v, Klickbar) : nullptr;
  if (!schicht) {
    NeuZeichen();
    return;
  }
  const std::uint64_t stand = stempel->Stand();  // before it draws: see Stempel
  if (!grund->unbewegt(stand, Umbauten)) {       // else the picture is what this step would make
    auto neu = std::make_shared<Matrix>(*schicht);
    v->Objekt->Zeichnen(*neu);
    if (einsetzen(std::move(neu), vorher)) grund->gezeigt(stand, Umbauten);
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
  if (std::find(Klickbar.begin(), Klickbar.end(), v) == Klickbar.end()) fuehrung.entfernt(v);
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

bool Malflaeche::TasteGehalten(const std::string& name) const {
  namePruefen(name);
  Sperre sperre(zustand);
  return tasten.gehalten(name);
}

bool Malflaeche::TasteNeuGedrueckt(const std::string& name) {
  namePruefen(name);
  Sperre sperre(zustand);
  return tasten.neuGedrueckt(name);
}

// A poll in a game loop asks 60 times a second: one line is enough.
void Malflaeche::namePruefen(const std::string& name) const {
  if (istTastenname(name)) return;
  {
    Sperre sperre(zustand);
    if (!falscheNamen.insert(name).second) return;
  }
  meldung(tastennamenHinweis(name));
}

bool Malflaeche::registriert(const std::shared_ptr<Verschiebbar>& v) const {
  Sperre sperre(zustand);
  return std::find(Klickbar.begin(), Klickbar.end(), v) != Klickbar.end();
}

void Malflaeche::Scrolled(const Scrollereignis& ev) {
  abgeschirmt("Scrolled", [&] {
    std::function<void(const std::string&)> aendern;
    Zeigerbewegung wo;
    std::int64_t schritte = 0;
    {
      Sperre sperre(zustand);
      aendern = Zoomfeld;
      wo = fuehrung.Bewegung();
      schritte = rad.drehen(ev.DX, ev.DY);
    }
    if (schritte == 0) return;
    if (Aufnahmeziel) Aufnahmeziel->rad(schritte, wo.X, wo.Y);
    for (std::int64_t i = 0; aendern && i < (schritte < 0 ? -schritte : schritte); ++i)
      aendern(schritte < 0 ? "minus" : "plus");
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

// The last picture by rows that no image holds any more, with the
// generation it was made for, kept for the next one: so the rows made anew
// are those changed in the two generations since, and no fresh memory is
// copied at each frame. The last holder of a picture gives it back here, on
// its own thread.
struct Malflaeche::Zeilenvorrat {
  std::mutex sperre;
  std::unique_ptr<Zeilenbild> frei;
  std::uint64_t generation = 0;
};

std::shared_ptr<const Zeilenbild> Malflaeche::zeilenteilen(std::unique_ptr<Zeilenbild> z,
                                                           std::uint64_t generation) const {
  return std::shared_ptr<const Zeilenbild>(z.release(), [vorrat = zeilenvorrat, generation](const Zeilenbild* alt) {
    std::unique_ptr<Zeilenbild> zurueck(const_cast<Zeilenbild*>(alt));  // made by zeilenteilen's caller as its own
    const std::lock_guard<std::mutex> sperre(vorrat->sperre);
    vorrat->frei = std::move(zurueck);
    vorrat->generation = generation;
  });
}

// Rows beyond the change follow the rows before; a change of zoom alone
// keeps them.
Bildaufnahme Malflaeche::Momentaufnahme() const {
  Sperre sperre(zustand);
  if (zeilenGeneration != Bildgeneration || !zeilen) {
    if (!zeilen || zeilenAenderung == Grundschicht::ganz) {
      zeilen = zeilenteilen(std::make_unique<Zeilenbild>(*Bild), Bildgeneration);
      zeilenVorgaenger = 0;
    } else {
      if (!zeilenAenderung.leer()) {
        std::unique_ptr<Zeilenbild> neu;
        Bereich anders = Grundschicht::ganz;  // where neu differs from zeilen
        {
          const std::lock_guard<std::mutex> vorratSperre(zeilenvorrat->sperre);
          if (zeilenvorrat->frei && zeilenVorgaenger != 0 && zeilenvorrat->generation == zeilenVorgaenger)
            anders = zeilenUnterschied;
          neu = std::move(zeilenvorrat->frei);
        }
        if (!neu) {
          neu = std::make_unique<Zeilenbild>(*zeilen);
          anders = {};
        }
        neu->folgen(*Bild, *zeilen, anders, zeilenAenderung);
        zeilen = zeilenteilen(std::move(neu), Bildgeneration);
      }
      zeilenVorgaenger = zeilenGeneration;
      zeilenUnterschied = zeilenAenderung;
    }
    zeilenGeneration = Bildgeneration;
    zeilenAenderung = {};
  }
  return {Bildgeneration, Zoom, zeilen, zeilenVorgaenger, zeilenUnterschied};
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

std::uint64_t Malflaeche::KlickHinzu(Klick f) { return fuehrung.KlickHinzu(std::move(f)); }

void Malflaeche::KlickEntfernen(std::uint64_t nummer) { fuehrung.KlickEntfernen(nummer); }

Zeigerstand Malflaeche::Zeiger() const { return fuehrung.Zeiger(); }

void Malflaeche::Tapped(const Zeigerereignis& ev) { fuehrung.Tapped(ev); }

void Malflaeche::Dragged(const Ziehereignis& ev) { fuehrung.Dragged(ev); }

void Malflaeche::DragEnd() { fuehrung.DragEnd(); }

void Malflaeche::MouseMoved(const Zeigerbewegung& ev) { fuehrung.MouseMoved(ev); }

void Malflaeche::MouseOut() { fuehrung.MouseOut(); }

std::shared_ptr<Verschiebbar> Malflaeche::GetSelektiert() const { return fuehrung.GetSelektiert(); }

bool Malflaeche::GetDragging() const { return fuehrung.GetDragging(); }

std::int64_t Malflaeche::GetDragX() const { return fuehrung.GetDragX(); }

std::int64_t Malflaeche::GetDragY() const { return fuehrung.GetDragY(); }

}  // namespace zeichenpult
