#include "stabgrafik/Stabgrafik.h"

#include <algorithm>
#include <charconv>

namespace stabgrafik {
namespace {

// Unsigned, so that the difference is exact for any two values, also where
// the signed one would overflow; it is never negative here.
float abstand(std::int64_t von, std::int64_t bis) {
  return static_cast<float>(static_cast<std::uint64_t>(bis) - static_cast<std::uint64_t>(von));
}

}  // namespace

Stabgrafik NewStabgrafik() { return Stabgrafik(); }

void Stabgrafik::hinzufuegen(std::string titel, std::int64_t wert) {
  saeulen.push_back(NewSaeule(std::move(titel), wert));
}

void Stabgrafik::loeschen(const std::string& titel) {
  const auto erste =
      std::find_if(saeulen.begin(), saeulen.end(), [&](const Saeule& s) { return s.GetTitel() == titel; });
  if (erste != saeulen.end()) saeulen.erase(erste);
}

std::int64_t Stabgrafik::min() const {
  std::int64_t kleinster = saeulen.at(0).GetWert();
  for (const Saeule& s : saeulen)
    if (s.GetWert() < kleinster) kleinster = s.GetWert();
  return kleinster;
}

std::int64_t Stabgrafik::max() const {
  std::int64_t groesster = saeulen.at(0).GetWert();
  for (const Saeule& s : saeulen)
    if (s.GetWert() > groesster) groesster = s.GetWert();
  return groesster;
}

std::string Stabgrafik::dezimal(std::int64_t wert) {
  char text[24];  // 19 digits and a sign at most
  return std::string(text, std::to_chars(text, text + sizeof text, wert).ptr);
}

std::int64_t Stabgrafik::saeulenhoehe(std::int64_t wert, std::int64_t kleinster, std::int64_t groesster) {
  if (kleinster == groesster) return maxHoehe;
  // Single precision throughout, each step rounded to float: some heights,
  // 249 rather than 250 for 15 of 18 among them, depend on it.
  const float spanne = abstand(kleinster, groesster);
  const float einheit = static_cast<float>(maxHoehe) / spanne;
  const float ueberMinimum = abstand(kleinster, wert);
  const float hoehe = ueberMinimum * einheit;
  return static_cast<std::int64_t>(hoehe);  // truncated toward zero
}

}  // namespace stabgrafik
