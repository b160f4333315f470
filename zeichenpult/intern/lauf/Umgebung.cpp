#include "zeichenpult/intern/lauf/Umgebung.h"

#include "zeichenpult/intern/bild/Bilddatei.h"
#include "zeichenpult/intern/skript/Eingabeskript.h"
#include "zeichenpult/intern/skript/OhneFenster.h"
#include "zeichenpult/system/Meldung.h"
#include "zeichenpult/system/Systemtext.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace zeichenpult {
namespace {

// A run without a window whose picture could never be saved ends before the
// client function starts, as a wrong argument would.
[[noreturn]] void bildnameAblehnen(const std::string& bild) {
  meldung("das Bild liess sich nicht als " + bild + " speichern: " + Bilddatei::NurPngUndPbm);
  std::exit(2);
}

// The file that ZEICHENPULT_AUFNAHME names, when it does: a recording asked
// for and not to be had ends the program before the window opens, as a
// picture name that cannot be saved does, rather than a session going
// unrecorded with a line on a console that may be closed.
Aufnahme::Ausgabe aufnahmeOeffnen() {
  const std::optional<std::string> pfad = plattform::umgebungsvariable(aufnahmeVariable);
  if (!pfad || pfad->empty()) return {};
  std::string grund;
  Aufnahme::Ausgabe ausgabe = aufnahmedatei(*pfad, grund);
  if (!ausgabe) {
    meldung("die Aufnahme liess sich nicht nach " + *pfad + " schreiben: " + grund);
    std::exit(2);
  }
  return ausgabe;
}

// The input script the environment names beside the run without a window,
// read and checked; one with any bad line ends the program before the
// client function starts, each bad line named on standard error.
std::optional<Eingabeskript> eingabeskript() {
  const std::optional<std::string> datei = plattform::umgebungsvariable(eingabeVariable);
  if (!datei || datei->empty()) return std::nullopt;
  Eingabeskript skript = Eingabeskript::lesen(*datei);
  if (skript.Gut()) return skript;
  for (const std::string& zeile : skript.Fehler()) plattform::fehlerAusgeben(zeile + "\n");
  std::exit(2);
}

// The dice's start value the environment sets, if it does.
std::optional<std::uint64_t> zufallsstart() {
  const std::optional<std::string> text = plattform::umgebungsvariable(zufallVariable);
  if (!text || text->empty()) return std::nullopt;
  const std::string_view wert(*text);
  std::uint64_t start = 0;
  const auto [ende, fehler] = std::from_chars(wert.data(), wert.data() + wert.size(), start);
  if (fehler == std::errc{} && ende == wert.data() + wert.size()) return start;
  meldung(std::string(zufallVariable) + "=" + std::string(wert) +
          " ist keine ganze Zahl von 0 bis 18446744073709551615");
  std::exit(2);
}

}  // namespace

Laufwahl laufwahl() {
  const std::optional<std::uint64_t> start = zufallsstart();  // checked before anything else starts
  const std::string bild = plattform::umgebungsvariable(ohneFensterVariable).value_or("");
  const bool ohne = !bild.empty();
  if (ohne && !Bilddatei::unterstuetzt(bild)) bildnameAblehnen(bild);
  // Only a session with a window is recorded.
  Aufnahme::Ausgabe aufnahme = ohne ? Aufnahme::Ausgabe() : aufnahmeOeffnen();
  std::unique_ptr<Fenster> fenster = ohne ? std::make_unique<OhneFenster>(bild, eingabeskript()) : NewFenster();
  return {std::move(fenster), std::move(aufnahme), start};
}

}  // namespace zeichenpult
