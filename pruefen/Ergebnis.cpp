/*
 * Gives each result kind its fixed name for the reports and counts the submissions that passed.
 */
#include "pruefen/Ergebnis.h"

#include <algorithm>

namespace pruefen {

std::string_view Ergebnisname(Ergebnisart art) {
  switch (art) {
    case Ergebnisart::Bestanden: return "bestanden";
    case Ergebnisart::Verschieden: return "verschieden";
    case Ergebnisart::UebersetztNicht: return "uebersetzt_nicht";
    case Ergebnisart::Zeitlimit: return "zeitlimit";
    case Ergebnisart::Abgebrochen: return "abgebrochen";
    case Ergebnisart::Ausnahme: return "ausnahme";
    case Ergebnisart::KeinBild: return "kein_bild";
  }
  // Reached only by a value outside the enumerators. With no default above, compilers can warn
  // when a new kind has no case.
  return "";
}

int Klassenergebnis::Bestanden() const {
  return static_cast<int>(std::count_if(Abgaben.begin(), Abgaben.end(), [](const auto& a) { return a.Bestanden(); }));
}

}  // namespace pruefen
