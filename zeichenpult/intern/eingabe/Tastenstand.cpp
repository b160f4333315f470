/*
 * Keeps two lists that a press fills together but that empty separately: releases take from the
 * held keys, asks from the fresh presses.
 */
#include "zeichenpult/intern/eingabe/Tastenstand.h"

#include <algorithm>
#include <utility>

namespace zeichenpult {

void Tastenstand::druecken(const std::string& name) {
  if (gehalten(name)) return;
  unten.push_back(name);
  // A second press before an ask finds its entry still there, so both give one answer.
  if (std::find(frisch.begin(), frisch.end(), name) == frisch.end()) frisch.push_back(name);
}

bool Tastenstand::neuGedrueckt(const std::string& name) {
  const auto stelle = std::find(frisch.begin(), frisch.end(), name);
  if (stelle == frisch.end()) return false;
  frisch.erase(stelle);
  return true;
}

bool Tastenstand::loslassen(const std::string& name) {
  const auto stelle = std::find(unten.begin(), unten.end(), name);
  if (stelle == unten.end()) return false;
  unten.erase(stelle);
  return true;
}

// Leaves the fresh presses alone, so `neuGedrueckt` still reports them afterwards.
std::vector<std::string> Tastenstand::alleLoslassen() { return std::exchange(unten, {}); }

bool Tastenstand::gehalten(const std::string& name) const {
  return std::find(unten.begin(), unten.end(), name) != unten.end();
}

}  // namespace zeichenpult
