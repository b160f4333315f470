/*
 * Runs the comparison program in-process, with argument lists and string streams in place of a
 * console, and checks exit status, report, fault text and the files left behind. A fixture first
 * fills a folder with small pictures; a helper then turns bare names into paths in that folder,
 * calls the program and hands back its status and both outputs. Plain cases check equal and
 * differing pictures and the difference picture, while two parameterised suites feed tables of
 * faulty calls through one shared body. The FIFO case runs the program on a second thread so that
 * a hang can be noticed.
 */
#include "vergleich/Vergleichsprogramm.h"

#include "zeichenpult/system/Bildleser.h"
#include "vergleich/Schwarzweissbild.testhilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <ostream>
#include <sstream>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vergleich {
namespace {

namespace fs = std::filesystem;

// The folder every case reads from: the same picture as PNG and PBM, a
// changed one, one of another size, a truncated PNG and a text file.
class VergleichsprogrammTest : public ::testing::Test {
protected:
  // The expected numbers further down follow from these rows. soll is black at (0, 0) and (2, 2),
  // anders at (3, 1), (4, 1) and (2, 2). They share (2, 2), so three pixels differ: one black in
  // soll alone, two in anders alone, within the box (0, 0) to (4, 1). Changing a row here means
  // recalculating those reports.
  void SetUp() override {
    const zeichenpult::Bilddatei soll = AlsBilddatei(Gezeichnet({"#....", ".....", "..#.."}));
    Schreiben(ordner.Pfad / "soll.png", soll.png());
    Schreiben(ordner.Pfad / "soll.pbm", soll.pbm());
    Schreiben(ordner.Pfad / "anders.png", AlsBilddatei(Gezeichnet({".....", "...##", "..#.."})).png());
    Schreiben(ordner.Pfad / "breiter.png", AlsBilddatei(Gezeichnet({"......", "......", "......"})).png());
    const std::vector<std::uint8_t> png = soll.png();
    // The cut leaves the PNG signature at the front intact, so the file is still recognised as a
    // PNG. Twenty bytes take away the closing IEND chunk, which is 12 bytes long, and reach into
    // the chunk before it.
    Schreiben(ordner.Pfad / "kurz.png", std::vector<std::uint8_t>(png.begin(), png.end() - 20));
    Schreiben(ordner.Pfad / "text.png", "kein Bild\n");
  }

  struct Lauf {
    int Status;
    std::string Aus, Fehler;
  };

  // Names without a folder are files in the test's folder; options stay as they are.
  Lauf laufen(std::vector<std::string> argumente) {
    // The list is taken by value, so the caller's arguments stay untouched. The value after --diff
    // gets the folder too, since it has no leading dash: "." becomes the folder itself, and
    // "fehlt/diff.png" a path in a subfolder that does not exist.
    for (std::string& a : argumente)
      if (!a.empty() && a[0] != '-') a = (ordner.Pfad / a).string();
    std::ostringstream aus, fehler;
    const int status = Vergleichsprogramm(argumente, aus, fehler);
    return {status, aus.str(), fehler.str()};
  }

  std::string pfad(const std::string& name) const { return (ordner.Pfad / name).string(); }

  std::string inhalt(const std::string& name) const {
    // Binary mode keeps the bytes as they are on every platform. A file that cannot be opened
    // reads as an empty string.
    std::ifstream datei(pfad(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), {}};
  }

  // GoogleTest builds a new fixture object for each test, so this member is constructed anew
  // before SetUp writes into it.
  Testordner ordner;
};

TEST_F(VergleichsprogrammTest, SamePictureAsPngAndPbmIsEqual) {
  const Lauf lauf = laufen({"soll.png", "soll.pbm"});
  EXPECT_EQ(lauf.Status, AlleGleich);
  EXPECT_EQ(lauf.Aus, "gleich: 5 x 3 Pixel, kein Unterschied\n");
  EXPECT_EQ(lauf.Fehler, "");
  // The inputs are swapped here as well, so each format is read once in either position.
  EXPECT_EQ(laufen({"soll.pbm", "soll.png", "--json"}).Aus,
            "{\"gleich\": true, \"verschieden\": 0, \"erstes\": null, \"bereich\": null, \"nur_erwartet\": 0, "
            "\"nur_ist\": 0}\n");
}

TEST_F(VergleichsprogrammTest, ADifferenceIsOneLineOrOneObject) {
  const Lauf text = laufen({"soll.pbm", "anders.png"});
  EXPECT_EQ(text.Status, PixelVerschieden);
  EXPECT_EQ(text.Aus,
            "verschieden: 3 Pixel, das erste bei (0, 0), alle in (0, 0) bis (4, 1); 1 nur in ERWARTET, 2 nur in IST\n");
  EXPECT_EQ(text.Fehler, "");
  // The option stands before the files, then between them; both orders must give the same object.
  for (const auto& argumente : {std::vector<std::string>{"--json", "soll.pbm", "anders.png"},
                                std::vector<std::string>{"soll.pbm", "--json", "anders.png"}}) {
    const Lauf json = laufen(argumente);
    EXPECT_EQ(json.Status, PixelVerschieden);
    EXPECT_EQ(json.Aus,
              "{\"gleich\": false, \"verschieden\": 3, \"erstes\": [0, 0], \"bereich\": [0, 0, 4, 1], "
              "\"nur_erwartet\": 1, \"nur_ist\": 2}\n");
  }
  // The other way round, the counts of the two sides change places.
  EXPECT_EQ(laufen({"anders.png", "soll.pbm", "--json"}).Aus,
            "{\"gleich\": false, \"verschieden\": 3, \"erstes\": [0, 0], \"bereich\": [0, 0, 4, 1], "
            "\"nur_erwartet\": 2, \"nur_ist\": 1}\n");
}

struct Stoerfall {
  const char* Name;
  std::vector<std::string> Argumente;
  std::string Meldung;  // the start of standard error, "@/" standing for the test's folder and its separator
  int Zeilen = 1;       // bad arguments add the usage line
};
// GoogleTest finds this overload by argument-dependent lookup and shows the case's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const Stoerfall& fall, std::ostream* aus) { *aus << fall.Name; }

class VergleichsprogrammStoerungTest : public VergleichsprogrammTest,
                                       public ::testing::WithParamInterface<Stoerfall> {};

TEST_P(VergleichsprogrammStoerungTest, ExitsWithTwoAndOneLineSayingWhy) {
  const Lauf lauf = laufen(GetParam().Argumente);
  EXPECT_EQ(lauf.Status, Stoerung);
  EXPECT_EQ(lauf.Aus, "");
  std::string meldung = GetParam().Meldung;
  // Appending an empty path component adds the platform's own separator, so the expected text
  // matches on Windows too.
  const std::string ordnerMitTrenner = (ordner.Pfad / "").string();
  // The search repeats because a message may name two files, as the one about different sizes
  // does.
  for (std::size_t stelle; (stelle = meldung.find("@/")) != std::string::npos;)
    meldung.replace(stelle, 2, ordnerMitTrenner);
  // rfind with position 0 matches at the very start or not at all, so this is a prefix test. The
  // rest of the line, such as the system's own reason, stays open.
  EXPECT_EQ(lauf.Fehler.rfind(meldung, 0), 0u) << lauf.Fehler;
  EXPECT_EQ(std::count(lauf.Fehler.begin(), lauf.Fehler.end(), '\n'), GetParam().Zeilen) << lauf.Fehler;
  EXPECT_EQ(lauf.Fehler.back(), '\n');
}

// The two cases with an unusable --diff target compare differing pictures, yet expect status 2 and
// an empty report: a failed difference picture outranks the result of the comparison. The names
// become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Faelle, VergleichsprogrammStoerungTest,
    ::testing::Values(
        Stoerfall{"erwartetFehlt", {"fehlt.png", "soll.png"}, "zeichenpult-vergleich: @/fehlt.png: die Datei fehlt"},
        Stoerfall{"istFehlt",
                  {"soll.png", "fehlt.pbm", "--json"},
                  "zeichenpult-vergleich: @/fehlt.pbm: die Datei fehlt"},
        Stoerfall{"abgeschnitten",
                  {"soll.png", "kurz.png"},
                  "zeichenpult-vergleich: @/kurz.png: PNG unvollständig oder kaputt ("},
        Stoerfall{"keinBild",
                  {"text.png", "soll.png"},
                  "zeichenpult-vergleich: @/text.png: weder PNG noch PBM (P4 oder P1)"},
        Stoerfall{"andereGroesse",
                  {"soll.png", "breiter.png"},
                  "zeichenpult-vergleich: verschiedene Größen: @/soll.png hat 5 x 3 Pixel, @/breiter.png hat 6 x 3"},
        Stoerfall{"eineDatei", {"soll.png"}, "zeichenpult-vergleich: zwei Bilddateien erwartet, 1 angegeben", 2},
        Stoerfall{"dreiDateien",
                  {"soll.png", "soll.png", "soll.png"},
                  "zeichenpult-vergleich: zwei Bilddateien erwartet, 3 angegeben",
                  2},
        Stoerfall{"unbekannteOption",
                  {"soll.png", "soll.pbm", "--bunt"},
                  "zeichenpult-vergleich: unbekannte Option --bunt",
                  2},
        Stoerfall{
            "diffOhneName", {"soll.png", "soll.pbm", "--diff"}, "zeichenpult-vergleich: --diff ohne Dateinamen", 2},
        Stoerfall{"diffUnschreibbar",
                  {"soll.png", "anders.png", "--diff", "fehlt/diff.png"},
                  "zeichenpult-vergleich: @/fehlt/diff.png: lässt sich nicht schreiben: "},
        Stoerfall{"diffOrdner",
                  {"soll.png", "anders.png", "--diff", "."},
                  "zeichenpult-vergleich: @/.: lässt sich nicht schreiben: dort steht ein Ordner"}),
    [](const ::testing::TestParamInfo<Stoerfall>& info) { return std::string(info.param.Name); });

TEST_F(VergleichsprogrammTest, DiffWritesThePanelsAndStillReports) {
  const Lauf lauf = laufen({"soll.png", "anders.png", "--diff", "diff.png"});
  EXPECT_EQ(lauf.Status, PixelVerschieden);
  EXPECT_EQ(lauf.Aus.substr(0, 14), "verschieden: 3");
  // Read as grey, the colour picture has the three panels' width.
  const zeichenpult::Gelesen diff = zeichenpult::BildLesen(pfad("diff.png"));
  // An assertion that ends the test, because the next lines dereference the picture.
  ASSERT_TRUE(diff.Bild) << diff.Fehler;
  // 3 * 5 + 2 * 4 = 23 columns.
  EXPECT_EQ(diff.Bild->Breite, 3 * 5 + 2 * 4);
  EXPECT_EQ(diff.Bild->Hoehe, 3);
  // Equal pictures still get their difference picture, and the status stays 0.
  EXPECT_EQ(laufen({"soll.png", "soll.pbm", "--diff", "gleich.png"}).Status, AlleGleich);
  EXPECT_TRUE(fs::exists(pfad("gleich.png")));
}

// The difference picture takes its target's place as a new file: another
// name of the old file (a hard link) keeps the old content, and a symbolic
// link stays a link to the file it names, which is replaced.
TEST_F(VergleichsprogrammTest, DiffReplacesItsTargetInsteadOfWritingIntoIt) {
  Schreiben(ordner.Pfad / "diff.png", "alt");
  // Both names now refer to one file. Writing into it in place would change alt.png as well, which
  // the check below would notice.
  fs::create_hard_link(pfad("diff.png"), pfad("alt.png"));
  EXPECT_EQ(laufen({"soll.png", "anders.png", "--diff", "diff.png"}).Status, PixelVerschieden);
  EXPECT_EQ(inhalt("alt.png"), "alt");
  const zeichenpult::Gelesen diff = zeichenpult::BildLesen(pfad("diff.png"));
  ASSERT_TRUE(diff.Bild) << diff.Fehler;
  EXPECT_EQ(diff.Bild->Breite, 3 * 5 + 2 * 4);

  std::error_code fehlercode;
  // With an error code the call does not throw where links are not permitted; the checks above
  // have already run by then.
  fs::create_symlink(pfad("alt.png"), pfad("verweis.png"), fehlercode);
  if (fehlercode) GTEST_SKIP() << "no symbolic link here: " << fehlercode.message();
  EXPECT_EQ(laufen({"soll.png", "anders.png", "--diff", "verweis.png"}).Status, PixelVerschieden);
  EXPECT_TRUE(fs::is_symlink(pfad("verweis.png")));
  // The same two inputs went into both runs, so the file behind the link must now hold the same
  // bytes as the first difference picture.
  EXPECT_EQ(inhalt("alt.png"), inhalt("diff.png"));
}

// Either input as the difference picture's target, by its own name or
// through a link: refused before anything is written.
struct Eingabeziel {
  const char* Name;
  std::vector<std::string> Argumente;
  const char* Verknuepfung;  // "" none, "hart" or "symbolisch": ziel.png then names soll.png so
};
void PrintTo(const Eingabeziel& fall, std::ostream* aus) { *aus << fall.Name; }

class VergleichsprogrammEingabezielTest : public VergleichsprogrammTest,
                                          public ::testing::WithParamInterface<Eingabeziel> {};

TEST_P(VergleichsprogrammEingabezielTest, IsRefusedAndTheInputStays) {
  // A std::string, so that the comparisons below look at the text and not at pointers.
  const std::string art = GetParam().Verknuepfung;
  std::error_code fehlercode;
  if (art == "hart") fs::create_hard_link(pfad("soll.png"), pfad("ziel.png"), fehlercode);
  if (art == "symbolisch") fs::create_symlink(pfad("soll.png"), pfad("ziel.png"), fehlercode);
  // For the cases without a link nothing sets the code, so they go on.
  if (fehlercode) GTEST_SKIP() << "no link here: " << fehlercode.message();
  const std::string vorher = inhalt("soll.png");
  const Lauf lauf = laufen(GetParam().Argumente);
  EXPECT_EQ(lauf.Status, Stoerung);
  EXPECT_EQ(lauf.Aus, "");
  EXPECT_NE(lauf.Fehler.find("ist eine der beiden Eingaben"), std::string::npos) << lauf.Fehler;
  EXPECT_EQ(std::count(lauf.Fehler.begin(), lauf.Fehler.end(), '\n'), 1) << lauf.Fehler;
  EXPECT_EQ(inhalt("soll.png"), vorher);
}

// The link stands once as the target and once as the input, and one target merely spells the path
// differently, so comparing the path texts would not be enough to pass.
INSTANTIATE_TEST_SUITE_P(
    Faelle, VergleichsprogrammEingabezielTest,
    ::testing::Values(
        Eingabeziel{"erwartet", {"soll.png", "anders.png", "--diff", "soll.png"}, ""},
        Eingabeziel{"ist", {"anders.png", "soll.png", "--diff", "soll.png"}, ""},
        Eingabeziel{"andersGeschrieben", {"soll.png", "anders.png", "--diff", "./soll.png"}, ""},
        Eingabeziel{"harteVerknuepfung", {"soll.png", "anders.png", "--diff", "ziel.png"}, "hart"},
        Eingabeziel{"symbolischeVerknuepfung", {"anders.png", "ziel.png", "--diff", "soll.png"}, "symbolisch"}),
    [](const ::testing::TestParamInfo<Eingabeziel>& info) { return std::string(info.param.Name); });

#ifndef _WIN32
// A FIFO as an input or as the difference picture's target is refused at
// once. Should the program wait on it all the same, the test opens the FIFO's
// other end after a while, so that the run ends and the test fails.
TEST_F(VergleichsprogrammTest, AFifoIsRefusedWithoutWaiting) {
  ASSERT_EQ(::mkfifo(pfad("fifo").c_str(), 0600), 0);
  for (const auto& argumente : {std::vector<std::string>{"soll.png", "anders.png", "--diff", "fifo"},
                                std::vector<std::string>{"fifo", "soll.png"},
                                std::vector<std::string>{"soll.png", "fifo", "--diff", "diff.png"}}) {
    SCOPED_TRACE(argumente[0] + " " + argumente[1]);
    // The arguments are copied into the task, and std::launch::async forces a thread of its own; a
    // deferred run would never time out in wait_for.
    std::future<Lauf> lauf = std::async(std::launch::async, [this, argumente] { return laufen(argumente); });
    const bool gewartet = lauf.wait_for(std::chrono::seconds(3)) == std::future_status::timeout;
    if (gewartet) {
      // Opening for reading and writing provides both ends at once, which releases a run blocked
      // on either. The pause lets it get past its open before this end closes. Without this, get()
      // below would wait forever.
      const int andereSeite = ::open(pfad("fifo").c_str(), O_RDWR | O_NONBLOCK);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      ::close(andereSeite);
    }
    const Lauf ergebnis = lauf.get();
    EXPECT_FALSE(gewartet) << "waited on the FIFO";
    EXPECT_EQ(ergebnis.Status, Stoerung);
    EXPECT_NE(ergebnis.Fehler.find("Pipe (FIFO)"), std::string::npos) << ergebnis.Fehler;
    EXPECT_EQ(std::count(ergebnis.Fehler.begin(), ergebnis.Fehler.end(), '\n'), 1) << ergebnis.Fehler;
    struct stat stand {};
    // lstat looks at the entry itself: the FIFO must still be there, not replaced by a picture.
    ASSERT_EQ(::lstat(pfad("fifo").c_str(), &stand), 0);
    EXPECT_TRUE(S_ISFIFO(stand.st_mode));
  }
  // Only the third run names diff.png, and its second input is refused, so no picture may appear.
  EXPECT_FALSE(fs::exists(pfad("diff.png")));
}
#endif

// A file named like an option, relative to the working folder.
TEST_F(VergleichsprogrammTest, DoubleDashEndsTheOptions) {
  fs::copy_file(pfad("soll.png"), pfad("--json"));
  const fs::path vorher = fs::current_path();
  // The program is called directly because the helper would leave "--json" without a folder. The
  // working folder belongs to the whole process, so it is put back before the checks.
  fs::current_path(ordner.Pfad);
  std::ostringstream aus, fehler;
  const int status = Vergleichsprogramm({"--", "--json", "soll.pbm"}, aus, fehler);
  fs::current_path(vorher);
  EXPECT_EQ(status, AlleGleich) << fehler.str();
  // A text report shows that "--json" was taken as a file and not as the option.
  EXPECT_EQ(aus.str().substr(0, 7), "gleich:");
}

}  // namespace
}  // namespace vergleich
