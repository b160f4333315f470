#include "tests/Last.testhilfe.h"
#include "zeichenpult/intern/bild/Bilddatei.h"
#include "zeichenpult/intern/flaeche/Brettbild.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Rechteckflaeche.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

struct Ergebnis {
  bool beendet = false;
  int status = -1;
  QByteArray ausgabe;
  QByteArray fehler;
};

// The game with the script `skript` (a file name in `ordner`, also the
// working folder), its final picture to ende.pbm there; `vor`: a command
// the game runs under (taskset).
Ergebnis spielen(const QString& ordner, const QString& skript, const QStringList& vor = {}) {
  QProcessEnvironment umgebung;
  umgebung.insert("PATH", "/usr/bin:/bin");
  umgebung.insert("ZEICHENPULT_OHNE_FENSTER", "ende.pbm");
  umgebung.insert("ZEICHENPULT_EINGABE", skript);
  QProcess p;
  p.setProcessEnvironment(umgebung);
  p.setWorkingDirectory(ordner);
  const QStringList befehl = vor + QStringList{SKRIPTKUNDE_PROGRAMM};
  p.start(befehl.front(), befehl.mid(1));
  Ergebnis e;
  if (!p.waitForStarted(5000)) return e;
  e.beendet = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit;
  if (!e.beendet) p.kill();
  e.status = p.exitCode();
  e.ausgabe = p.readAllStandardOutput();
  e.fehler = p.readAllStandardError();
  return e;
}

void schreiben(const QString& pfad, const QByteArray& inhalt) {
  QFile datei(pfad);
  QVERIFY(datei.open(QIODevice::WriteOnly));
  datei.write(inhalt);
}

QByteArray lesen(const QString& pfad) {
  QFile datei(pfad);
  return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// The game's picture with its figures where the rules put them: the box,
// the dragged box and the frame point.
QByteArray vorhergesagt(const QString& pfad, std::int64_t kisteY, std::int64_t ziehX, std::int64_t ziehY,
                        std::int64_t punktX) {
  const auto mal = zeichenpult::NewMalflaeche();
  mal->Hinzu(zeichenpult::NewRechteck(50, kisteY, 20, 20));
  mal->Hinzu(zeichenpult::NewRechteck(punktX, 400, 0, 0));
  mal->Hinzu(zeichenpult::NewRechteckflaeche(ziehX, ziehY, 30, 30));
  if (!zeichenpult::brettbild(*mal).speichern(pfad.toStdString())) return {};
  return lesen(pfad);
}

// Keys, a held key, two drags (the second at zoom 1.5), waits and saves.
// Up held for 30 frames moves the box up 30 pixels, to y 70. Each drag takes the box where it is pressed and moves it
// by the drag's way: the first from (200, 200) by (50, 20) to (250, 220); the second, from device (375, 345), board
// (250, 230), in ten steps of (-6, -3), by board (-40, -20) to (210, 200). 60 frames after a second, 120 after two.
const QByteArray spiel =
    "# das Spiel\n"
    "taste Right\n"
    "halten Up\n"
    "warten 500\n"
    "loslassen Up\n"
    "taste Left\n"
    "ziehen 205 205 255 225 5\n"
    "warten 500\n"
    "speichern a.pbm\n"
    "rad 2 10 10\n"
    "zoom 1.5\n"
    "ziehen 375 345 315 315\n"
    "warten 1000\n"
    "speichern b.png\n";

}  // namespace

// Runs without a window driven by an input script, as a teacher's check
// uses them: the program, its environment and its files.
class SkriptlaufTest : public QObject {
  Q_OBJECT

private slots:
  void init() {
    ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(ordner->isValid());
  }

  // The same pictures, bytes and output every run, also on one core that
  // busy threads share, and the pictures that the rules predict.
  void aScriptedGameIsPredictedAndTheSameEveryRun_data() {
    QTest::addColumn<QStringList>("vor");
    QTest::newRow("free") << QStringList{};
    QTest::newRow("on one loaded core") << QStringList{"taskset", "-c", "0"};
  }
  void aScriptedGameIsPredictedAndTheSameEveryRun() {
    QFETCH(QStringList, vor);
    const QDir dir(ordner->path());
    schreiben(dir.filePath("spiel.txt"), spiel);
    const QByteArray sollA = vorhergesagt(dir.filePath("soll_a.pbm"), 70, 250, 220, 60);
    const QByteArray sollB = vorhergesagt(dir.filePath("soll_b.png"), 70, 210, 200, 120);
    const QByteArray sollEnde = vorhergesagt(dir.filePath("soll_ende.pbm"), 70, 210, 200, 120);
    QVERIFY(!sollA.isEmpty() && !sollB.isEmpty() && !sollEnde.isEmpty());
    const auto last = vor.isEmpty() ? nullptr : std::make_unique<Last>(8, std::initializer_list<int>{0});
    for (int lauf = 0; lauf < 20; ++lauf) {
      const Ergebnis e = spielen(ordner->path(), "spiel.txt", vor);
      QVERIFY2(e.beendet, qPrintable(QString::number(lauf)));
      QCOMPARE(e.fehler, QByteArray());
      QCOMPARE(e.status, 0);
      QCOMPARE(
          e.ausgabe,
          QByteArray(
              "bilder 121\n0 Right\n0 -Right\n0 Up\n30 -Up\n30 Left\n30 -Left\n"));  // one frame more: the loop's last
      QVERIFY2(lesen(dir.filePath("a.pbm")) == sollA, qPrintable(QString::number(lauf)));
      QVERIFY2(lesen(dir.filePath("b.png")) == sollB, qPrintable(QString::number(lauf)));
      QVERIFY2(lesen(dir.filePath("ende.pbm")) == sollEnde, qPrintable(QString::number(lauf)));  // the final picture
      for (const char* datei : {"a.pbm", "b.png", "ende.pbm"}) QVERIFY(QFile::remove(dir.filePath(datei)));
    }
  }

  // A virtual minute of a 60-frame game: 3600 frames in well under 5 s.
  void aVirtualMinuteTakesUnderFiveSeconds() {
    schreiben(ordner->filePath("minute.txt"), "warten 60000\n");
    QElapsedTimer uhr;
    uhr.start();
    const Ergebnis e = spielen(ordner->path(), "minute.txt");
    const qint64 ms = uhr.elapsed();
    QVERIFY(e.beendet);
    QCOMPARE(e.status, 0);
    QCOMPARE(e.ausgabe, QByteArray("bilder 3601\n"));
    QVERIFY2(ms < 5000, qPrintable(QString::number(ms) + " ms"));
  }

  // A script with bad lines ends the program before the game starts: one
  // line per bad line, status 2, and no line of it run, the good save
  // before them neither.
  void aBadScriptEndsTheRunWithStatus2_data() {
    QTest::addColumn<QByteArray>("skript");
    QTest::addColumn<QByteArray>("fehler");
    QTest::newRow("bad lines") << QByteArray("speichern a.pbm\ntaste Foo\nwarten 10\n\nwarten zehn\n")
                               << QByteArray(
                                      "s.txt:2: unbekannter Tastenname \"Foo\"; gemeint ist vielleicht \"F1\"\n"
                                      "s.txt:5: \"zehn\" ist keine ganze Zahl\n");
    QTest::newRow("waits beyond the clock")
        << QByteArray("warten 1\nwarten 9223372036854\n")
        << QByteArray("s.txt:2: die Wartezeiten ergeben zusammen mehr als 9223372036854 ms, die Reichweite der Uhr\n");
    QTest::newRow("missing file") << QByteArray() << QByteArray("fehlt.txt: das Skript laesst sich nicht lesen: ");
  }
  void aBadScriptEndsTheRunWithStatus2() {
    QFETCH(QByteArray, skript);
    QFETCH(QByteArray, fehler);
    const QString name = skript.isEmpty() ? "fehlt.txt" : "s.txt";
    if (!skript.isEmpty()) schreiben(ordner->filePath(name), skript);
    const Ergebnis e = spielen(ordner->path(), name);
    QVERIFY(e.beendet);
    QCOMPARE(e.status, 2);
    QVERIFY2(e.fehler.startsWith(fehler) && e.fehler.count('\n') == fehler.count('\n') + (skript.isEmpty() ? 1 : 0),
             e.fehler.constData());
    QCOMPARE(e.ausgabe, QByteArray());
    QCOMPARE(QDir(ordner->path()).entryList(QDir::Files), skript.isEmpty() ? QStringList{} : QStringList{name});
  }

  // A save that fails while the script runs ends the program with status 2
  // and the script's line, and nothing after it runs.
  void aSaveThatFailsEndsTheRunWithStatus2() {
    schreiben(ordner->filePath("s.txt"), "warten 100\nspeichern fehlt/a.pbm\nspeichern b.pbm\n");
    const Ergebnis e = spielen(ordner->path(), "s.txt");
    QVERIFY(e.beendet);
    QCOMPARE(e.status, 2);
    QCOMPARE(e.fehler,
             QByteArray("s.txt:2: das Bild liess sich nicht als fehlt/a.pbm speichern: den Ordner gibt es nicht\n"));
    QCOMPARE(QDir(ordner->path()).entryList(QDir::Files), QStringList{"s.txt"});
  }

private:
  std::unique_ptr<QTemporaryDir> ordner;
};

QTEST_GUILESS_MAIN(SkriptlaufTest)
#include "Skriptlauf.test.moc"
