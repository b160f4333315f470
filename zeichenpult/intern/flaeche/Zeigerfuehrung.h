#pragma once

#include "zeichenpult/Verschiebbar.h"
#include "zeichenpult/Zeigerstand.h"
#include "zeichenpult/intern/eingabe/Ereignisse.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace zeichenpult {

// What the pointer handling asks of its surface (Malflaeche). Each call
// takes the surface's lock itself.
class Zeigerflaeche {
public:
  virtual std::vector<std::shared_ptr<Verschiebbar>> GetKlickbar() const = 0;
  virtual bool registriert(const std::shared_ptr<Verschiebbar>& v) const = 0;
  virtual void NeuZeichen() = 0;
  virtual void ZugZeichnen(const std::shared_ptr<Verschiebbar>& v) = 0;  // NeuZeichen after only v's figure moved
  virtual float GetZoom() const = 0;

protected:
  ~Zeigerflaeche() = default;
};

// The pointer's side of a surface: taps and drags on its draggable entries,
// the tap functions, and where the pointer is. Its state is part of the
// surface's and guarded by the surface's lock, which it takes as the surface
// does; receivers, tap functions and hit tests run without it. The surface
// owns it and hands it the window's pointer events (see Malflaeche).
class Zeigerfuehrung {
public:
  using Klick = std::function<void(std::int64_t x, std::int64_t y)>;

  Zeigerfuehrung(Zeigerflaeche& flaeche, std::recursive_mutex& zustand);

  void Tapped(const Zeigerereignis& ev);
  void Dragged(const Ziehereignis& ev);
  void DragEnd();
  void MouseMoved(const Zeigerbewegung& ev);
  void MouseOut();

  std::uint64_t KlickHinzu(Klick f);
  void KlickEntfernen(std::uint64_t nummer);

  Zeigerstand Zeiger() const;       // the last pointer event's board pixel at the zoom of now
  Zeigerbewegung Bewegung() const;  // the last pointer event itself

  // Called by the surface with its lock held.
  void freigeben();                                       // no entry is held any more: the surface was cleared
  void entfernt(const std::shared_ptr<Verschiebbar>& v);  // v left the surface: no longer held

  std::shared_ptr<Verschiebbar> GetSelektiert() const;
  bool GetDragging() const;
  std::int64_t GetDragX() const;
  std::int64_t GetDragY() const;

private:
  struct Brettposition {
    std::int64_t x;
    std::int64_t y;
  };
  struct Griff {  // the drag state a grab replaces
    bool dragging;
    std::shared_ptr<Verschiebbar> selektiert;
    std::int64_t dragX, dragY;
    Ziehereignis dragEv;
  };
  Brettposition brettposition(float x, float y) const;  // toolkit units to board pixel
  std::shared_ptr<Verschiebbar> gehalten() const;       // the entry a drag holds, if any
  bool haelt(const std::shared_ptr<Verschiebbar>& v) const;
  std::shared_ptr<Verschiebbar> treffer(Brettposition p) const;  // topmost entry hit
  void greife(const Ziehereignis& ev);
  // Takes v, granted, with the offset from p; false: refused.
  bool nimm(const std::shared_ptr<Verschiebbar>& v, Brettposition p, const Ziehereignis& ev);
  void ziehe(const std::shared_ptr<Verschiebbar>& v, const Ziehereignis& ev);
  void platziere(Geo& figur, const Ziehereignis& ev);  // at the pointer, less the grab offset
  void versetzt(const std::shared_ptr<Verschiebbar>& v, const Ziehereignis& ev);  // platziere and redraw, or neither

  using Sperre = std::lock_guard<std::recursive_mutex>;
  Zeigerflaeche& flaeche;
  std::recursive_mutex& zustand;  // the surface's: guards every field below

  std::shared_ptr<Verschiebbar> Selektiert;
  bool Dragging = false;
  std::int64_t DragX = 0;
  std::int64_t DragY = 0;
  Ziehereignis DragEv;
  Zeigerbewegung zeiger;  // the last pointer event
  std::vector<std::pair<std::uint64_t, Klick>> Klicks;
  std::uint64_t naechsterKlick = 1;
};

}  // namespace zeichenpult
