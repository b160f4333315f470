#include "zeichenpult/intern/skript/OhneFenster.h"

#include "zeichenpult/intern/flaeche/Brettbild.h"
#include "zeichenpult/intern/uhr/Scheinuhr.h"
#include "zeichenpult/intern/skript/Skriptlauf.h"
#include "zeichenpult/intern/fenster/Zoomregler.h"

#include <cstdlib>

namespace zeichenpult {

OhneFenster::OhneFenster(std::string bild, std::optional<Eingabeskript> s)
    : bild(std::move(bild)),
      skript(std::move(s)),
      mitSkript(skript.has_value()),
      zeit(std::make_shared<Scheinuhr>(!mitSkript)),
      laeuft(mitSkript) {}

OhneFenster::~OhneFenster() = default;

void OhneFenster::starten(std::shared_ptr<Malflaeche> m, Zoomregler& z) {
  mal = std::move(m);
  zoom = &z;
}

bool OhneFenster::zeigen() {
  if (skript) return skriptLaufen();
  {
    std::unique_lock sperre(endeSperre);
    endeBedingung.wait(sperre, [this] { return ende; });
  }
  return brettSpeichern(*mal, bild);
}

bool OhneFenster::skriptLaufen() {
  Skriptlauf lauf(std::move(*skript), *mal, *zeit, [this](const std::string& text) {
    feld = text;
    zoom->aendern(text);
  });
  if (!lauf.laufen()) std::exit(2);
  laeuft = false;
  // The final picture while the client still waits where the script left
  // it, so that it is the same every run; then the client runs on.
  const bool gespeichert = brettSpeichern(*mal, bild);
  beenden();
  return gespeichert;
}

bool OhneFenster::zoomfeldSchreiben(const std::string& text) {
  if (text == feld) return false;
  feld = text;
  return true;
}

void OhneFenster::clientFertig() {
  if (mitSkript)
    zeit->klientFertig();
  else
    beenden();
}

std::shared_ptr<Uhr> OhneFenster::uhr() { return zeit; }

void OhneFenster::beenden() {
  {
    std::lock_guard sperre(endeSperre);
    ende = true;
  }
  laeuft = false;
  // A script's run ends through its driver, which saves the picture before
  // the waits end (zeigen); the board ends them once zeigen returns.
  if (mitSkript)
    zeit->treiberAnhalten();
  else
    zeit->anhalten();
  endeBedingung.notify_all();
}

}  // namespace zeichenpult
