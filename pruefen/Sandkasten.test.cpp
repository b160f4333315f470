/*
 * Runs a probe program through a real Sandkasten and checks how its end is reported: exit status,
 * redirected input and output, the time limit and a program that does not exist. The fixture
 * builds a complete job, and a test then changes only the fields it is about.
 */
#include "pruefen/Sandkasten.h"

#include "pruefen/Testordner.testhilfe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>

namespace pruefen {
namespace {

namespace fs = std::filesystem;

// A file's text; without the CRs that the probe's text mode writes on Windows.
std::string inhalt(const fs::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(ein), {});
  std::erase(text, '\r');
  return text;
}

// The probe program in the sandbox, with a folder of its own.
class SandkastenTest : public ::testing::Test {
protected:
  Sandkastenauftrag auftrag(std::vector<std::string> argumente) {
    Sandkastenauftrag a;
    a.Befehl = {SANDKASTENPROBE};
    a.Befehl.insert(a.Befehl.end(), argumente.begin(), argumente.end());
    a.Umgebung = Sandkasten::Grundumgebung(arbeit);
    a.Verzeichnis = arbeit;
    a.Schreibbar = {arbeit};
    a.Lesbar = {SANDKASTENPROBE};
    // Both output files lie beside arbeit, not in it, so they are outside the one folder the probe
    // may write by path.
    a.Ausgabe = ordner.Pfad / "aus.txt";
    a.Fehlerausgabe = ordner.Pfad / "fehler.txt";
    a.Sekunden = 20;
    return a;
  }
  void SetUp() override { fs::create_directories(arbeit); }

  // The order of these members matters: arbeit is built from ordner.Pfad, and sandkasten takes a
  // reference to meldungen.
  Testordner ordner;
  fs::path arbeit = ordner.Pfad / "arbeit";
  std::ostringstream meldungen;
  Sandkasten sandkasten{meldungen};
};

TEST_F(SandkastenTest, StatusEingabeUndAusgabe) {
  Laufende ende = sandkasten.Ausfuehren(auftrag({"status", "3"}));
  EXPECT_EQ(ende.Art, Laufende::Art::Beendet) << ende.Fehler;
  EXPECT_EQ(ende.Status, 3);

  ordner.Datei("ein.txt", "Größe 5\nzwei\n");
  Sandkastenauftrag echo = auftrag({"echo"});
  echo.Eingabe = ordner.Pfad / "ein.txt";
  ende = sandkasten.Ausfuehren(echo);
  EXPECT_EQ(ende.Art, Laufende::Art::Beendet) << ende.Fehler;
  EXPECT_EQ(ende.Status, 0);
  EXPECT_EQ(inhalt(echo.Ausgabe), "Größe 5\nzwei\n");
  EXPECT_EQ(inhalt(echo.Fehlerausgabe), "fertig\n");
}

TEST_F(SandkastenTest, ZeitlimitBeendetDenLauf) {
  Sandkastenauftrag schlafen = auftrag({"schlafen"});
  schlafen.Sekunden = 0.3;
  const auto anfang = std::chrono::steady_clock::now();
  const Laufende ende = sandkasten.Ausfuehren(schlafen);
  EXPECT_EQ(ende.Art, Laufende::Art::Zeitlimit);
  // Ending and reaping the probe must fit in 5 seconds too, far below the fixture's limit of 20.
  EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(5));
}

TEST_F(SandkastenTest, EinFehlendesProgrammStartetNicht) {
  Sandkastenauftrag fehlt = auftrag({});
  fehlt.Befehl = {(ordner.Pfad / "gibtsnicht").string()};
  const Laufende ende = sandkasten.Ausfuehren(fehlt);
  // Only success is ruled out, because the failure's form varies: a failed execve gives status 127
  // and so Startfehler, while a wrapper in between may end with a status of its own.
  EXPECT_FALSE(ende.Art == Laufende::Art::Beendet && ende.Status == 0);
}

}  // namespace
}  // namespace pruefen
