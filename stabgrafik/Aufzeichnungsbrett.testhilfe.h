#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace stabgrafik::test {

// One board call written out, as the recording board keeps it.
inline std::string rechteck(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h) {
  return "Rechteck " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(b) + " " + std::to_string(h);
}
inline std::string text(std::int64_t x, std::int64_t y, const std::string& s) {
  return "Text " + std::to_string(x) + " " + std::to_string(y) + " \"" + s + "\"";
}
inline const std::string abwischen = "Abwischen";

// A stand-in for the board that only writes down the calls it gets, in order,
// so that tests read what was drawn without looking at pixels. Test-owned.
class Aufzeichnungsbrett {
public:
  void Abwischen() { protokoll.push_back(abwischen); }
  void NeuesRechteck(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h) {
    protokoll.push_back(rechteck(x, y, b, h));
  }
  void NeuerText(std::int64_t x, std::int64_t y, std::string s) { protokoll.push_back(text(x, y, s)); }

  // The figures drawn after each Abwischen; calls before the first are left out.
  std::vector<std::vector<std::string>> bilder() const {
    std::vector<std::vector<std::string>> nachAbwischen;
    for (const std::string& aufruf : protokoll) {
      if (aufruf == abwischen)
        nachAbwischen.emplace_back();
      else if (!nachAbwischen.empty())
        nachAbwischen.back().push_back(aufruf);
    }
    return nachAbwischen;
  }

  std::vector<std::string> protokoll;
};

}  // namespace stabgrafik::test
