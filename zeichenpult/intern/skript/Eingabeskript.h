#pragma once

#include "zeichenpult/intern/skript/Skriptschritt.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeichenpult {

// The environment variable that names an input script for the run without
// a window.
inline constexpr const char* eingabeVariable = "ZEICHENPULT_EINGABE";

// An input script, read and checked as a whole before any of it runs: one
// event a line, `#` starts a comment, blank lines are skipped.
//
//   tippen X Y                 ziehen X1 Y1 X2 Y2 [N]   (N >= 1, default 10)
//   taste NAME                 halten NAME / loslassen NAME   (the 88 key names)
//   rad N X Y                  zoom TEXT (the rest of the line, may be empty)
//   warten MS                  speichern DATEI (the rest of the line, .png or .pbm)
//
// Numbers are decimal integers; positions and wheel steps lie in 32-bit
// range, MS >= 0, and the waits add up to no more than the virtual clock's
// range (Scheinuhr::reichweiteMs; a wait beyond it is a bad line and does
// not count). Lines are counted in 64 bits. Each bad line gives one text "datei:zeile: grund"; an
// unreadable file one text "datei: grund". A plain value.
class Eingabeskript {
public:
  static Eingabeskript lesen(const std::string& datei);                           // the file, named `datei`
  static Eingabeskript pruefen(std::string_view text, const std::string& datei);  // the text, as file `datei`

  const std::string& Datei() const { return datei; }  // as named when read
  bool Gut() const { return fehler.empty(); }
  const std::vector<Skriptschritt>& Schritte() const { return schritte; }
  const std::vector<std::string>& Fehler() const { return fehler; }

private:
  std::string datei;
  std::vector<Skriptschritt> schritte;  // the good lines, in order
  std::vector<std::string> fehler;      // one per bad line, in order
};

}  // namespace zeichenpult
