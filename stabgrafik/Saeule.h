#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace stabgrafik {

// One bar of a chart: a title of any bytes (empty too) and a value. Fixed
// once made; the chart that holds it owns it.
class Saeule {
public:
  const std::string& GetTitel() const { return titel; }  // as given, byte for byte
  std::int64_t GetWert() const { return wert; }

private:
  Saeule(std::string titel, std::int64_t wert) : titel(std::move(titel)), wert(wert) {}
  friend Saeule NewSaeule(std::string titel, std::int64_t wert);

  std::string titel;
  std::int64_t wert;
};

Saeule NewSaeule(std::string titel, std::int64_t wert);  // the bar titel with value wert

}  // namespace stabgrafik
