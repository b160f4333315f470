#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pruefen {

// What a compile or a run of a submission may use. Each has a default; the
// exercise's settings file and the command line change them. A plain value.
struct Grenzen {
  double Zeitlimit = 10;                           // seconds of wall time a run may take
  double Uebersetzungszeit = 60;                   // seconds of wall time a compile may take
  std::int64_t Speicher = 1024LL * 1024 * 1024;    // bytes of address space a process may have
  std::int64_t Dateigroesse = 64LL * 1024 * 1024;  // bytes one file may grow to
  std::int64_t Prozesse = 64;                      // processes and threads at once

  // The settings file's text: lines "name = value", '#' starts a comment.
  // Names: zeitlimit and uebersetzungszeit in seconds, speicher and
  // dateigroesse in MiB (or with "GiB"), prozesse. Empty when the text is
  // good, else one German line per fault ("zeile 3: ...").
  std::string Lesen(std::string_view text);

  // The limits by name as a reason says them: "Zeitlimit (10 s)",
  // "Speichergrenze (1 GiB)", "Dateigrenze (64 MiB)", "Prozessgrenze (64)".
  std::string ZeitlimitText() const;
  std::string SpeicherText() const;
  std::string DateiText() const;
  std::string ProzessText() const;
};

// Seconds as text, whole where they are whole ("10", "2.5"), locale-free.
std::string Sekundentext(double sekunden);
// A seconds value from text ("10", "2.5"): positive and at most a day, else nothing.
std::optional<double> SekundenLesen(std::string_view text);

}  // namespace pruefen
