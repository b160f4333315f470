#include "stabgrafik/Stabgrafiksteuerung.h"

#include <functional>
#include <string>
#include <string_view>

namespace stabgrafik {
namespace {

constexpr std::string_view menue =
    "0 - Programm beenden\n"
    "1 - Saeule hinzufuegen\n"
    "2 - Saeule loeschen\n";

// False when input ended for good before the bar was read whole.
bool saeuleHinzufuegen(Stabgrafik& sd, einUndAusgabe::EinUndAusgabe& io, const std::function<void()>& vorDerFrage) {
  vorDerFrage();
  io.Ausgeben("neuer Titel: ");
  std::string titel = io.LeseString();
  if (io.AmEnde()) return false;
  vorDerFrage();
  io.Ausgeben("Wert: ");
  const std::int64_t wert = io.LeseInteger();
  if (io.AmEnde()) return false;
  sd.hinzufuegen(std::move(titel), wert);
  return true;
}

// False when input ended for good before the title came.
bool saeuleLoeschen(Stabgrafik& sd, einUndAusgabe::EinUndAusgabe& io, const std::function<void()>& vorDerFrage) {
  vorDerFrage();
  io.Ausgeben("zu loeschender Titel: ");
  const std::string titel = io.LeseString();
  if (io.AmEnde()) return false;
  sd.loeschen(titel);
  return true;
}

}  // namespace

bool menueschritt(Stabgrafik& sd, einUndAusgabe::EinUndAusgabe& io, const std::function<void()>& vorDerFrage) {
  vorDerFrage();
  io.Ausgeben(menue);
  const std::int64_t eingabe = io.LeseInteger();
  if (io.AmEnde()) return false;
  switch (eingabe) {
    case 0: return false;
    case 1: return saeuleHinzufuegen(sd, io, vorDerFrage);
    case 2: return saeuleLoeschen(sd, io, vorDerFrage);
    default: return true;
  }
}

}  // namespace stabgrafik
