/*
 * Blocks zeigen until beenden signals the end, then saves the picture; starten must run first,
 * since it sets mal.
 */
#include "zeichenpult/intern/OhneFenster.h"

#include "zeichenpult/intern/Brettbild.h"

namespace zeichenpult {

OhneFenster::OhneFenster(std::string bild) : bild(std::move(bild)) {}

void OhneFenster::starten(std::shared_ptr<Malflaeche> m, Zoomregler&) { mal = std::move(m); }

bool OhneFenster::zeigen() {
  {
    std::unique_lock sperre(endeSperre);
    // Testing ende also catches an end signalled before this wait.
    endeBedingung.wait(sperre, [this] { return ende; });
  }
  return brettSpeichern(*mal, bild);
}

void OhneFenster::beenden() {
  {
    std::lock_guard sperre(endeSperre);
    ende = true;
  }
  endeBedingung.notify_all();
}

}  // namespace zeichenpult
