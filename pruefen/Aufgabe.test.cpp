/*
 * Checks Aufgabe::Lesen against real files in a temporary folder. Each Fall lists the files to
 * write and either the scenarios expected or a part of the fault text; one parameterised test runs
 * them all, with beschrieben turning a scenario into a short string to compare. A second test
 * looks at what the table leaves out: the values of the settings and the pixels of the mask.
 */
#include "pruefen/Aufgabe.h"

#include "pruefen/Testordner.testhilfe.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace pruefen {
namespace {

// A PBM of the board's size, black in its first row when maskiert.
std::string pbm(int breite, int hoehe, bool maskiert) {
  // Plain PBM: "P1", width and height, then a 1 for each black pixel and a 0 for each white one.
  std::string text = "P1\n" + std::to_string(breite) + " " + std::to_string(hoehe) + "\n";
  for (int y = 0; y < hoehe; ++y) {
    for (int x = 0; x < breite; ++x) text += (maskiert && y == 0) ? "1 " : "0 ";
    text += "\n";
  }
  return text;
}

// An empty Fehler marks a good folder; otherwise Szenarien is not looked at.
struct Fall {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* Name;
  // A key may name a subfolder, as "muster/main.cpp" does.
  std::map<std::string, std::string> Dateien;
  // When the folder is good: each scenario as "name:skript,eingabe,ausgabe:bild bild"
  std::vector<std::string> Szenarien;
  std::string Fehler;  // else a part of the reason
};

// Absent files leave their place empty and each picture is followed by a blank: the scenario
// without any files reads "lauf:,,:", one with two pictures "k:k.skript,,:mitte.png ende.pbm ".
std::string beschrieben(const Szenario& s) {
  std::string text = s.Name + ":" + s.Skript.filename().string() + "," + s.Eingabe.filename().string() + "," +
                     s.Ausgabe.filename().string() + ":";
  for (const std::string& b : s.Bilder) text += b + " ";
  return text;
}

class AufgabeLesen : public ::testing::TestWithParam<Fall> {};

TEST_P(AufgabeLesen, Ordnerregeln) {
  const Fall& fall = GetParam();
  Testordner ordner;
  for (const auto& [name, inhalt] : fall.Dateien) ordner.Datei(name, inhalt);
  std::string fehler;
  const std::optional<Aufgabe> aufgabe = Aufgabe::Lesen(ordner.Pfad, fehler);
  if (!fall.Fehler.empty()) {
    EXPECT_FALSE(aufgabe);
    // Compares a part only, so a case need not repeat the whole message and further faults may
    // stand beside it.
    EXPECT_NE(fehler.find(fall.Fehler), std::string::npos) << fehler;
    return;
  }
  // Must stop the test here, since the lines below dereference aufgabe; the message shows the
  // faults.
  ASSERT_TRUE(aufgabe) << fehler;
  std::vector<std::string> szenarien;
  for (const Szenario& s : aufgabe->Szenarien) szenarien.push_back(beschrieben(s));
  EXPECT_EQ(szenarien, fall.Szenarien);
}

// Any text would do: Lesen looks only for the presence of the model and never opens it.
const std::string muster = "int main() {}\n";

// The second case writes b before a and expects a first, ignores notizen.txt, and gets a scenario
// from c.ausgabe alone. In zwei_masken the "x" in maske.png draws no reading fault, because with
// two masks neither is read.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AufgabeLesen,
    ::testing::Values(
        Fall{"nur_muster", {{"muster.cpp", muster}}, {"lauf:,,:"}, ""},
        Fall{"muster_als_ordner",
             {{"muster/main.cpp", muster},
              {"muster/figur.h", ""},
              {"b.skript", "taste Up\n"},
              {"b.eingabe", "1\n"},
              {"a.skript", ""},
              {"c.ausgabe", "x\n"},
              {"notizen.txt", "nicht beachtet"}},
             {"a:a.skript,,:", "b:b.skript,b.eingabe,:", "c:,,c.ausgabe:"},
             ""},
        Fall{"gespeicherte_bilder",
             {{"muster.cpp", muster},
              {"k.skript",
               "taste Up\nspeichern mitte.png # nach der Taste\n  speichern\tende.pbm\nspeichernx a.png\n"}},
             {"k:k.skript,,:mitte.png ende.pbm "},
             ""},
        Fall{"ohne_muster", {{"a.skript", ""}}, {}, "keine Musterlösung"},
        Fall{"zwei_muster", {{"muster.cpp", muster}, {"muster/main.cpp", muster}}, {}, "beide da"},
        Fall{"bild_in_anderem_ordner",
             {{"muster.cpp", muster}, {"k.skript", "speichern ../lehrer.png\n"}},
             {},
             "k.skript:1: speichern braucht einen Dateinamen ohne Ordner"},
        Fall{"bild_absolut", {{"muster.cpp", muster}, {"k.skript", "\nspeichern /tmp/x.png\n"}}, {}, "k.skript:2:"},
        Fall{"bild_zweimal",
             {{"muster.cpp", muster}, {"k.skript", "speichern a.png\nspeichern a.png\n"}},
             {},
             "a.png wird zweimal gespeichert"},
        Fall{"bild_mit_dem_namen_des_letzten",
             {{"muster.cpp", muster}, {"k.skript", std::string("speichern ") + Aufgabe::Schlussbild + "\n"}},
             {},
             "der Name des letzten Bildes"},
        Fall{"maske", {{"muster.cpp", muster}, {"maske.pbm", pbm(400, 500, true)}}, {"lauf:,,:"}, ""},
        Fall{"maske_falsch_gross",
             {{"muster.cpp", muster}, {"maske.pbm", pbm(40, 50, true)}},
             {},
             "maske.pbm: 40 x 50 Pixel, das Brett hat 400 x 500"},
        Fall{"maske_unlesbar", {{"muster.cpp", muster}, {"maske.png", "kein Bild"}}, {}, "maske.png: "},
        Fall{"zwei_masken",
             {{"muster.cpp", muster}, {"maske.pbm", pbm(400, 500, false)}, {"maske.png", "x"}},
             {},
             "eine Maske, bitte"},
        Fall{"einstellungen_falsch",
             {{"muster.cpp", muster}, {"einstellungen.txt", "# Grenzen\nzeitlimit = -1\nfarbe = rot\n"}},
             {},
             "einstellungen.txt, zeile 2: kein gültiger Wert für zeitlimit: -1\neinstellungen.txt, zeile 3: "
             "unbekannte Einstellung farbe"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Aufgabe, EinstellungenUndMaske) {
  Testordner ordner;
  ordner.Datei("muster.cpp", muster);
  ordner.Datei("maske.pbm", pbm(400, 500, true));
  // Three spellings at once: blanks around '=', a comment after the value, and no blanks at all.
  ordner.Datei("einstellungen.txt", "zeitlimit = 2.5\nspeicher = 2 GiB  # für große Bilder\nprozesse=8\n");
  std::string fehler;
  const std::optional<Aufgabe> aufgabe = Aufgabe::Lesen(ordner.Pfad, fehler);
  ASSERT_TRUE(aufgabe) << fehler;
  EXPECT_EQ(aufgabe->Grenzwerte.Zeitlimit, 2.5);
  // 2 GiB is 2147483648, one more than a 32-bit int holds, hence the LL.
  EXPECT_EQ(aufgabe->Grenzwerte.Speicher, 2LL << 30);
  EXPECT_EQ(aufgabe->Grenzwerte.Prozesse, 8);
  EXPECT_EQ(aufgabe->Grenzwerte.Dateigroesse, 64LL << 20);  // the default stays
  ASSERT_TRUE(aufgabe->Maske);
  // The two pixels also catch swapped coordinates: (399, 0) ends the black first row, while (0,
  // 399) is white; (0, 1) is white, while (1, 0) is black.
  EXPECT_TRUE(aufgabe->Maske->IstSchwarz(399, 0));
  EXPECT_FALSE(aufgabe->Maske->IstSchwarz(0, 1));
}

}  // namespace
}  // namespace pruefen
