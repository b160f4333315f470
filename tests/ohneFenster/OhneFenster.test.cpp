#include "stabgrafik/Stabgrafik.h"
#include "zeichenpult/intern/Malflaeche.h"
#include "zeichenpult/Rechteck.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Nothing of the caller's environment but PATH: no DISPLAY, no Qt platform.
QProcessEnvironment sauber(const QString& bild) {
  QProcessEnvironment umgebung;
  umgebung.insert("PATH", "/usr/bin:/bin");
  if (!bild.isEmpty()) umgebung.insert("ZEICHENPULT_OHNE_FENSTER", bild);
  return umgebung;
}

struct Ergebnis {
  bool beendet = false;
  QProcess::ExitStatus art = QProcess::CrashExit;
  int status = -1;
  QByteArray ausgabe;
  QByteArray fehler;
};

Ergebnis laufen(const QString& programm, const QStringList& argumente, const QProcessEnvironment& umgebung,
                const QByteArray& eingabe) {
  QProcess p;
  p.setProcessEnvironment(umgebung);
  p.start(programm, argumente);
  if (!p.waitForStarted(5000)) return {};
  p.write(eingabe);
  p.closeWriteChannel();
  Ergebnis e;
  e.beendet = p.waitForFinished(10000);
  if (!e.beendet) p.kill();
  e.art = p.exitStatus();
  e.status = p.exitCode();
  e.ausgabe = p.readAllStandardOutput();
  e.fehler = p.readAllStandardError();
  return e;
}

// The window's image at zoom 1, by the surface's own pixel rule.
QImage erwartet(const zeichenpult::Malflaeche& mal) {
  QImage bild(400, 500, QImage::Format_Grayscale8);
  mal.zeichneBild(bild.bits(), bild.width(), bild.height(), bild.bytesPerLine());
  return bild;
}

int abweichungen(const QString& datei, const QImage& soll) {
  const QImage gelesen = QImage(datei).convertToFormat(QImage::Format_Grayscale8);
  if (gelesen.size() != soll.size()) return -1;
  int anzahl = 0;
  for (int y = 0; y < soll.height(); ++y)
    for (int x = 0; x < soll.width(); ++x) anzahl += gelesen.constScanLine(y)[x] != soll.constScanLine(y)[x];
  return anzahl;
}

QImage rechteckBild(bool mitRechteck) {
  auto mal = zeichenpult::NewMalflaeche();
  if (mitRechteck) mal->NeuesRechteck(10, 20, 30, 40);
  return erwartet(*mal);
}

}  // namespace

// The board's run without a window, as a teacher's check script uses it.
class OhneFensterTest : public QObject {
  Q_OBJECT

private slots:
  void init() {  // a fresh folder per case
    ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(ordner->isValid());
  }

  void stabgrafikSavesTheChartAndEnds_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QByteArray>("eingabe");
    QTest::addColumn<QStringList>("balken");
    QTest::newRow("png, one bar") << "chart.png" << QByteArray("1\nA\n10\n0\n") << QStringList{"A=10"};
    QTest::newRow("pbm, two bars") << "chart.pbm" << QByteArray("1\nA\n10\n1\nB\n-5\n0\n") << QStringList{"A=10", "B=-5"};
    QTest::newRow("input ends without 0") << "chart.png" << QByteArray("1\nNord\n7\n") << QStringList{"Nord=7"};
    QTest::newRow("no bars") << "chart.png" << QByteArray("0\n") << QStringList{};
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
    QCOMPARE(e.fehler, QByteArray());
    QVERIFY(e.ausgabe.startsWith("0 - Programm beenden\n"));  // the dialog ran as usual

    stabgrafik::Stabgrafik grafik;
    for (const QString& b : balken) grafik.hinzufuegen(b.section('=', 0, 0).toStdString(), b.section('=', 1).toInt());
    auto mal = zeichenpult::NewMalflaeche();
    grafik.zeichnen(*mal);
    QCOMPARE(abweichungen(pfad, erwartet(*mal)), 0);
    QCOMPARE(QDir(ordner->path()).entryList(QDir::Files), QStringList{datei});  // nothing left beside it
  }

  void withNeitherDisplayNorVariableOneLineAndStatusOne() {
    const Ergebnis e = laufen(STABGRAFIK_PROGRAMM, {}, sauber({}), "0\n");
    QVERIFY(e.beendet);
    QCOMPARE(e.art, QProcess::NormalExit);  // no abort, no core
    QCOMPARE(e.status, 1);
    QCOMPARE(e.fehler.count('\n'), 1);
    QVERIFY2(e.fehler.contains("DISPLAY") && e.fehler.contains("ZEICHENPULT_OHNE_FENSTER=<bild.png>"), e.fehler);
    QCOMPARE(e.ausgabe, QByteArray());  // the client function never started
  }

  void clientFunctionsEndingEachWay_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("meldung");
    QTest::addColumn<bool>("mitRechteck");
    QTest::newRow("returns") << "nichts" << 0 << QByteArray() << true;
    QTest::newRow("empty function") << "leer" << 0 << QByteArray() << false;
    QTest::newRow("std::exception") << "werfen" << 1
                                    << QByteArray("zeichenpult: die Client-Funktion endete mit einer Ausnahme: "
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

  void aPictureThatCannotBeSavedFailsTheRun() {
    const QString pfad = ordner->filePath("fehlt/bild.png");
    const Ergebnis e = laufen(PROBEKUNDE_PROGRAMM, {"nichts"}, sauber(pfad), {});
    QVERIFY(e.beendet);
    QCOMPARE(e.status, 1);
    QCOMPARE(e.fehler, "zeichenpult: das Bild liess sich nicht als " + pfad.toUtf8() + " speichern\n");
  }

private:
  std::unique_ptr<QTemporaryDir> ordner;
};

QTEST_GUILESS_MAIN(OhneFensterTest)
#include "OhneFenster.test.moc"
