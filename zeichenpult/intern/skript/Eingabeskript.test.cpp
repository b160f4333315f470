/*
 * Checks the script reader by feeding it text through pruefen, and once a real file through lesen.
 * Two tables hold single lines: the good ones are compared with the step they should give, the bad
 * ones with the complete error text, so a change of wording in a message has to be made here too.
 * The plain tests after them cover what one line cannot show: line numbers, the order of errors,
 * the sum of the waits and unreadable files.
 */
#include "zeichenpult/intern/skript/Eingabeskript.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>

namespace zeichenpult {

// GoogleTest finds this by argument-dependent lookup when a comparison of steps fails, so it
// stands outside the unnamed namespace below.
void PrintTo(const Skriptschritt& s, std::ostream* aus) {
  *aus << "{art " << s.art << ", zeile " << s.zeile << ", " << s.X1 << " " << s.Y1 << " " << s.X2 << " " << s.Y2
       << ", schritte " << s.Schritte << ", ms " << s.Millisekunden << ", \"" << s.Text << "\"}";
}

namespace {

Skriptschritt schritt(Skriptschritt::Art art, std::int64_t x1 = 0, std::int64_t y1 = 0, std::int64_t x2 = 0,
                      std::int64_t y2 = 0, std::int64_t schritte = 0, std::int64_t ms = 0, std::string text = {}) {
  Skriptschritt s;
  s.art = art;
  // Fits because each line in the table of good lines is the first of its text.
  s.zeile = 1;
  s.X1 = x1, s.Y1 = y1, s.X2 = x2, s.Y2 = y2;
  s.Schritte = schritte;
  s.Millisekunden = ms;
  s.Text = std::move(text);
  return s;
}

Skriptschritt mitText(Skriptschritt::Art art, std::string text) {
  return schritt(art, 0, 0, 0, 0, 0, 0, std::move(text));
}

struct GuteZeile {
  const char* zeile;
  Skriptschritt schritt;
};

class GuteZeilen : public testing::TestWithParam<GuteZeile> {};

TEST_P(GuteZeilen, ReadAsOneStep) {
  const Eingabeskript skript = Eingabeskript::pruefen(GetParam().zeile, "s.txt");
  // The streamed part is evaluated only when the assertion fails, and then there is an error to
  // index.
  ASSERT_TRUE(skript.Gut()) << skript.Fehler()[0];
  ASSERT_EQ(skript.Schritte().size(), 1u);
  EXPECT_EQ(skript.Schritte()[0], GetParam().schritt);
}

using A = Skriptschritt;
// Besides one form of each command, the rows cover tabs and repeated blanks, a trailing comment,
// negative numbers, a key name that is punctuation, and blanks inside a text. For "rad" the first
// number goes to Schritte and the other two to X1 and Y1.
INSTANTIATE_TEST_SUITE_P(
    Skript, GuteZeilen,
    testing::Values(GuteZeile{"tippen 10 20", schritt(A::Tippen, 10, 20)},
                    GuteZeile{"  tippen\t-3   4  # links neben dem Bild", schritt(A::Tippen, -3, 4)},
                    GuteZeile{"ziehen 1 2 3 4", schritt(A::Ziehen, 1, 2, 3, 4, 10)},  // ten moves by default
                    GuteZeile{"ziehen 1 2 3 4 1", schritt(A::Ziehen, 1, 2, 3, 4, 1)},
                    GuteZeile{"taste Escape\r", mitText(A::Taste, "Escape")},  // a Windows line end
                    GuteZeile{"taste ,", mitText(A::Taste, ",")}, GuteZeile{"halten F12", mitText(A::Halten, "F12")},
                    GuteZeile{"loslassen LeftShift", mitText(A::Loslassen, "LeftShift")},
                    GuteZeile{"rad -2 5 6", schritt(A::Rad, 5, 6, 0, 0, -2)},
                    GuteZeile{"zoom 1,5", mitText(A::Zoom, "1,5")},  // the field's rules judge the text
                    GuteZeile{"zoom  2 5 ", mitText(A::Zoom, "2 5")}, GuteZeile{"zoom", mitText(A::Zoom, "")},
                    GuteZeile{"warten 0", schritt(A::Warten)},
                    GuteZeile{"warten 60000", schritt(A::Warten, 0, 0, 0, 0, 0, 60000)},
                    // The clock's whole range in one wait.
                    GuteZeile{"warten 9223372036854", schritt(A::Warten, 0, 0, 0, 0, 0, 9223372036854)},
                    GuteZeile{"speichern Bild 1.PNG", mitText(A::Speichern, "Bild 1.PNG")},
                    GuteZeile{"\xEF\xBB\xBFspeichern a.pbm", mitText(A::Speichern, "a.pbm")}));  // UTF-8 mark

struct SchlechteZeile {
  const char* zeile;
  const char* fehler;
};

class SchlechteZeilen : public testing::TestWithParam<SchlechteZeile> {};

TEST_P(SchlechteZeilen, NameFileLineAndReason) {
  const Eingabeskript skript = Eingabeskript::pruefen(std::string("warten 5\n\n") + GetParam().zeile, "s.txt");
  // Exactly one error also shows that a line gives a single reason and that the good line before
  // it gives none.
  ASSERT_EQ(skript.Fehler().size(), 1u);
  EXPECT_EQ(skript.Fehler()[0], std::string("s.txt:3: ") + GetParam().fehler);
}

// The limit is spelled out instead of taken from Scheinuhr, so a changed range shows up here.
constexpr const char* jenseitsDerUhr =
    "die Wartezeiten ergeben zusammen mehr als 9223372036854 ms, die Reichweite der Uhr";

// A wrong word count is reported before any number or name is looked at, as in "taste Left Right".
// Of the number rows, "1.5" and "2x" begin with a valid number and fail on what follows, while
// "+1" fails at its first character.
INSTANTIATE_TEST_SUITE_P(
    Skript, SchlechteZeilen,
    testing::Values(
        SchlechteZeile{"klicken 1 2", "unbekannter Befehl \"klicken\""},
        SchlechteZeile{"Tippen 1 2", "unbekannter Befehl \"Tippen\""},
        SchlechteZeile{"tippen 1", "tippen braucht die Form \"tippen X Y\""},
        SchlechteZeile{"tippen 1 2 3", "tippen braucht die Form \"tippen X Y\""},
        SchlechteZeile{"tippen 1.5 2", "\"1.5\" ist keine ganze Zahl"},
        SchlechteZeile{"tippen +1 2", "\"+1\" ist keine ganze Zahl"},
        SchlechteZeile{"tippen 1 2x", "\"2x\" ist keine ganze Zahl"},
        SchlechteZeile{"tippen 2147483648 0", "\"2147483648\" liegt ausserhalb des 32-Bit-Bereichs"},
        SchlechteZeile{"ziehen 1 2 3", "ziehen braucht die Form \"ziehen X1 Y1 X2 Y2 [N]\""},
        SchlechteZeile{"ziehen 1 2 3 4 5 6", "ziehen braucht die Form \"ziehen X1 Y1 X2 Y2 [N]\""},
        SchlechteZeile{"ziehen 1 2 3 4 0", "ziehen braucht mindestens einen Schritt (N >= 1)"},
        SchlechteZeile{"ziehen 1 2 3 4 -1", "ziehen braucht mindestens einen Schritt (N >= 1)"},
        SchlechteZeile{"taste", "taste braucht die Form \"taste NAME\""},
        SchlechteZeile{"taste Left Right", "taste braucht die Form \"taste NAME\""},
        SchlechteZeile{"taste a",
                       "unbekannter Tastenname \"a\"; gemeint ist vielleicht \"A\""},  // the names are capitals
        SchlechteZeile{"taste F13", "unbekannter Tastenname \"F13\"; gemeint ist vielleicht \"F1\""},
        SchlechteZeile{"taste Ä", "unbekannter Tastenname \"Ä\"; gemeint ist vielleicht \"A\""},
        SchlechteZeile{"halten Shift", "unbekannter Tastenname \"Shift\"; gemeint ist vielleicht \"LeftShift\""},
        SchlechteZeile{"loslassen", "loslassen braucht die Form \"loslassen NAME\""},
        SchlechteZeile{"rad 1 2", "rad braucht die Form \"rad N X Y\""},
        SchlechteZeile{"rad eins 2 3", "\"eins\" ist keine ganze Zahl"},
        SchlechteZeile{"warten", "warten braucht die Form \"warten MS\""},
        SchlechteZeile{"warten -1", "warten braucht eine Dauer >= 0"},
        SchlechteZeile{"warten 1s", "\"1s\" ist keine ganze Zahl"},
        SchlechteZeile{"warten 9223372036850", jenseitsDerUhr},  // 5 ms more than the clock's range
        SchlechteZeile{"speichern", "speichern braucht die Form \"speichern DATEI\""},
        SchlechteZeile{"speichern  # nur ein Kommentar", "speichern braucht die Form \"speichern DATEI\""},
        SchlechteZeile{"speichern bild.jpg", "\"bild.jpg\": nur .png und .pbm werden geschrieben"}));

TEST(Eingabeskript, SkipsCommentsAndBlankLinesAndNumbersTheRest) {
  const Eingabeskript skript = Eingabeskript::pruefen("# Kopf\n\n  \t\ntaste A\r\n\r\nwarten 10 # kurz\ntaste B", "s");
  ASSERT_TRUE(skript.Gut());
  ASSERT_EQ(skript.Schritte().size(), 3u);
  EXPECT_EQ(skript.Schritte()[0].zeile, 4);
  EXPECT_EQ(skript.Schritte()[1].zeile, 6);
  EXPECT_EQ(skript.Schritte()[2].zeile, 7);  // the last line needs no line end
  EXPECT_TRUE(Eingabeskript::pruefen("", "s").Schritte().empty());
}

TEST(Eingabeskript, NamesEveryBadLineInOrder) {
  const Eingabeskript skript = Eingabeskript::pruefen("taste X\ntaste x\nwarten 1\nwarten y\n", "s");
  EXPECT_FALSE(skript.Gut());
  EXPECT_EQ(skript.Fehler(),
            (std::vector<std::string>{"s:2: unbekannter Tastenname \"x\"; gemeint ist vielleicht \"X\"",
                                      "s:4: \"y\" ist keine ganze Zahl"}));
}

// A wait beyond the clock's range is refused and does not count: the waits
// after it are judged by the good ones.
TEST(Eingabeskript, WaitsAddUpWithinTheClocksRange) {
  const Eingabeskript skript =
      Eingabeskript::pruefen("warten 1\nwarten 9223372036854\nwarten 9223372036853\nwarten 1\n", "s");
  EXPECT_EQ(skript.Fehler(),
            (std::vector<std::string>{std::string("s:2: ") + jenseitsDerUhr, std::string("s:4: ") + jenseitsDerUhr}));
}

TEST(Eingabeskript, ReadsAFileAndNamesOneItCannot) {
  const auto ordner = std::filesystem::temp_directory_path();
  // The random number keeps test runs that share the temporary directory out of each other's file.
  const std::string datei =
      (ordner / ("zeichenpult_skript_test_" + std::to_string(std::random_device{}()) + ".txt")).string();
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // before lesen opens it.
  std::ofstream(datei, std::ios::binary) << "tippen 1 2\nzoom 2";
  const Eingabeskript gelesen = Eingabeskript::lesen(datei);
  // Removed before the assertions, so a failed one leaves no file behind; the loop below also
  // needs it gone.
  std::filesystem::remove(datei);
  ASSERT_TRUE(gelesen.Gut());
  EXPECT_EQ(gelesen.Schritte().size(), 2u);
  EXPECT_EQ(gelesen.Datei(), datei);

  // Two ways to fail: the removed file cannot be opened, and a directory fails either on opening
  // or on the first read, depending on the platform.
  for (const std::string& unlesbar : {datei, ordner.string()}) {
    const Eingabeskript fehlt = Eingabeskript::lesen(unlesbar);
    ASSERT_EQ(fehlt.Fehler().size(), 1u) << unlesbar;
    // rfind from position 0 tests for a prefix; the system's own reason after it varies and is not
    // compared.
    EXPECT_EQ(fehlt.Fehler()[0].rfind(unlesbar + ": das Skript laesst sich nicht lesen", 0), 0u) << fehlt.Fehler()[0];
  }
}

}  // namespace
}  // namespace zeichenpult
