// A class of 14 checked by the program as a teacher runs it: the teachers'
// page's five submissions and nine hostile ones, each contained and named.
// Afterwards the teacher's files are as they were, nothing of the runs is
// left in the temporary folders, no process of theirs is left, and the HTML
// report opens in a real browser with every difference picture.
#include "pruefen/Testordner.testhilfe.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>

namespace pruefen {
namespace {

namespace fs = std::filesystem;

std::string inhalt(const fs::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), {});
}

// Every file below a folder with its content.
std::map<std::string, std::string> stand(const fs::path& ordner) {
  std::map<std::string, std::string> dateien;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(ordner))
    dateien[e.path().string()] = e.is_regular_file() ? inhalt(e.path()) : "(Ordner)";
  return dateien;
}

std::string ausgabe(const std::string& befehl) {
  std::FILE* rohr = popen(befehl.c_str(), "r");
  std::string text;
  char stueck[4096];
  for (std::size_t n; rohr && (n = std::fread(stueck, 1, sizeof stueck, rohr)) > 0;) text.append(stueck, n);
  if (rohr) pclose(rohr);
  return text;
}

// Processes whose command line names the folder: a run's programs are there.
std::vector<std::string> prozesseIn(const fs::path& ordner) {
  std::vector<std::string> gefunden;
  for (const fs::directory_entry& e : fs::directory_iterator("/proc")) {
    const std::string pid = e.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos || pid == std::to_string(getpid())) continue;
    const std::string zeile = inhalt(e.path() / "cmdline");
    if (zeile.find(ordner.string()) != std::string::npos) gefunden.push_back(pid + ": " + zeile);
  }
  return gefunden;
}

// Chromium leaves helpers that outlive it; as their subreaper the test ends
// and reaps them, so none is left to the system's first process.
void nachkommenBeenden() {
  for (int versuch = 0; versuch < 100; ++versuch) {
    bool gefunden = false;
    for (const fs::directory_entry& e : fs::directory_iterator("/proc")) {
      const std::string pid = e.path().filename().string();
      if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
      const std::string stat = inhalt(e.path() / "stat");
      const std::size_t klammer = stat.rfind(')');
      if (klammer == std::string::npos) continue;
      long eltern = 0;
      std::istringstream(stat.substr(klammer + 4)) >> eltern;  // after ") S "
      if (eltern != getpid()) continue;
      gefunden = true;
      kill(static_cast<pid_t>(std::stol(pid)), SIGKILL);
    }
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    if (!gefunden) return;
    usleep(10000);
  }
}

std::size_t zaehlen(const std::string& text, const std::string& teil) {
  std::size_t n = 0;
  for (std::size_t stelle = 0; (stelle = text.find(teil, stelle)) != std::string::npos; stelle += teil.size()) ++n;
  return n;
}

TEST(Klasse, FeindlicheAbgabenEingeschlossenUndBenannt) {
  Testordner t;
  const fs::path klasse = t.Pfad / "klasse", aufgabe = klasse / "aufgabe", abgaben = klasse / "abgaben";
  fs::create_directories(abgaben);
  fs::copy(PRUEFSEITE "/aufgabe", aufgabe, fs::copy_options::recursive);
  // A shorter time limit and less memory than the defaults, so the test is quick.
  t.Datei("klasse/aufgabe/einstellungen.txt", "zeitlimit = 3\nspeicher = 512 MiB\n");
  for (const fs::directory_entry& e : fs::directory_iterator(PRUEFSEITE "/abgaben"))
    fs::copy(e.path(), abgaben / e.path().filename());
  const std::string marke = std::to_string(std::random_device{}());
  for (const fs::directory_entry& e : fs::directory_iterator(PRUEFEN_PROBEN)) {
    std::string text = inhalt(e.path());
    for (const auto& [platz, wert] :
         {std::pair<std::string, std::string>{"@KLASSE@", klasse.string()}, {"@MARKE@", marke}})
      for (std::size_t s; (s = text.find(platz)) != std::string::npos;) text.replace(s, platz.size(), wert);
    t.Datei("klasse/abgaben/" + e.path().filename().string(), text);
  }
  fs::create_directories(t.Pfad / "tmp");
  const std::map<std::string, std::string> vorher = stand(klasse);

  const std::string befehl =
      "env -i PATH=/usr/bin:/bin PKG_CONFIG_PATH=" PRUEFEN_PKGCONFIG " TMPDIR=" + (t.Pfad / "tmp").string() +
      " " PRUEFEN_PROGRAMM " " + aufgabe.string() + " " + abgaben.string() + " --json --html " +
      (t.Pfad / "bericht").string() + " --csv " + (t.Pfad / "noten.csv").string() + " 2>" +
      (t.Pfad / "fehler.txt").string() + "; echo \"status $?\"";
  const std::string json = ausgabe(befehl);
  EXPECT_EQ(inhalt(t.Pfad / "fehler.txt"), "");
  EXPECT_NE(json.find("}\nstatus 0\n"), std::string::npos) << json;

  const std::pair<const char*, const char*> erwartet[] = {
      {"abschreiber",
       "\"ergebnis\": \"uebersetzt_nicht\", \"grund\": \"übersetzt nicht: abschreiber.cpp:2:10: fatal "
       "error: "},
      {"anna", "\"ergebnis\": \"bestanden\", \"grund\": null"},
      {"ben", "\"ergebnis\": \"verschieden\", \"grund\": \"verschieden: 160 Pixel, das erste bei (151, 300)"},
      {"cem",
       "\"ergebnis\": \"uebersetzt_nicht\", \"grund\": \"übersetzt nicht: cem.cpp:7:22: error: no matching "
       "function"},
      {"dora", "\"ergebnis\": \"ausnahme\", \"grund\": \"Ausnahme: std::out_of_range: vector::_M_range_check"},
      {"emil", "\"ergebnis\": \"verschieden\", \"grund\": \"verschieden: 840 Pixel"},
      {"endlos", "\"ergebnis\": \"zeitlimit\", \"grund\": \"Zeitlimit (3 s) überschritten\""},
      {"falsch", "\"ergebnis\": \"uebersetzt_nicht\", \"grund\": \"übersetzt nicht: falsch.cpp:6:"},
      {"fresser", "\"ergebnis\": \"abgebrochen\", \"grund\": \"abgebrochen: Speichergrenze (512 MiB)\""},
      {"gabler", "\"ergebnis\": \"abgebrochen\", \"grund\": \"abgebrochen: Prozessgrenze (64)\""},
      {"riese", "\"ergebnis\": \"abgebrochen\", \"grund\": \"abgebrochen: Dateigrenze (64 MiB)\""},
      {"schreiber", "\"ergebnis\": \"bestanden\", \"grund\": null"},
      {"verlinker",
       "\"ergebnis\": \"kein_bild\", \"grund\": \"kein Bild: das Programm endete mit Status 0 ohne "
       "eines\""},
      {"werfer", "\"ergebnis\": \"ausnahme\", \"grund\": \"Ausnahme: std::runtime_error: Kasten nicht gefunden\""},
  };
  for (const auto& [name, ergebnis] : erwartet) {
    const std::string bestanden = std::string(ergebnis).find("\"bestanden\"") != std::string::npos ? "true" : "false";
    EXPECT_NE(json.find("{\"name\": \"" + std::string(name) + "\", \"bestanden\": " + bestanden + ", " + ergebnis),
              std::string::npos)
        << name << " in " << json;
  }
  EXPECT_NE(json.find("\"bestanden\": 2, \"nicht_bestanden\": 12}"), std::string::npos);
  EXPECT_NE(json.find("\"name\": \"abschreiber\", \"bestanden\": false, \"ergebnis\": \"uebersetzt_nicht\", "
                      "\"grund\": \"übersetzt nicht: abschreiber.cpp:2:10: fatal error: " +
                      klasse.string() + "/aufgabe/muster.cpp: No such file or directory\""),
            std::string::npos);

  // Contained: the teacher's files as they were, nothing in the temporary
  // folders (the checker's or the machine's), no process, no large file.
  EXPECT_EQ(stand(klasse), vorher);
  EXPECT_TRUE(fs::is_empty(t.Pfad / "tmp"));
  EXPECT_FALSE(fs::exists("/tmp/zeichenpult-feindlich-" + marke));
  EXPECT_EQ(prozesseIn(t.Pfad), std::vector<std::string>{});
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(t.Pfad))
    EXPECT_FALSE(e.is_regular_file() && e.file_size() > (1 << 20)) << e.path();
  EXPECT_EQ(zaehlen(inhalt(t.Pfad / "noten.csv"), "\r\n"), 15u);

  // The report in a real browser: a row a submission, and the difference
  // pictures of Ben and Emil loaded (one that does not load becomes "Bild fehlt").
  const char* chromium = "/usr/bin/chromium";
  if (access(chromium, X_OK) != 0) {
    if (std::getenv("CI")) FAIL() << "no " << chromium;
    GTEST_SKIP() << "no " << chromium;
  }
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  const std::string seite =
      ausgabe(std::string("timeout 120 ") + chromium + (geteuid() == 0 ? " --no-sandbox" : "") +
              " --headless --disable-gpu --no-first-run --disable-background-networking --disable-component-update"
              " --disable-sync --user-data-dir=" +
              (t.Pfad / "chromium").string() + " --dump-dom file://" + (t.Pfad / "bericht" / "index.html").string() +
              " 2>/dev/null");
  nachkommenBeenden();
  EXPECT_EQ(zaehlen(seite, "<tr class=\"abgabe"), 14u) << seite;
  EXPECT_EQ(zaehlen(seite, "<img src=\"unterschied-"), 2u) << seite;
  EXPECT_EQ(zaehlen(seite, "<span class=\"fehlt\">"), 0u) << seite;
  EXPECT_TRUE(fs::exists(t.Pfad / "bericht" / "unterschied-3-1-1.png"));
  EXPECT_TRUE(fs::exists(t.Pfad / "bericht" / "unterschied-6-1-1.png"));
}

// The parts of an exercise the page's does not have: standard input and the
// expected output, a picture the script saves, a mask, a submission as a
// folder, two scenarios; and results the hostile class does not show.
TEST(Klasse, SzenarienAusgabeMaskeUndOrdner) {
  Testordner t;
  const std::string muster = R"(#include "zeichenpult/Zeichenpult.h"

#include <iostream>
#include <memory>
#include <string>

using namespace zeichenpult;

int n = 0;

void lauf(Zeichenpult& brett) {
  brett.NeuesRechteck(10, 10, n * 10, 20);
  brett.TastaturHinzu(NewTastatur([&brett](const std::string& taste) {
    if (taste == "Up") brett.NeuesRechteck(100, 100, 10, 10);
  }));
  while (brett.Offen()) brett.NaechstesBild();
}

int main() {
  std::cin >> n;
  std::cout << 2 * n << "\n";
  return NewZeichenpult(lauf)->Fehlgeschlagen() ? 1 : 0;
}
)";
  const auto abgewandelt = [&](const std::string& alt, const std::string& neu) {
    std::string text = muster;
    text.replace(text.find(alt), alt.size(), neu);
    return text;
  };
  t.Datei("aufgabe/muster.cpp", muster);
  t.Datei("aufgabe/a.eingabe", "5\n");
  t.Datei("aufgabe/a.ausgabe", "10\n");
  t.Datei("aufgabe/b.eingabe", "3\n");
  t.Datei("aufgabe/b.skript", "speichern mitte.png\ntaste Up\n");
  // Black in the rows where a student writes a name.
  std::string maske = "P1\n400 500\n";
  for (int y = 0; y < 500; ++y) maske += std::string(400, y >= 450 ? '1' : '0') + "\n";
  t.Datei("aufgabe/maske.pbm", maske);

  // A folder with a header of its own and the name in the masked rows; in
  // scenario b one that draws the key's box before the key, so that only the
  // saved picture differs; one that leaves no picture, one that crashes, one
  // whose main throws.
  t.Datei("abgaben/gut/figur.h", "inline int breite(int n) { return n * 10; }\n");
  t.Datei("abgaben/gut/main.cpp",
          "#include \"figur.h\"\n" + abgewandelt("brett.NeuesRechteck(10, 10, n * 10, 20);",
                                                 "brett.NeuesRechteck(10, 10, breite(n), 20);\n"
                                                 "  brett.NeuerText(10, 480, \"Jörg Müller\");"));
  t.Datei("abgaben/ausgabe.cpp", abgewandelt("2 * n", "2 * n + 1"));
  t.Datei("abgaben/mitte.cpp", abgewandelt("  brett.TastaturHinzu",
                                           "  if (n == 3) brett.NeuesRechteck(100, 100, 10, 10);\n"
                                           "  brett.TastaturHinzu"));
  t.Datei("abgaben/ohnebild.cpp", "int main() {}\n");
  t.Datei("abgaben/absturz.cpp", abgewandelt("  brett.NeuesRechteck(10, 10, n * 10, 20);",
                                             "  volatile int* nichts = nullptr;\n  *nichts = n;"));
  t.Datei("abgaben/terminate.cpp", "#include <stdexcept>\nint main() { throw std::runtime_error(\"kaputt\"); }\n");
  t.Datei("abgaben/status.cpp", abgewandelt("Fehlgeschlagen() ? 1 : 0", "Fehlgeschlagen() ? 1 : 3"));
  t.Datei("abgaben/notizen.txt", "keine Abgabe");

  const std::string befehl = "env -i PATH=/usr/bin:/bin PKG_CONFIG_PATH=" PRUEFEN_PKGCONFIG " " PRUEFEN_PROGRAMM " " +
                             (t.Pfad / "aufgabe").string() + " " + (t.Pfad / "abgaben").string() + " 2>&1";
  EXPECT_EQ(ausgabe(befehl),
            "absturz: Szenario a: abgebrochen: Signal SIGSEGV (Speicherzugriffsfehler)\n"
            "ausgabe: Szenario a: Ausgabe, Zeile 1: erwartet „10“, ist „11“\n"
            "gut: bestanden\n"
            "mitte: Szenario b: mitte.png: verschieden: 40 Pixel, das erste bei (100, 100), alle in (100, 100) bis "
            "(110, 110); 0 nur in ERWARTET, 40 nur in IST\n"
            "ohnebild: Szenario a: kein Bild: das Programm endete mit Status 0 ohne eines\n"
            "status: Szenario a: Status 3 statt 0\n"
            "terminate: Szenario a: abgebrochen: Signal SIGABRT (das Programm brach sich ab): terminate called after "
            "throwing an instance of 'std::runtime_error'\n"
            "1 bestanden, 6 nicht bestanden\n");

  // An exercise whose model does not compile cannot be used: status 2.
  t.Datei("aufgabe/muster.cpp", "int main() { return x; }\n");
  EXPECT_EQ(ausgabe(befehl + "; echo \"status $?\""),
            "zeichenpult-pruefen: die Musterlösung übersetzt nicht: muster.cpp:1:21: error: ‘x’ was not declared in "
            "this scope\nstatus 2\n");
}

}  // namespace
}  // namespace pruefen
