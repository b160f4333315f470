#pragma once

#include "zeichenpult/intern/bild/Zoomfaktor.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace zeichenpult {

class Fenster;
class Malflaeche;

// The zoom rules, the same for every window layer and for the run without a
// window: the range (Zoomfaktor.h), the wheel's steps and the field's
// one-digit text.
inline constexpr float zoomSchritt = 0.1f;  // one wheel step, "plus" or "minus"

// Taken when 0.1 <= v < 30 also in 32-bit float: a value just below 30 that
// rounds to 30 lies outside the range as the surface keeps it.
bool zoomAnnehmbar(std::optional<double> v);

// What the zoom field's handler is asked for at zoom `zoom`: "plus" and
// "minus" one step (in 32-bit float), any other text read as a number.
std::optional<double> zoomWunsch(float zoom, const std::string& eingabe);

// The board's zoom: its copy of the factor, kept in step with the surface's
// copy and the window's zoom field. The board owns it; the window layer calls
// aendern as the field's change handler, and the surface's wheel steps come
// the same way. GetZoom and ohneFeld may be called from any thread, the rest
// on the window's thread.
class Zoomregler {
public:
  explicit Zoomregler(std::shared_ptr<Malflaeche> mal);  // becomes the surface's zoom handler (wheel steps)
  ~Zoomregler();
  Zoomregler(const Zoomregler&) = delete;
  Zoomregler& operator=(const Zoomregler&) = delete;

  void SetzeFenster(Fenster* fenster);  // the window whose field shows the zoom; nullptr: none
  // The field's change handler: takes the wish when it is in range, then
  // shows the zoom with one digit; a text the field did not show yet is
  // taken again as if typed, so the zoom ends as shown. The text committed
  // is recorded where the surface records (the wheel's steps are not: the
  // surface records them as wheel steps).
  void aendern(const std::string& eingabe);
  bool nehmen(float zoom);    // as if typed into the field; false when no window is open
  void ohneFeld(float zoom);  // with no window: both copies, ending where the field's text would
  float GetZoom() const;

private:
  void uebernehmen(std::optional<double> v);  // take v or refuse it, then show the zoom

  std::shared_ptr<Malflaeche> mal;
  Fenster* fenster = nullptr;  // the window's thread only
  // Written by the field's handler on the window's thread, or under
  // ohneFeldSperre while no window is open.
  std::atomic<float> zoom{1.0f};
  std::mutex ohneFeldSperre;
};

}  // namespace zeichenpult
