/*
 * Reads a settings text into the limits and words the limits for the reasons in a report. Lesen
 * takes the text line by line, cuts comments and blanks, and assigns a field only once its value
 * has parsed, so a faulty line adds a message and leaves the old value while later lines still
 * count. Numbers go through from_chars and to_chars, which do not depend on the locale.
 */
#include "pruefen/Grenzen.h"

#include <charconv>
#include <cmath>

namespace pruefen {
namespace {

// The result is a view into the caller's text. '\r' is dropped at the end, so the lines of a CRLF
// file read like others.
std::string_view gestutzt(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::string zahl(std::int64_t wert) {
  // An int64 takes at most 20 characters with its sign, so to_chars has room enough.
  char text[24];
  return std::string(text, std::to_chars(text, text + sizeof text, wert).ptr);
}

std::optional<std::int64_t> ganzzahl(std::string_view text) {
  std::int64_t wert = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  // The number must fill the whole text: "3.5" stops at the point and is refused. Callers need no
  // lower bound of their own, as zero and negative values end here.
  if (fehler != std::errc{} || ende != text.data() + text.size() || wert <= 0) return std::nullopt;
  return wert;
}

// "512", "512 MiB" or "2 GiB" as bytes; at most 1 TiB.
std::optional<std::int64_t> mebibytes(std::string_view text) {
  std::int64_t faktor = 1024 * 1024;
  if (text.ends_with("GiB")) {
    faktor *= 1024;
    text.remove_suffix(3);
  } else if (text.ends_with("MiB")) {
    text.remove_suffix(3);
  }
  // An unknown unit is still in the text here, so "5 KiB" fails in ganzzahl.
  const std::optional<std::int64_t> wert = ganzzahl(gestutzt(text));
  // Compared before multiplying, so the product cannot overflow: for GiB the bound is 2^40 / 2^30
  // = 1024.
  if (!wert || *wert > (std::int64_t{1} << 40) / faktor) return std::nullopt;
  return *wert * faktor;
}

std::string bytetext(std::int64_t bytes) {
  constexpr std::int64_t mib = 1024 * 1024;
  // 2048 MiB becomes "2 GiB"; 1536 MiB is no whole number of GiB and stays in MiB.
  if (bytes % (1024 * mib) == 0) return zahl(bytes / (1024 * mib)) + " GiB";
  return zahl(bytes / mib) + " MiB";
}

}  // namespace

std::string Sekundentext(double sekunden) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, sekunden).ptr);
}

std::optional<double> SekundenLesen(std::string_view text) {
  double wert = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  // !(wert > 0) refuses NaN too, which from_chars reads from "nan"; wert <= 0 would let it
  // through.
  if (fehler != std::errc{} || ende != text.data() + text.size() || !(wert > 0) || wert > 86400) return std::nullopt;
  return wert;
}

std::string Grenzen::Lesen(std::string_view text) {
  std::string fehler;
  int nummer = 0;
  while (!text.empty()) {
    const std::size_t ende = text.find('\n');
    std::string_view zeile = text.substr(0, ende);
    // Shortened before the first continue, so the loop gets on with skipped lines too.
    text = ende == std::string_view::npos ? std::string_view{} : text.substr(ende + 1);
    // Blank and comment lines count, so the number in a message matches the file.
    ++nummer;
    zeile = gestutzt(zeile.substr(0, zeile.find('#')));
    if (zeile.empty()) continue;
    const std::size_t gleich = zeile.find('=');
    const std::string melden = "zeile " + zahl(nummer) + ": ";
    if (gleich == std::string_view::npos) {
      fehler += melden + "\"name = wert\" erwartet\n";
      continue;
    }
    const std::string_view name = gestutzt(zeile.substr(0, gleich));
    const std::string_view wert = gestutzt(zeile.substr(gleich + 1));
    bool gut = true;
    if (name == "zeitlimit" || name == "uebersetzungszeit") {
      const std::optional<double> sekunden = SekundenLesen(wert);
      gut = sekunden.has_value();
      if (gut) (name == "zeitlimit" ? Zeitlimit : Uebersetzungszeit) = *sekunden;
    } else if (name == "speicher" || name == "dateigroesse") {
      const std::optional<std::int64_t> bytes = mebibytes(wert);
      gut = bytes.has_value();
      if (gut) (name == "speicher" ? Speicher : Dateigroesse) = *bytes;
    } else if (name == "prozesse") {
      const std::optional<std::int64_t> anzahl = ganzzahl(wert);
      gut = anzahl && *anzahl <= 100000;
      if (gut) Prozesse = *anzahl;
    } else {
      fehler += melden + "unbekannte Einstellung " + std::string(name) + "\n";
      continue;
    }
    if (!gut) fehler += melden + "kein gültiger Wert für " + std::string(name) + ": " + std::string(wert) + "\n";
  }
  return fehler;
}

std::string Grenzen::ZeitlimitText() const { return "Zeitlimit (" + Sekundentext(Zeitlimit) + " s)"; }
std::string Grenzen::SpeicherText() const { return "Speichergrenze (" + bytetext(Speicher) + ")"; }
std::string Grenzen::DateiText() const { return "Dateigrenze (" + bytetext(Dateigroesse) + ")"; }
std::string Grenzen::ProzessText() const { return "Prozessgrenze (" + zahl(Prozesse) + ")"; }

}  // namespace pruefen
