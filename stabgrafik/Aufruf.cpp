#include "stabgrafik/Aufruf.h"

#include "zeichenpult/intern/fenster/Fensteroptionen.h"

namespace stabgrafik {
namespace {

// The option list stays empty, so window options read before the wrong argument are dropped.
Aufruf fehler(const std::string& was) {
  return {Aufruf::Art::Fehler, {}, "stabgrafik: " + was + " (stabgrafik --help zeigt den Aufruf)"};
}

}  // namespace

Aufruf aufrufLesen(const std::vector<std::string>& argumente) {
  Aufruf aufruf;
  bool hilfe = false;
  bool version = false;
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& a = argumente[i];
    if (a == "--help") {
      // Only noted: returning here would leave the arguments that follow unchecked.
      hilfe = true;
    } else if (a == "--version") {
      version = true;
    } else if (const std::size_t laenge = zeichenpult::fensteroptionLaenge(a); laenge > 0) {
      // laenge counts the option itself and its value. With i = 1, laenge = 2 and two arguments, 1
      // + 2 > 2, so the value is missing. The check also keeps the iterators below within
      // argumente.
      if (i + laenge > argumente.size()) return fehler("dem Argument \"" + a + "\" fehlt sein Wert");
      aufruf.fensteroptionen.insert(aufruf.fensteroptionen.end(), argumente.begin() + static_cast<std::ptrdiff_t>(i),
                                    argumente.begin() + static_cast<std::ptrdiff_t>(i + laenge));
      // The loop's ++i makes the last step. An option's value is thus never read as an argument of
      // its own, not even when it is "--help".
      i += laenge - 1;
    } else {
      return fehler("unbekanntes Argument \"" + a + "\"");
    }
  }
  // Reached only when every argument was accepted; the collected window options are not passed on.
  if (hilfe) return {Aufruf::Art::Hilfe, {}, {}};
  if (version) return {Aufruf::Art::Version, {}, {}};
  return aufruf;
}

// A string literal, valid for the whole run and not to be freed. Umlauts are spelled out, so the
// text is plain ASCII.
const char* hilfetext() {
  return "Aufruf: stabgrafik [--help] [--version] [Qt-Optionen]\n"
         "\n"
         "Ein Saeulendiagramm: das Menue auf der Konsole fuegt Saeulen hinzu und loescht\n"
         "sie, das Fenster zeigt sie. Das Programm endet, wenn das Fenster geschlossen wird.\n"
         "\n"
         "Optionen:\n"
         "  --help       diesen Text zeigen\n"
         "  --version    die Version zeigen\n"
         "  Qts eigene Optionen gehen an Qt, etwa -platform offscreen oder -reverse.\n"
         "\n"
         "Umgebung:\n"
         "  ZEICHENPULT_OHNE_FENSTER=<bild.png>\n"
         "               ohne Fenster und ohne Bildschirm laufen; am Ende wird das Bild\n"
         "               in diese Datei gespeichert: als PNG, wenn der Name auf .png endet,\n"
         "               als PBM bei .pbm; andere Namen werden abgelehnt\n"
         "  ZEICHENPULT_EINGABE=<skript>\n"
         "               ohne Fenster: die Eingaben dieses Skripts (Tasten, Klicks, Ziehen,\n"
         "               Rad, Zoom, Warten, Speichern) auf einer Scheinuhr abspielen\n"
         "  ZEICHENPULT_AUFNAHME=<skript>\n"
         "               mit Fenster: die Eingaben des Benutzers als solches Skript schreiben\n"
         "  DISPLAY, WAYLAND_DISPLAY\n"
         "               der Bildschirm fuer das Fenster (X11, Wayland)\n"
         "\n"
         "Exit-Status:\n"
         "  0  das Fenster wurde geschlossen, oder ohne Fenster ist das Bild gespeichert\n"
         "  1  das Fenster liess sich nicht oeffnen, der Dialog endete mit einer Ausnahme,\n"
         "     oder das Bild liess sich nicht speichern\n"
         "  2  ein unbekanntes Argument, einer Qt-Option fehlt ihr Wert, der Name des\n"
         "     Bildes endet weder auf .png noch auf .pbm, das Eingabeskript ist fehlerhaft\n"
         "     oder ein Speichern darin misslang, oder die Aufnahme laesst sich nicht\n"
         "     schreiben\n";
}

}  // namespace stabgrafik
