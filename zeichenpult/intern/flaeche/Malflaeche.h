#pragma once

#include "zeichenpult/Geo.h"
#include "zeichenpult/Matrix.h"
#include "zeichenpult/TastaturInterface.h"
#include "zeichenpult/Verschiebbar.h"
#include "zeichenpult/Zeigerstand.h"
#include "zeichenpult/intern/bild/Bildaufnahme.h"
#include "zeichenpult/intern/eingabe/Ereignisse.h"
#include "zeichenpult/intern/flaeche/Grundschicht.h"
#include "zeichenpult/intern/flaeche/Raster.h"
#include "zeichenpult/intern/eingabe/Tastenstand.h"
#include "zeichenpult/intern/eingabe/Zeigerziel.h"
#include "zeichenpult/intern/eingabe/Radzaehler.h"
#include "zeichenpult/intern/flaeche/Zeigerfuehrung.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zeichenpult {

class Aufnahme;
class Zeilenbild;

// The drawing surface: the current picture, the figures placed on it, the
// draggable entries and key listeners, and the pixel generator that shows the
// picture at the zoom factor. It owns its matrix and shares its figures with
// the clients that made them. Every operation may be called from any thread:
// one lock over the whole state is held by each operation and by each image
// regeneration.
class Malflaeche final : public Zeigerziel, public Zeigerflaeche {
public:
  Malflaeche();
  ~Malflaeche() override;

  // Figures and redraws. An absent figure is ignored. What a figure's
  // Zeichnen throws passes to the caller: Hinzu then keeps no figure, and a
  // redraw leaves picture, generation and kept layer as they were.
  void Hinzu(std::shared_ptr<Geo> o);  // appends o, draws it, refreshes
  void Abwischen();                    // drops figures and entries, blank picture, refreshes
  // Takes every place of o out of Objekte and redraws; an entry whose figure
  // it is stays registered and drawn. An absent or unknown figure changes
  // nothing, not even the generation.
  void Entfernen(const std::shared_ptr<Geo>& o);
  // Fresh matrix, AlleZeichnen, refreshes. While every plain figure has a
  // stamp (Geo::GetStempel), the plain figures' layer is kept between
  // redraws: a drag step then draws only the entries, and one that changed
  // nothing changes nothing.
  void NeuZeichen() override;
  void ZugZeichnen(const std::shared_ptr<Verschiebbar>& v) override;  // NeuZeichen after only v's figure moved
  void AlleZeichnen();  // draws figures, then entries' figures, into the matrix
  void Repaint();       // asks the image for a refresh

  // Registration. Entries lie above earlier ones; listeners are called in
  // registration order. Registering draws the entry's figure and refreshes;
  // removing one redraws without it. Clearing drops entries, keeps listeners.
  // An entry without figure or receiver, or an absent listener, is ignored. A
  // callback that removes its own entry or clears the surface ends the gesture.
  // Receivers, key listeners, the zoom handler and figures' hit tests run
  // without the lock, so they may block or wait for another thread that draws;
  // figures' Zeichnen runs with it held (see Geo). Any callback may call back
  // into the surface on its own thread.
  void VerschiebbarHinzu(std::shared_ptr<Verschiebbar> v);
  void VerschiebbarEntfernen(const std::shared_ptr<Verschiebbar>& v);  // its first registration
  void TastaturHinzu(std::shared_ptr<TastaturInterface> t);
  void TastaturEntfernen(const std::shared_ptr<TastaturInterface>& t);  // its first registration
  // f(x, y) at the board pixel of every primary tap on the board with no
  // drag between its press and release, after the entries' own handling;
  // answers the number that KlickEntfernen takes (never 0). Called without
  // the lock, each shielded.
  using Klick = Zeigerfuehrung::Klick;
  std::uint64_t KlickHinzu(Klick f);
  void KlickEntfernen(std::uint64_t nummer);  // an unknown number is ignored

  // Input as it stands now.
  // A name that is no key name gets one line on standard error, the first
  // time it is asked about, naming the key name meant (Tastenvorschlag).
  bool TasteGehalten(const std::string& name) const;  // from KeyDown to KeyUp or FocusLost
  bool TasteNeuGedrueckt(const std::string& name);    // a press (no repeat) since the last ask of this name
  Zeigerstand Zeiger() const;                         // the last pointer event's board pixel at the zoom of now

  float GetZoom() const override;  // the surface's copy of the zoom factor

  // Snapshots of the state, for clients and tests.
  Matrix GetMatrix() const;
  std::vector<std::shared_ptr<Geo>> GetObjekte() const;
  std::vector<std::shared_ptr<Verschiebbar>> GetKlickbar() const override;
  std::shared_ptr<Verschiebbar> GetSelektiert() const;
  bool GetDragging() const;
  std::int64_t GetDragX() const;
  std::int64_t GetDragY() const;

  // ---- For the board's window layer and the tests ----
  // A client need not read on: the board wires, feeds and shows the surface.
  // SetZoom here bypasses the zoom field; clients use the board's SetZoom.

  // Wiring by the board.
  void SetzeRaster(std::shared_ptr<Raster> ras);                        // the image to refresh on changes
  void SetzeZoomfeld(std::function<void(const std::string&)> aendern);  // the zoom field's change handler
  // Where the window's events are recorded from now on; nullptr: nowhere.
  // Set before the window starts and kept while its events come.
  void SetzeAufnahme(std::shared_ptr<Aufnahme> aufnahme);
  Aufnahme* aufnahme() const override;

  // Events from the window layer, on its thread. An exception from client code
  // stops at these handlers: one line on standard error, the event refused:
  // no grab, no step and no placement, the figure left where it was. Each key
  // listener is shielded on its own.
  // Primary tap: a click report to the entry hit, then, with no drag since
  // its press and on the board, to every KlickHinzu function.
  void Tapped(const Zeigerereignis& ev) override;
  void TappedSecondary(const Zeigerereignis&) {}
  void Dragged(const Ziehereignis& ev) override;       // grab or move the held entry
  void DragEnd() override;                             // final placement of the held entry
  void MouseMoved(const Zeigerbewegung& ev) override;  // where Zeiger answers from
  void MouseOut() override;                            // Zeiger: not over the image, same position
  // Key presses, repeats included, mark the key held and reach taste; the
  // release of a held key reaches every listener's TasteLosgelassen, that of
  // a key not held none. When the window loses the focus, every held key is
  // released so, in the order of the presses.
  void KeyDown(const Tastenereignis& ev);
  void KeyUp(const Tastenereignis& ev);
  void TypedKey(const Tastenereignis&) {}
  void TypedRune(char32_t) {}
  void FocusGained() {}
  void FocusLost();
  void Scrolled(const Scrollereignis& ev);  // a zoom step per notch of angle (Radzaehler)
  void taste(const Tastenereignis& ev);     // hands the key name to every listener

  // Pixel generator: device pixel (xx, yy) shows board pixel (xx / Zoom,
  // yy / Zoom), 32-bit division truncated; black where the picture is black
  // and on board rows 0 and 499 and columns 0 and 399, which run on to the
  // image's edges. Answers 16-bit grey, 0 (black) or 65535 (white).
  std::uint16_t zeichnen(std::int64_t xx, std::int64_t yy, std::int64_t w, std::int64_t h) const;
  // The same rule for a whole w x h image at once, from the picture as it
  // is at the call (Momentaufnahme). Grey, one byte per pixel (0 or 255), rows
  // `zeilenabstand` bytes apart, at the surface's zoom or at the one given
  // (a saved picture is at zoom 1). A zoom outside 0.1 <= z < 30 (NaN too)
  // or an empty size draws nothing and answers false:
  bool zeichneBild(std::uint8_t* ziel, int w, int h, std::ptrdiff_t zeilenabstand) const;
  bool zeichneBild(std::uint8_t* ziel, int w, int h, std::ptrdiff_t zeilenabstand, float zoom) const;
  // The picture now, generation and zoom with it, for the images that show
  // it (Bildstand): the cells are copied by rows once per generation, and
  // the copy is shared until the picture changes.
  Bildaufnahme Momentaufnahme() const;
  // The picture's generation: it changes with every change of the matrix or
  // of the zoom, and with nothing else.
  std::uint64_t Generation() const;

  void SetZoom(float zoom);  // the surface's copy only; a zoom outside 0.1 <= z < 30 is ignored

private:
  bool registriert(const std::shared_ptr<Verschiebbar>& v) const override;

  // Where the lists stood when a redraw began: Umbauten and their sizes.
  struct Rueckstand {
    std::uint64_t umbauten;
    std::size_t objekte;
    std::size_t eintraege;
  };
  Rueckstand rueckstand() const;
  template <class Liste, class Figur>
  void hinzufuegen(Liste& liste, typename Liste::value_type neu, Figur figur);
  void zeichneAlle(Matrix& ziel) const;  // figures, then entries' figures, from copies of the lists
  // Puts a redraw's picture in place, with what figures' Zeichnen added
  // meanwhile drawn into it too; answers false, and keeps Bild, when one
  // cleared the surface, removed an entry or redrew it meanwhile.
  // `aenderung`: the board pixels where neu may differ from Bild.
  bool einsetzen(std::shared_ptr<Matrix> neu, Rueckstand vorher, Bereich aenderung = Grundschicht::ganz);
  void wiederherstellen() noexcept;
  void losgelassen(const std::vector<std::string>& namen);  // TasteLosgelassen, for each name each listener
  void namePruefen(const std::string& name) const;          // the line for a wrong key name, once each

  using Sperre = std::lock_guard<std::recursive_mutex>;
  mutable std::recursive_mutex zustand;  // guards every field below

  std::shared_ptr<Raster> Rasterbild;
  // Shared with a walk that draws into it, and with the plain figures' layer
  // when no entry lies over it: drawn into in place only after the layer is
  // discarded (hinzufuegen).
  std::shared_ptr<Matrix> Bild = NewMatrix();
  std::vector<std::shared_ptr<Geo>> Objekte;
  std::vector<std::shared_ptr<TastaturInterface>> Tasteninteressiert;
  std::vector<std::shared_ptr<Verschiebbar>> Klickbar;
  Zeigerfuehrung fuehrung{*this, zustand};  // taps, drags and the pointer's state
  Tastenstand tasten;
  Radzaehler rad;                              // the wheel's angle not yet a step
  mutable std::set<std::string> falscheNamen;  // the wrong key names said already
  float Zoom = 1.0f;
  std::uint64_t Bildgeneration = 1;                  // bumped with every change of Bild or Zoom
  std::uint64_t Umbauten = 0;                        // bumped when Bild is replaced or a list loses a member
  std::unique_ptr<Grundschicht> grund;               // Bild before the entries, for NeuZeichen
  mutable std::shared_ptr<const Zeilenbild> zeilen;  // Bild by rows, as of zeilenGeneration
  mutable std::uint64_t zeilenGeneration = 0;
  // Where Bild may differ from the picture of zeilen (the whole board when
  // the change was not told); where zeilen differs from the rows of
  // generation zeilenVorgaenger (0: not told).
  mutable Bereich zeilenAenderung = Grundschicht::ganz;
  mutable std::uint64_t zeilenVorgaenger = 0;
  mutable Bereich zeilenUnterschied;
  struct Zeilenvorrat;
  std::shared_ptr<Zeilenvorrat> zeilenvorrat;  // see Momentaufnahme
  // z shared so that its last holder gives it to zeilenvorrat.
  std::shared_ptr<const Zeilenbild> zeilenteilen(std::unique_ptr<Zeilenbild> z, std::uint64_t generation) const;
  std::function<void(const std::string&)> Zoomfeld;
  std::shared_ptr<Aufnahme> Aufnahmeziel;  // not under the lock: written before the window's events
};

std::shared_ptr<Malflaeche> NewMalflaeche();

}  // namespace zeichenpult
