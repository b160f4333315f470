/*
 * Starts the chart program and a probe client as child processes in an almost empty environment
 * and checks what each leaves behind: exit status, both output streams, the files in its folder
 * and the pixels of its picture. A test slot takes its cases from the matching _data slot, gets a
 * fresh folder from init, builds the environment with sauber and hands both to laufen, which
 * returns an Ergebnis. Expected pictures are not stored: the test draws the same figures on a
 * Malflaeche in its own process, and abweichungen counts the pixels in which the saved file
 * differs. The Qt option cases drive QProcess themselves, because there the program has to keep
 * running.
 */
#include "stabgrafik/Stabgrafik.testhilfe.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

namespace {

// Nothing of the caller's environment but PATH: no DISPLAY, no Qt platform.
QProcessEnvironment sauber(const QString& bild) {
  // A default-constructed QProcessEnvironment is empty rather than a copy of the caller's, so a
  // DISPLAY or QT_QPA_PLATFORM set in the shell that runs the tests cannot change a result.
  QProcessEnvironment umgebung;
  umgebung.insert("PATH", "/usr/bin:/bin");
  // An empty name leaves the variable out altogether. That is how the cases below ask for a run
  // that does look for a display.
  if (!bild.isEmpty()) umgebung.insert("ZEICHENPULT_OHNE_FENSTER", bild);
  return umgebung;
}

// What one child run left behind. The defaults describe a failed run, so a program that could not
// be started shows up as beendet false, a crash and status -1, not as a success.
struct Ergebnis {
  bool beendet = false;
  QProcess::ExitStatus art = QProcess::CrashExit;
  int status = -1;
  QByteArray ausgabe;
  QByteArray fehler;
};

// Runs a program to its end with the whole of its standard input given beforehand. It waits up to
// 5 s for the start and 10 s for the end. With an empty arbeitsordner the child runs in the test's
// own working directory.
Ergebnis laufen(const QString& programm, const QStringList& argumente, const QProcessEnvironment& umgebung,
                const QByteArray& eingabe, const QString& arbeitsordner = {}) {
  QProcess p;
  p.setProcessEnvironment(umgebung);
  p.setWorkingDirectory(arbeitsordner);
  p.start(programm, argumente);
  if (!p.waitForStarted(5000)) return {};
  p.write(eingabe);
  // Ends the child's input once the written bytes are through. A dialog that reads on past them
  // then meets the end of input instead of waiting until the timeout.
  p.closeWriteChannel();
  Ergebnis e;
  e.beendet = p.waitForFinished(10000);
  // A run that hangs is killed, but beendet stays false. The status and exit code read next mean
  // nothing in that case, so beendet is the value to check first.
  if (!e.beendet) p.kill();
  e.art = p.exitStatus();
  e.status = p.exitCode();
  e.ausgabe = p.readAllStandardOutput();
  e.fehler = p.readAllStandardError();
  return e;
}

// A display number that no X server of this machine has taken.
int freieAnzeige() {
  // Counts up from 990 until neither the socket nor the lock file of that number exists; if X990
  // is taken by either one, the answer is 991. The number is not reserved, just free at the moment
  // of looking.
  int n = 990;
  while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
         QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
    ++n;
  return n;
}

// The window's image at zoom 1, by the surface's own pixel rule.
QImage erwartet(const zeichenpult::Malflaeche& mal) {
  // 400 x 500 is the size a saved picture must have to be compared at all. QImage does not
  // initialise its pixels, so the comparison relies on zeichneBild writing each of them;
  // bytesPerLine tells it how far apart the rows lie in memory.
  QImage bild(400, 500, QImage::Format_Grayscale8);
  mal.zeichneBild(bild.bits(), bild.width(), bild.height(), bild.bytesPerLine());
  return bild;
}

// The number of differing pixels after both pictures are brought to 8-bit grey, or -1 when the
// sizes differ. A file that is missing or unreadable loads as a null image of size 0 x 0 and so
// gives -1 too, which fails both kinds of check used below, "is 0" and "is greater than 0".
int abweichungen(const QString& datei, const QImage& soll) {
  const QImage gelesen = QImage(datei).convertToFormat(QImage::Format_Grayscale8);
  if (gelesen.size() != soll.size()) return -1;
  int anzahl = 0;
  for (int y = 0; y < soll.height(); ++y)
    for (int x = 0; x < soll.width(); ++x) anzahl += gelesen.constScanLine(y)[x] != soll.constScanLine(y)[x];
  return anzahl;
}

// The picture expected from the probe client: the board with one rectangle at (10, 20), 30 by 40,
// or the board with nothing added. The numbers must match the figure that client draws.
QImage rechteckBild(bool mitRechteck) {
  auto mal = zeichenpult::NewMalflaeche();
  if (mitRechteck) mal->Hinzu(zeichenpult::NewRechteck(10, 20, 30, 40));
  return erwartet(*mal);
}

}  // namespace

// The board's run without a window, as a teacher's check script uses it.
class OhneFensterTest : public QObject {
  Q_OBJECT

private slots:
  // Qt Test calls this before each data row, not just once per test function. Assigning the new
  // folder destroys the old QTemporaryDir and its files with it; the checks that list the folder's
  // contents depend on starting from an empty one.
  void init() {  // a fresh folder per case
    ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(ordner->isValid());
  }

  // eingabe is typed into the dialog: 1 adds a bar and is followed by its title and value, 0 ends.
  // balken names the bars that should result, as title=value. So "1\nA\n10\n1\nB\n-5\n0\n" must
  // give A with 10 and B with -5.
  void stabgrafikSavesTheChartAndEnds_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QByteArray>("eingabe");
    QTest::addColumn<QStringList>("balken");
    QTest::newRow("png, one bar") << "chart.png" << QByteArray("1\nA\n10\n0\n") << QStringList{"A=10"};
    QTest::newRow("pbm, two bars") << "chart.pbm" << QByteArray("1\nA\n10\n1\nB\n-5\n0\n")
                                   << QStringList{"A=10", "B=-5"};
    // No 0 follows here, so the end of the input itself has to end the dialog, still with status 0
    // and the bar in the picture.
    QTest::newRow("input ends without 0") << "chart.png" << QByteArray("1\nNord\n7\n") << QStringList{"Nord=7"};
    QTest::newRow("no bars") << "chart.png" << QByteArray("0\n") << QStringList{};
    // The title is given as UTF-8 bytes; the escape stops at the p, which is no hex digit.
    // fromUtf8 decodes them for the list and toStdString later encodes them again, so the expected
    // chart gets the same bytes as the program.
    QTest::newRow("umlaut title") << "chart.png" << QByteArray("1\n\xC3\x84pfel\n10\n0\n")
                                  << QStringList{QString::fromUtf8("\xC3\x84pfel=10")};
  }
  void stabgrafikSavesTheChartAndEnds() {
    QFETCH(QString, datei);
    QFETCH(QByteArray, eingabe);
    QFETCH(QStringList, balken);
    const QString pfad = ordner->filePath(datei);
    const Ergebnis e = laufen(STABGRAFIK_PROGRAMM, {}, sauber(pfad), eingabe);
    QVERIFY(e.beendet);
    QCOMPARE(e.art, QProcess::NormalExit);
    QCOMPARE(e.status, 0);
    // Nothing at all may appear on standard error, so even a warning from Qt in a run without a
    // window fails the case.
    QCOMPARE(e.fehler, QByteArray());
    QVERIFY(e.ausgabe.startsWith("0 - Programm beenden\n"));  // the dialog ran as usual

    // Builds the expected chart from balken in this process. "B=-5" is split at the equals sign
    // into the title "B" and the value -5.
    stabgrafik::Stabgrafik grafik;
    for (const QString& b : balken) grafik.hinzufuegen(b.section('=', 0, 0).toStdString(), b.section('=', 1).toInt());
    auto mal = stabgrafik::test::aufFlaeche(grafik);
    QCOMPARE(abweichungen(pfad, erwartet(*mal)), 0);
    QCOMPARE(QDir(ordner->path()).entryList(QDir::Files), QStringList{datei});  // nothing left beside it
  }

  // The picture of a chart with four bars, as the README shows it: a few
  // kilobytes, the same bytes in each run, and the chart's pixels when read
  // back.
  void aChartPictureIsSmallAndTheSameEachRun() {
    const QByteArray eingabe = "1\nNord\n30\n1\nOst\n-12\n1\nSued\n55\n1\nWest\n18\n0\n";
    QByteArray erstes;
    for (const QString datei : {"erster.png", "zweiter.png"}) {
      const QString pfad = ordner->filePath(datei);
      const Ergebnis e = laufen(STABGRAFIK_PROGRAMM, {}, sauber(pfad), eingabe);
      QVERIFY(e.beendet);
      QCOMPARE(e.status, 0);
      QFile bild(pfad);
      QVERIFY(bild.open(QIODevice::ReadOnly));
      const QByteArray inhalt = bild.readAll();
      // The first run sets the standard and is compared with itself; the second must match it byte
      // for byte. Anything in the file that changes between runs, such as a time stamp, would fail
      // here.
      if (erstes.isEmpty()) erstes = inhalt;
      QCOMPARE(inhalt, erstes);
    }
    qInfo("a chart with four bars is saved as a PNG of %lld bytes", static_cast<long long>(erstes.size()));
    QVERIFY2(erstes.size() < 4096, QByteArray::number(erstes.size()));

    stabgrafik::Stabgrafik grafik;
    const std::pair<const char*, int> balken[] = {{"Nord", 30}, {"Ost", -12}, {"Sued", 55}, {"West", 18}};
    for (const auto& [titel, wert] : balken) grafik.hinzufuegen(titel, wert);
    auto mal = stabgrafik::test::aufFlaeche(grafik);
    const QImage soll = erwartet(*mal);
    // One picture is enough for the pixel check, since the second file has just been shown to hold
    // the same bytes.
    QCOMPARE(abweichungen(ordner->filePath("erster.png"), soll), 0);
    QVERIFY(abweichungen(ordner->filePath("erster.png"), rechteckBild(false)) > 0);  // the chart, not a blank board
  }

  // A picture name with an ending that is not written ends the run before
  // the dialog starts, with status 2 and one line naming the endings; the
  // ending is read in any case.
  void aPictureNameOfAnotherEndingEndsTheRunAtOnce_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("angenommen");
    QTest::newRow(".jpg") << "chart.jpg" << false;
    QTest::newRow("no ending") << "chart" << false;
    // The dot belongs to a folder in the path, not to the file's name. The ending has to be taken
    // from the last part, "bild", which has none.
    QTest::newRow(".png after a folder's ending") << "chart.png/bild" << false;
    QTest::newRow(".PNG") << "chart.PNG" << true;
    QTest::newRow(".Pbm") << "chart.Pbm" << true;
  }
  void aPictureNameOfAnotherEndingEndsTheRunAtOnce() {
    QFETCH(QString, datei);
    QFETCH(bool, angenommen);
    const QString pfad = ordner->filePath(datei);
    const Ergebnis e = laufen(STABGRAFIK_PROGRAMM, {}, sauber(pfad), "1\nA\n10\n0\n");
    QVERIFY(e.beendet);
    QCOMPARE(e.art, QProcess::NormalExit);
    // For an accepted ending it is enough that the run succeeds and a file stands under exactly
    // the given name, capitals included.
    if (angenommen) {
      QCOMPARE(e.status, 0);
      QCOMPARE(e.fehler, QByteArray());
      QVERIFY(QFileInfo(pfad).isFile());
      return;
    }
    // Status 2 marks a name refused at the start. A picture that has a good name but cannot be
    // written ends with status 1 instead, see aPictureThatCannotBeSavedFailsTheRun.
    QCOMPARE(e.status, 2);
    QCOMPARE(e.ausgabe, QByteArray());  // the dialog never started
    QCOMPARE(e.fehler, "zeichenpult: das Bild liess sich nicht als " + pfad.toUtf8() +
                           " speichern: nur .png und .pbm werden geschrieben\n");
    // Hidden entries are listed as well, so a temporary file with a leading dot would also be
    // found.
    QCOMPARE(QDir(ordner->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
  }

  // Speichern with such a name answers false and says why, in one line; the
  // run goes on, and a later save by a good name works.
  void speichernRefusesOtherEndings() {
    // The client saves under relative names, so it has to run inside the test's folder. ende.png
    // is the picture saved at the end of the run, apart from the client's own three attempts.
    const Ergebnis e =
        laufen(PROBEKUNDE_PROGRAMM, {"endungen"}, sauber(ordner->filePath("ende.png")), {}, ordner->path());
    QVERIFY(e.beendet);
    QCOMPARE(e.status, 0);
    QCOMPARE(e.ausgabe, QByteArray("bild.jpg 0\nbild 0\nbild.PNG 1\nOffen 0\n"));
    QCOMPARE(e.fehler, QByteArray("zeichenpult: das Bild liess sich nicht als bild.jpg speichern: "
                                  "nur .png und .pbm werden geschrieben\n"
                                  "zeichenpult: das Bild liess sich nicht als bild speichern: "
                                  "nur .png und .pbm werden geschrieben\n"));
    QCOMPARE(QDir(ordner->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{"bild.PNG", "ende.png"}));
    QCOMPARE(abweichungen(ordner->filePath("bild.PNG"), rechteckBild(true)), 0);
  }

  // A window that cannot open: the way out in one line, Qt's own reason in
  // the next; "kein Bildschirm" only when no display was named at all.
  void aStartThatFailsGivesTheWayOutAndQtsReason_data() {
    // A display number without a server, such as ":990", makes the connection fail at once. In the
    // columns below, umgebung holds NAME=value pairs, rat is text expected in the first line of
    // the message and grund text expected in the second, which carries Qt's reason.
    const QString weg = QStringLiteral(":%1").arg(freieAnzeige());
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QStringList>("umgebung");
    QTest::addColumn<QByteArray>("rat");
    QTest::addColumn<QByteArray>("grund");
    QTest::newRow("no display at all") << QStringList{} << QStringList{}
                                       << QByteArray("kein Bildschirm fuer das Fenster") << QByteArray("xcb");
    QTest::newRow("DISPLAY of a server that is gone")
        << QStringList{} << QStringList{"DISPLAY=" + weg} << ("(DISPLAY=" + weg + ")").toUtf8() << weg.toUtf8();
    QTest::newRow("WAYLAND_DISPLAY of a compositor that is gone")
        << QStringList{} << QStringList{"WAYLAND_DISPLAY=zeichenpult-weg", "QT_QPA_PLATFORM=wayland"}
        << QByteArray("(WAYLAND_DISPLAY=zeichenpult-weg, QT_QPA_PLATFORM=wayland)") << QByteArray("\"wayland\"");
    QTest::newRow("platform plugin missing")
        << QStringList{} << QStringList{"DISPLAY=" + weg, "QT_QPA_PLATFORM=gibtsnicht"}
        << QByteArray("QT_QPA_PLATFORM=gibtsnicht)") << QByteArray("\"gibtsnicht\"");
    // The platform is named on the command line, so the environment still names no display. The
    // first line therefore says "kein Bildschirm", while Qt's line is about the plugin.
    QTest::newRow("platform plugin missing, named by -platform")
        << QStringList{"-platform", "gibtsnicht"} << QStringList{} << QByteArray("kein Bildschirm fuer das Fenster")
        << QByteArray("\"gibtsnicht\"");
  }
  void aStartThatFailsGivesTheWayOutAndQtsReason() {
    QFETCH(QStringList, argumente);
    QFETCH(QStringList, umgebung);
    QFETCH(QByteArray, rat);
    QFETCH(QByteArray, grund);
    QProcessEnvironment env = sauber({});
    env.insert("XDG_RUNTIME_DIR", ordner->path());  // else libwayland says so in a line of its own
    for (const QString& u : umgebung) env.insert(u.section('=', 0, 0), u.section('=', 1));
    const Ergebnis e = laufen(STABGRAFIK_PROGRAMM, argumente, env, "0\n");
    QVERIFY(e.beendet);
    QCOMPARE(e.art, QProcess::NormalExit);  // no abort, no core
    QCOMPARE(e.status, 1);
    QCOMPARE(e.ausgabe, QByteArray());  // the client function never started
    const QList<QByteArray> zeilen = e.fehler.split('\n');
    // Splitting two lines that each end in a newline gives three parts, the last one empty. The
    // check has to come before zeilen[0] and zeilen[1] are read, because with fewer parts those
    // would be out of range.
    QCOMPARE(zeilen.size(), 3);  // two lines, each ended
    QVERIFY2(zeilen[0].startsWith("zeichenpult: ") && zeilen[0].contains(rat) &&
                 zeilen[0].contains("ZEICHENPULT_OHNE_FENSTER=<bild.png>"),
             zeilen[0]);
    // Compares both ways: the words must be there when rat has them and must be missing when a
    // display or platform was named.
    QCOMPARE(zeilen[0].contains("kein Bildschirm"), rat.contains("kein Bildschirm"));
    QVERIFY2(zeilen[1].startsWith("zeichenpult: Qt: ") && zeilen[1].contains(grund), zeilen[1]);
  }

  void theChartProgramsArguments_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("ausgabe");  // the start of standard output
    QTest::addColumn<QByteArray>("fehler");
    const QByteArray hinweis = " (stabgrafik --help zeigt den Aufruf)\n";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << QByteArray("Aufruf: stabgrafik ") << QByteArray();
    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << "stabgrafik " + QByteArray(zeichenpult::Version) + "\n"
                               << QByteArray();
    QTest::newRow("a Qt option beside --version") << QStringList{"-platform", "offscreen", "--version"} << 0
                                                  << "stabgrafik " + QByteArray(zeichenpult::Version) + "\n"
                                                  << QByteArray();
    QTest::newRow("unknown option") << QStringList{"--hilfe"} << 2 << QByteArray()
                                    << "stabgrafik: unbekanntes Argument \"--hilfe\"" + hinweis;
    QTest::newRow("a file name") << QStringList{"daten.txt"} << 2 << QByteArray()
                                 << "stabgrafik: unbekanntes Argument \"daten.txt\"" + hinweis;
    // --help comes first and would be answered with status 0 by itself, yet the unknown argument
    // after it decides the outcome.
    QTest::newRow("unknown wins over --help")
        << QStringList{"--help", "-x"} << 2 << QByteArray() << "stabgrafik: unbekanntes Argument \"-x\"" + hinweis;
    QTest::newRow("a Qt option without its value")
        << QStringList{"-platform"} << 2 << QByteArray()
        << "stabgrafik: dem Argument \"-platform\" fehlt sein Wert" + hinweis;
  }
  void theChartProgramsArguments() {
    QFETCH(QStringList, argumente);
    QFETCH(int, status);
    QFETCH(QByteArray, ausgabe);
    QFETCH(QByteArray, fehler);
    // Neither a display nor a picture name is given, so a program that went on to open its board
    // would fail with status 1. The expected answers thus show that the arguments are dealt with
    // before that.
    const Ergebnis e = laufen(STABGRAFIK_PROGRAMM, argumente, sauber({}), "0\n");
    QVERIFY(e.beendet);
    QCOMPARE(e.art, QProcess::NormalExit);
    QCOMPARE(e.status, status);
    // Any output starts with an empty string, so an expected empty output needs its own test;
    // startsWith alone would let everything pass.
    QVERIFY2(ausgabe.isEmpty() ? e.ausgabe.isEmpty() : e.ausgabe.startsWith(ausgabe), e.ausgabe);
    QCOMPARE(e.fehler, fehler);
  }

  // A recording asked for that cannot be written ends the program before
  // the window would open (here: before it finds no display), with status 2
  // and one line; a run without a window records nothing and goes on.
  void aRecordingThatCannotBeWrittenRefusesTheStart_data() {
    QTest::addColumn<QString>("aufnahme");
    QTest::addColumn<QByteArray>("grund");
    QTest::newRow("no such folder") << "fehlt/sitzung.txt" << QByteArray("den Ordner gibt es nicht");
    // "." joined to the folder's path names the folder itself, which exists but cannot be written
    // as a file.
    QTest::newRow("a folder") << "." << QByteArray("dort steht ein Ordner");
  }
  void aRecordingThatCannotBeWrittenRefusesTheStart() {
    QFETCH(QString, aufnahme);
    QFETCH(QByteArray, grund);
    const QString pfad = ordner->filePath(aufnahme);
    QProcessEnvironment env = sauber({});
    env.insert("ZEICHENPULT_AUFNAHME", pfad);
    const Ergebnis e = laufen(STABGRAFIK_PROGRAMM, {}, env, "0\n");
    QVERIFY(e.beendet);
    QCOMPARE(e.art, QProcess::NormalExit);
    QCOMPARE(e.status, 2);
    QCOMPARE(e.ausgabe, QByteArray());  // the client function never started
    QCOMPARE(e.fehler,
             "zeichenpult: die Aufnahme liess sich nicht nach " + pfad.toUtf8() + " schreiben: " + grund + "\n");

    // The same unusable recording path again, now with a picture name. The run must succeed
    // without a word about the recording.
    env = sauber(ordner->filePath("ohne-aufnahme.png"));
    env.insert("ZEICHENPULT_AUFNAHME", pfad);
    const Ergebnis ohne = laufen(STABGRAFIK_PROGRAMM, {}, env, "0\n");
    QCOMPARE(ohne.status, 0);
    QCOMPARE(ohne.fehler, QByteArray());
  }

  // Looks for single pieces of the help text, so its wording can change around them. The numbers
  // are searched with a line break and two spaces before them, which finds the lines of the status
  // table and not some other digit.
  void theHelpNamesTheEnvironmentAndTheExitStatuses() {
    const Ergebnis e = laufen(STABGRAFIK_PROGRAMM, {"--help"}, sauber({}), {});
    for (const char* teil :
         {"ZEICHENPULT_OHNE_FENSTER=<bild.png>", "ZEICHENPULT_EINGABE=<skript>", "ZEICHENPULT_AUFNAHME=<skript>",
          "DISPLAY", "WAYLAND_DISPLAY", "Exit-Status", "\n  0  ", "\n  1  ", "\n  2  ", "-platform offscreen"})
      QVERIFY2(e.ausgabe.contains(teil), teil);
  }

  // Qt's own options reach Qt: the chart opens on the offscreen platform,
  // with no display, and its dialog runs.
  void qtOptionsReachQt_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"};
    QTest::newRow("--platform offscreen") << QStringList{"--platform", "offscreen"};
    QTest::newRow("with -reverse") << QStringList{"-reverse", "-platform", "offscreen"};
  }
  void qtOptionsReachQt() {
    QFETCH(QStringList, argumente);
    // laufen does not fit here: it closes the input and waits for the end, whereas this program
    // must still be running when it is checked.
    QProcess p;
    p.setProcessEnvironment(sauber({}));
    p.start(STABGRAFIK_PROGRAMM, argumente);
    QVERIFY(p.waitForStarted(5000));
    // Adds one bar and then sends neither a 0 nor the end of input, so the dialog shows its menu a
    // second time and waits there.
    p.write("1\nA\n5\n");
    const QByteArray menue = "0 - Programm beenden\n1 - Saeule hinzufuegen\n2 - Saeule loeschen\n";
    // The input comes through a pipe and is not echoed, so both prompts stand on one line with the
    // second menu directly behind them.
    const QByteArray erwartet = menue + "neuer Titel: Wert: " + menue;
    QByteArray gelesen;
    // Output arrives in pieces, so it is gathered until it has the expected length. The loop gives
    // up after 100 waits of at most 100 ms, about 10 s, or as soon as the program ends.
    for (int i = 0; i < 100 && gelesen.size() < erwartet.size() && p.state() == QProcess::Running; ++i) {
      p.waitForReadyRead(100);
      gelesen += p.readAllStandardOutput();
    }
    // Has to be read before kill, after which the program would no longer count as running in any
    // case.
    const bool laeuft = p.state() == QProcess::Running;  // the window stays until it is closed
    p.kill();
    p.waitForFinished(5000);
    QVERIFY2(laeuft, p.readAllStandardError());
    QCOMPARE(gelesen, erwartet);
  }

  // mitRechteck says whether the saved picture shows the rectangle. It is true for both exceptions
  // as well: what was drawn before the throw must still be saved, although the run ends with
  // status 1. The message names the exception's type, and its text if it is a std::exception.
  void clientFunctionsEndingEachWay_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("meldung");
    QTest::addColumn<bool>("mitRechteck");
    QTest::newRow("returns") << "nichts" << 0 << QByteArray() << true;
    QTest::newRow("empty function") << "leer" << 0 << QByteArray() << false;
    QTest::newRow("std::exception") << "werfen" << 1
                                    << QByteArray(
                                           "zeichenpult: die Client-Funktion endete mit einer Ausnahme: "
                                           "std::runtime_error: mit Absicht\n")
                                    << true;
    QTest::newRow("other exception") << "zahl" << 1
                                     << QByteArray("zeichenpult: die Client-Funktion endete mit einer Ausnahme: int\n")
                                     << true;
    QTest::newRow("Schliessen, then blocks") << "schliessen" << 0 << QByteArray() << true;
  }
  void clientFunctionsEndingEachWay() {
    QFETCH(QString, art);
    QFETCH(int, status);
    QFETCH(QByteArray, meldung);
    QFETCH(bool, mitRechteck);
    const QString pfad = ordner->filePath(art + ".png");
    const Ergebnis e = laufen(PROBEKUNDE_PROGRAMM, {art}, sauber(pfad), "weiter\n");
    QVERIFY(e.beendet);
    QCOMPARE(e.art, QProcess::NormalExit);
    QCOMPARE(e.status, status);
    QCOMPARE(e.fehler, meldung);
    QCOMPARE(e.ausgabe, QByteArray("Offen 0\n"));  // no window, so never open
    QCOMPARE(abweichungen(pfad, rechteckBild(mitRechteck)), 0);
  }

  // One line naming the path and the reason, status 1, and nothing written
  // to what stands there.
  void aPictureThatCannotBeSavedFailsTheRun_data() {
    // art says what is put at the picture's path before the run; an empty one puts nothing there,
    // and the missing folder in the name is the obstacle.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("art");
    QTest::addColumn<QByteArray>("grund");
    QTest::newRow("missing folder") << "fehlt/bild.png"
                                    << "" << QByteArray("den Ordner gibt es nicht");
    QTest::newRow("directory") << "bild.png"
                               << "ordner" << QByteArray("dort steht ein Ordner");
    QTest::newRow("fifo") << "bild.png"
                          << "fifo" << QByteArray("dort steht eine Pipe (FIFO)");
    QTest::newRow("dangling link") << "bild.png"
                                   << "verweis" << QByteArray("die Verknuepfung zeigt ins Leere");
  }
  void aPictureThatCannotBeSavedFailsTheRun() {
    QFETCH(QString, name);
    QFETCH(QString, art);
    QFETCH(QByteArray, grund);
    const QString pfad = ordner->filePath(name);
    if (art == "ordner") QVERIFY(QDir(ordner->path()).mkdir(name));
    if (art == "fifo") QVERIFY(QProcess::execute("mkfifo", {pfad}) == 0);
    // The link's target is relative and so is looked up beside the link, where no fehlt.png
    // exists.
    if (art == "verweis") QVERIFY(QFile::link("fehlt.png", pfad));
    // QDir::System is needed for the pipe and the dangling link to be listed at all. Comparing
    // this list with the one after the run shows that no entry was added, removed or renamed.
    const QStringList vorher = QDir(ordner->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    const Ergebnis e = laufen(PROBEKUNDE_PROGRAMM, {"nichts"}, sauber(pfad), {});
    // Matters most for the pipe: opening one for writing blocks while nobody reads from it, so a
    // program that tried would hang until the timeout.
    QVERIFY(e.beendet);
    QCOMPARE(e.status, 1);
    QCOMPARE(e.fehler, "zeichenpult: das Bild liess sich nicht als " + pfad.toUtf8() + " speichern: " + grund + "\n");
    QCOMPARE(QDir(ordner->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), vorher);
  }

  // The client saves after the run's own end: after Offen() said false, or
  // after its Schliessen. NewZeichenpult waits for it, so every run leaves
  // both pictures and nothing beside them.
  void aSaveAfterTheEndIsNeverLost_data() {
    QTest::addColumn<QString>("art");
    QTest::newRow("the README's pattern") << "muster";
    QTest::newRow("Schliessen, then save") << "zuSpeichern";
  }
  void aSaveAfterTheEndIsNeverLost() {
    QFETCH(QString, art);
    const QImage soll = rechteckBild(true);
    // A save lost in a race between the client and the end of the run would show up in some runs
    // and not in others, hence 100 of them per pattern, each in a folder of its own. The number of
    // the run is reported if the pixels differ.
    for (int lauf = 0; lauf < 100; ++lauf) {
      QTemporaryDir arbeit;
      const Ergebnis e = laufen(PROBEKUNDE_PROGRAMM, {art}, sauber(arbeit.filePath("ende.png")), {}, arbeit.path());
      QVERIFY(e.beendet);
      QCOMPARE(e.status, 0);
      QCOMPARE(QDir(arbeit.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
               (QStringList{"bild.png", "ende.png"}));
      QVERIFY2(abweichungen(arbeit.filePath("bild.png"), soll) == 0, qPrintable(QString::number(lauf)));
    }
  }

private:
  // Owns the current case's folder; destroying it deletes the folder and what the child programs
  // wrote into it.
  std::unique_ptr<QTemporaryDir> ordner;
};

// Creates an application object without a GUI, so the test itself needs no display. QImage works
// without one, and windows are left to the child processes.
QTEST_GUILESS_MAIN(OhneFensterTest)
#include "OhneFenster.test.moc"
