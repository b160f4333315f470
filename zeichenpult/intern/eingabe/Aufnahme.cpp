#include "zeichenpult/intern/eingabe/Aufnahme.h"

#include "zeichenpult/intern/uhr/Takt.h"
#include "zeichenpult/system/Fehlertext.h"
#include "zeichenpult/system/Meldung.h"
#include "zeichenpult/system/Systemtext.h"
#include "zeichenpult/system/Zieldatei.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <span>

namespace zeichenpult {
namespace {

std::string zahl(std::int64_t wert) {
  char puffer[24];
  const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert).ptr;
  return std::string(puffer, ende);
}

// A device position as the script writes it: the whole pixel toward zero,
// which names the board pixel the surface works out from the true position
// at zoom 1, and held within the 32-bit range that any window lies in.
std::string pixel(double wert) {
  if (std::isnan(wert)) return "0";
  constexpr double grenze = 2147483647.0;
  return zahl(static_cast<std::int64_t>(std::trunc(std::clamp(wert, -grenze, grenze))));
}

constexpr std::int64_t msInNs = 1'000'000;

// The frame tick at or before `zeit` (>= 0): tick k lies at k/60 s rounded
// up to the nanosecond (see naechsterTakt).
std::int64_t taktVor(std::chrono::nanoseconds zeit) {
  constexpr std::int64_t sekunde = 1'000'000'000;
  const std::int64_t sekunden = zeit.count() / sekunde;
  const std::int64_t imSekundentakt = zeit.count() % sekunde * bilderProSekunde / sekunde;
  return sekunden * sekunde + (imSekundentakt * sekunde + bilderProSekunde - 1) / bilderProSekunde;
}

// The millisecond an event at `zeit` is played back at. Zeit() would be
// whole milliseconds down; where that lands on or before the frame tick just
// before the event, the playback would deliver it before that frame, and it
// goes to the first millisecond after the tick instead, which lies before
// the next one.
std::int64_t millisekunde(std::chrono::nanoseconds zeit) {
  if (zeit.count() < 0) return 0;
  const std::int64_t ms = zeit.count() / msInNs;
  const std::int64_t takt = taktVor(zeit);
  return ms * msInNs <= takt ? takt / msInNs + 1 : ms;
}

bool traegtSkript(const std::string& text) {
  return !text.empty() && std::none_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= ' ' || u == 0x7F || c == '#';
  });
}

}  // namespace

Aufnahme::Aufnahme(Uhr u, Ausgabe a) : uhr(std::move(u)), ausgabe(std::move(a)) {}

void Aufnahme::tippen(double x, double y) {
  std::lock_guard sperre(zeilen);
  schreiben("tippen " + pixel(x) + " " + pixel(y));
}

void Aufnahme::ziehen(double x1, double y1, double x2, double y2, std::int64_t schritte) {
  std::lock_guard sperre(zeilen);
  schreiben("ziehen " + pixel(x1) + " " + pixel(y1) + " " + pixel(x2) + " " + pixel(y2) + " " +
            zahl(std::max<std::int64_t>(schritte, 1)));
}

void Aufnahme::halten(const std::string& name) {
  std::lock_guard sperre(zeilen);
  schreiben("halten " + name);
}

void Aufnahme::loslassen(const std::string& name) {
  std::lock_guard sperre(zeilen);
  schreiben("loslassen " + name);
}

void Aufnahme::rad(std::int64_t schritte, double x, double y) {
  if (schritte == 0) return;
  std::lock_guard sperre(zeilen);
  schreiben("rad " + zahl(schritte) + " " + pixel(x) + " " + pixel(y));
}

void Aufnahme::zoom(const std::string& text) {
  if (!traegtSkript(text)) return;
  std::lock_guard sperre(zeilen);
  schreiben("zoom " + text);
}

void Aufnahme::bild(std::chrono::nanoseconds zeit) {
  std::lock_guard sperre(zeilen);
  if (zeit.count() >= 0) bildTakt = taktVor(zeit);
}

void Aufnahme::ende() {
  std::lock_guard sperre(zeilen);
  const std::chrono::nanoseconds zeit = uhr();
  std::int64_t ende = millisekunde(zeit);
  // A frame whose tick came before the close, but which the client did not
  // get while the window was open: the playback ends before that tick.
  if (zeit.count() >= 0 && bildTakt) {
    const std::int64_t takt = taktVor(zeit);
    if (takt > *bildTakt) ende = (takt + msInNs - 1) / msInNs - 1;
  }
  warten(ende);
}

void Aufnahme::warten(std::int64_t bis) {
  if (bis > zuletzt) ausgabe("warten " + zahl(bis - zuletzt) + "\n");
  zuletzt = std::max(zuletzt, bis);
}

void Aufnahme::schreiben(const std::string& ereignis) {
  warten(millisekunde(uhr()));
  ausgabe(ereignis + "\n");
}

Aufnahme::Ausgabe aufnahmedatei(const std::string& pfad, std::string& grund) {
  grund = plattform::dateiErsetzen(pfad, std::span<const std::uint8_t>());
  if (!grund.empty()) return {};
  struct Datei {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> strom;
    std::string pfad;
    std::uint64_t ganz = 0;  // the bytes of the complete lines
    bool abgebrochen = false;
  };
  auto datei = std::make_shared<Datei>(
      Datei{{plattform::dateiOeffnen(pfad, "ab"), [](std::FILE* d) { return d ? std::fclose(d) : 0; }}, pfad});
  // Unbuffered: each line goes to the system whole, and a write that fails
  // shows at once.
  if (!datei->strom || std::setvbuf(datei->strom.get(), nullptr, _IONBF, 0) != 0) {
    grund = "die Datei liess sich nicht oeffnen";
    return {};
  }
  return [datei](std::string_view zeile) {
    if (datei->abgebrochen) return;
    errno = 0;
    if (std::fwrite(zeile.data(), 1, zeile.size(), datei->strom.get()) == zeile.size()) {
      datei->ganz += zeile.size();
      return;
    }
    // A full disk or a size limit: the script ends with the last complete
    // line (the part of this one is cut off again), and the session goes on
    // unrecorded, since a line left out would put the later ones at the
    // wrong times.
    const int nummer = errno;
    datei->abgebrochen = true;
    plattform::dateiKuerzen(datei->strom.get(), datei->ganz);
    meldung("die Aufnahme nach " + datei->pfad +
            " endet hier, die Datei liess sich nicht weiter schreiben: " + plattform::fehlertext(nummer));
  };
}

}  // namespace zeichenpult
