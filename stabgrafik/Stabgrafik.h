#pragma once

#include "stabgrafik/Saeule.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace stabgrafik {

// A column chart: its bars, oldest first, owned by the chart. It draws itself
// onto any board with Abwischen, NeuesRechteck and NeuerText, such as
// zeichenpult::Zeichenpult. One thread at a time.
class Stabgrafik {
public:
  void hinzufuegen(std::string titel, std::int64_t wert);  // appends the bar as the newest
  void loeschen(const std::string& titel);                 // drops the oldest bar titled exactly titel, if any

  std::int64_t min() const;  // smallest value; std::out_of_range without bars
  std::int64_t max() const;  // largest value; std::out_of_range without bars

  // Clears ib and, when there are bars, labels the smallest and the largest
  // value at the left, then draws the bars left to right in list order, each
  // maxBreite / n wide (integer division) and from 0 (smallest value) to
  // maxHoehe (largest) high, with its value above it and its title below.
  template <class Brett>
  void zeichnen(Brett& ib) const;

  const std::vector<Saeule>& GetSaeulen() const { return saeulen; }  // oldest first

  // The drawing area on the 400 x 500 board: bars stand on row basisY and
  // share maxBreite columns from basisX; the largest value reaches maxHoehe.
  static constexpr std::int64_t basisX = 30;
  static constexpr std::int64_t basisY = 390;
  static constexpr std::int64_t maxBreite = 360;
  static constexpr std::int64_t maxHoehe = 300;

private:
  // The value as "%d" writes it in the C locale: digits and a leading '-',
  // no grouping, whatever the process's locale.
  static std::string dezimal(std::int64_t wert);
  // Height in pixels of a bar of value wert on the scale kleinster .. groesster.
  static std::int64_t saeulenhoehe(std::int64_t wert, std::int64_t kleinster, std::int64_t groesster);

  std::vector<Saeule> saeulen;
};

Stabgrafik NewStabgrafik();  // a chart without bars

template <class Brett>
void Stabgrafik::zeichnen(Brett& ib) const {
  ib.Abwischen();
  if (saeulen.empty()) return;

  const std::int64_t kleinster = min();
  const std::int64_t groesster = max();
  ib.NeuerText(3, basisY + 6, dezimal(kleinster));
  ib.NeuerText(3, basisY - maxHoehe + 6, dezimal(groesster));

  const std::int64_t saeulenbreite = maxBreite / static_cast<std::int64_t>(saeulen.size());
  for (std::size_t zaehler = 0; zaehler < saeulen.size(); ++zaehler) {
    const Saeule& s = saeulen[zaehler];
    const std::int64_t h = saeulenhoehe(s.GetWert(), kleinster, groesster);
    const std::int64_t x = basisX + static_cast<std::int64_t>(zaehler) * saeulenbreite;
    ib.NeuesRechteck(x, basisY - h, saeulenbreite, h);
    ib.NeuerText(x + 2, basisY - h - 5, dezimal(s.GetWert()));
    ib.NeuerText(x + 2, basisY + 15, s.GetTitel());
  }
}

}  // namespace stabgrafik
