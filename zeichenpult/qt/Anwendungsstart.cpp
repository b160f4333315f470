#include "zeichenpult/qt/Anwendungsstart.h"

#include <QApplication>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace zeichenpult {
namespace {

// Qt 6's own options, as QGuiApplication, QApplication and the xcb platform
// take them from the command line.
constexpr std::array<std::string_view, 15> optionenMitWert = {"platform",
                                                              "platformpluginpath",
                                                              "platformtheme",
                                                              "plugin",
                                                              "qwindowgeometry",
                                                              "qwindowtitle",
                                                              "qwindowicon",
                                                              "session",
                                                              "display",
                                                              "name",
                                                              "geometry",
                                                              "title",
                                                              "icon",
                                                              "style",
                                                              "stylesheet"};
constexpr std::array<std::string_view, 6> schalter = {"reverse", "widgetcount", "nograb",
                                                      "dograb",  "sync",        "testability"};
constexpr std::array<std::string_view, 3> mitGleichheitszeichen = {"style=", "stylesheet=", "qmljsdebugger="};

std::vector<std::string> qtOptionen;

// Qt ends the process with abort() when it cannot start, after its messages
// have said why. While the application starts, they are held back here.
std::mutex startmeldungenSperre;
std::vector<QString> startmeldungen;

bool gesetzt(const char* variable) {
  const char* wert = std::getenv(variable);
  return wert && *wert;
}

// The first line says what to do: "kein Bildschirm" only when there is no
// display to try; otherwise it names the settings the start went by.
std::string rat() {
  const std::string ohneFenster =
      "oder mit ZEICHENPULT_OHNE_FENSTER=<bild.png> ohne Fenster laufen lassen und das Bild speichern";
  if (!gesetzt("DISPLAY") && !gesetzt("WAYLAND_DISPLAY"))
    return "kein Bildschirm fuer das Fenster: das Programm auf einem Bildschirm starten (DISPLAY), " + ohneFenster;
  std::string einstellungen;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (!gesetzt(variable)) continue;
    if (!einstellungen.empty()) einstellungen += ", ";
    einstellungen += std::string(variable) + "=" + std::getenv(variable);
  }
  return "das Fenster liess sich nicht oeffnen (" + einstellungen +
         "): den Bildschirm und Qt pruefen (Qts Grund steht in der naechsten Zeile), " + ohneFenster;
}

// Qt's messages in one line: each with its line breaks and runs of blanks
// made one blank, separated by "; ".
std::string inEinerZeile(const std::vector<QString>& meldungen) {
  std::string zeile;
  for (const QString& meldung : meldungen) {
    if (!zeile.empty()) zeile += "; ";
    zeile += meldung.simplified().toStdString();
  }
  return zeile;
}

void startmeldung(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
  std::lock_guard sperre(startmeldungenSperre);
  startmeldungen.push_back(qFormatLogMessage(art, ort, text));
  if (art != QtFatalMsg) return;
  const std::string zeilen = "zeichenpult: " + rat() + "\nzeichenpult: Qt: " + inEinerZeile(startmeldungen) + "\n";
  std::fputs(zeilen.c_str(), stderr);
  std::fflush(nullptr);  // what the program wrote before keeps its place; exit() would run into Qt's half-made state
  std::_Exit(1);
}

}  // namespace

std::size_t qtOptionLaenge(std::string_view argument) {
  if (argument.starts_with("--"))
    argument.remove_prefix(2);
  else if (argument.starts_with("-"))
    argument.remove_prefix(1);
  else
    return 0;
  for (std::string_view o : optionenMitWert)
    if (argument == o) return 2;
  for (std::string_view o : schalter)
    if (argument == o) return 1;
  for (std::string_view o : mitGleichheitszeichen)
    if (argument.starts_with(o)) return 1;
  return 0;
}

void SetzeQtOptionen(std::vector<std::string> optionen) { qtOptionen = std::move(optionen); }

std::unique_ptr<QApplication> anwendungStarten() {
  // Qt keeps argc and argv for the application's life and may take its
  // options out of them.
  static std::vector<std::string> texte;
  static std::vector<char*> argv;
  static int argc = 0;
  texte.assign({"zeichenpult"});
  texte.insert(texte.end(), qtOptionen.begin(), qtOptionen.end());
  argv.clear();
  for (std::string& t : texte) argv.push_back(t.data());
  argv.push_back(nullptr);
  argc = static_cast<int>(texte.size());

  const QtMessageHandler vorher = qInstallMessageHandler(startmeldung);
  auto anwendung = std::make_unique<QApplication>(argc, argv.data());
  qInstallMessageHandler(vorher);
  std::lock_guard sperre(startmeldungenSperre);
  for (const QString& text : startmeldungen) std::fprintf(stderr, "%s\n", qPrintable(text));
  startmeldungen.clear();
  return anwendung;
}

}  // namespace zeichenpult
