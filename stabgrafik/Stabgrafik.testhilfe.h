#pragma once

#include "stabgrafik/Stabgrafik.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace stabgrafik::test {

using Balken = std::pair<std::string, std::int64_t>;  // a bar's title and value

// A chart's bars as plain pairs, oldest first: lists of bars compare and print.
inline std::vector<Balken> balken(const Stabgrafik& sd) {
  std::vector<Balken> liste;
  for (const Saeule& s : sd.GetSaeulen()) liste.emplace_back(s.GetTitel(), s.GetWert());
  return liste;
}

}  // namespace stabgrafik::test
