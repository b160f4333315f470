#include "zeichenpult/intern/fenster/Zoomregler.h"

#include "zeichenpult/intern/eingabe/Aufnahme.h"
#include "zeichenpult/intern/fenster/Fenster.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/intern/fenster/Zoomtext.h"

namespace zeichenpult {

bool zoomAnnehmbar(std::optional<double> v) {
  return v && *v >= kleinsterZoom && *v < zoomGrenze && static_cast<float>(*v) < static_cast<float>(zoomGrenze);
}

std::optional<double> zoomWunsch(float zoom, const std::string& eingabe) {
  if (eingabe == "plus") return static_cast<float>(zoom + zoomSchritt);
  if (eingabe == "minus") return static_cast<float>(zoom - zoomSchritt);
  return zoomLesen(eingabe);
}

Zoomregler::Zoomregler(std::shared_ptr<Malflaeche> m) : mal(std::move(m)) {
  // The wheel's steps, which the surface records as such.
  mal->SetzeZoomfeld([this](const std::string& schritt) { uebernehmen(zoomWunsch(zoom, schritt)); });
}

Zoomregler::~Zoomregler() { mal->SetzeZoomfeld(nullptr); }

void Zoomregler::SetzeFenster(Fenster* f) { fenster = f; }

void Zoomregler::aendern(const std::string& eingabe) {
  if (Aufnahme* aufnahme = mal->aufnahme()) aufnahme->zoom(eingabe);
  uebernehmen(zoomWunsch(zoom, eingabe));
}

bool Zoomregler::nehmen(float z) {
  if (!fenster || !fenster->offen()) return false;
  uebernehmen(static_cast<double>(z));
  return true;
}

void Zoomregler::uebernehmen(std::optional<double> v) {
  if (!fenster) return;
  const bool angenommen = zoomAnnehmbar(v);
  if (angenommen) {
    zoom = static_cast<float>(*v);
    mal->SetZoom(zoom);
  }
  // A text the field did not show yet counts as typed: the zoom then ends at
  // the value shown (2.25 at 2.2), or stays where the text is refused (29.96
  // shows as 30.0).
  const std::string text = zoomSchreiben(zoom);
  if (fenster->zoomfeldSchreiben(text)) uebernehmen(zoomLesen(text));
  if (angenommen) fenster->erneuern();
}

void Zoomregler::ohneFeld(float z) {
  if (!zoomAnnehmbar(static_cast<double>(z))) return;
  // The zoom ends where the field's one-digit text would take it, as with a
  // window: 2.25 at 2.2, while 29.96 (shown as 30.0) stays.
  const std::optional<double> gezeigt = zoomLesen(zoomSchreiben(z));
  const float ende = zoomAnnehmbar(gezeigt) ? static_cast<float>(*gezeigt) : z;
  std::lock_guard sperre(ohneFeldSperre);
  zoom = ende;
  mal->SetZoom(ende);
}

float Zoomregler::GetZoom() const { return zoom; }

}  // namespace zeichenpult
