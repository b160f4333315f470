#pragma once

#include "stabgrafik/Stabgrafik.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Text.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include <cstdint>
#include <memory>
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

// The bare surface as the chart's board: each figure added as the board's
// shortcuts add it.
class Flaechenbrett {
public:
  explicit Flaechenbrett(zeichenpult::Malflaeche& mal) : mal(mal) {}
  void Abwischen() { mal.Abwischen(); }
  void NeuesRechteck(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h) {
    mal.Hinzu(zeichenpult::NewRechteck(x, y, b, h));
  }
  void NeuerText(std::int64_t x, std::int64_t y, std::string text) {
    mal.Hinzu(zeichenpult::NewText(x, y, std::move(text)));
  }

private:
  zeichenpult::Malflaeche& mal;
};

// The chart drawn onto a surface of its own, by the chart's own rule.
inline std::shared_ptr<zeichenpult::Malflaeche> aufFlaeche(const Stabgrafik& sd) {
  auto mal = zeichenpult::NewMalflaeche();
  Flaechenbrett brett(*mal);
  sd.zeichnen(brett);
  return mal;
}

}  // namespace stabgrafik::test
