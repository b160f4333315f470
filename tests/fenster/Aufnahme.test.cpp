#include "Xsitzung.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// A session in the real window recorded with ZEICHENPULT_AUFNAHME, played
// back without a window: the client (Aufnahmekunde) saves the same picture
// at the end of both runs. The session has keys while nothing and while the
// surface holds the focus, a tap, two drags with pauses between their
// steps (one at zoom 2), a wheel step and a zoom typed into the field, and
// the client's walking block counts the frames until the window closes.
class AufnahmeTest : public QObject {
  Q_OBJECT

private:
  Xsitzung x;

  bool bewege(int px, int py) {
    return x.xdotool({"mousemove", "--window", QString::number(x.fenster()), QString::number(px), QString::number(py)});
  }
  // Pressed at `von`, then `schritte` moves of (dx, dy) 50 ms apart, released.
  bool ziehe(QPoint von, int dx, int dy, int schritte) {
    if (!bewege(von.x(), von.y()) || !x.xdotool({"mousedown", "1"})) return false;
    for (int i = 1; i <= schritte; ++i) {
      QTest::qWait(50);
      if (!bewege(von.x() + dx * i, von.y() + dy * i)) return false;
    }
    QTest::qWait(50);
    return x.xdotool({"mouseup", "1"});
  }

  static QByteArray lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
  }

private slots:
  void replayGivesTheWindowsPicture() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString skript = ordner.filePath("sitzung.txt");
    const QString imFenster = ordner.filePath("fenster.png");
    const QString nachgespielt = ordner.filePath("nachgespielt.png");

    QVERIFY(x.starte(QStringLiteral(AUFNAHMEKUNDE_PROGRAMM), {imFenster}, {"ZEICHENPULT_AUFNAHME=" + skript}));
    QVERIFY(x.xdotool({"windowfocus", "--sync", QString::number(x.fenster())}));
    QTest::qWait(200);
    QVERIFY(x.xdotool({"key", "--delay", "120", "Right", "Right"}));  // nothing focused: the typed-key hook
    QTest::qWait(150);
    QVERIFY(bewege(120, 160) && x.xdotool({"click", "1"}));  // a tap on the box, which focuses the surface
    QTest::qWait(150);
    QVERIFY(x.xdotool({"key", "Right"}));
    QTest::qWait(150);
    QVERIFY(ziehe({110, 170}, 10, 0, 5));  // the box from column 100 to 140
    QTest::qWait(150);
    QVERIFY(bewege(200, 300) && x.xdotool({"click", "5"}));  // towards the user: zoom 1.1
    QTest::qWait(150);
    const QImage fenster = x.bild();
    QVERIFY(bewege(fenster.width() - 20, fenster.height() - 10) && x.xdotool({"click", "1"}));
    QVERIFY(x.xdotool({"key", "--delay", "80", "ctrl+a", "2", "Return"}));  // the field's "1.1" replaced: zoom 2
    QTest::qWait(200);
    QVERIFY(ziehe({300, 340}, -10, 0, 4));  // at zoom 2 by 20 columns back, to 120
    QTest::qWait(400);
    x.schliessen();
    QVERIFY(x.endet(5000));
    QCOMPARE(x.prozess().exitCode(), 0);

    const QByteArray aufnahme = lesen(skript);
    for (const char* zeile : {"\nhalten Right\n", "\nloslassen Right\n", "\ntippen 120 160\n",
                              "\nziehen 110 170 160 170 5\n", "\nrad 1 200 300\n", "\nzoom 2\n",
                              "\nziehen 300 340 260 340 4\n"})
      QVERIFY2(aufnahme.contains(zeile), (zeile + QByteArray(" is missing from:\n") + aufnahme).constData());
    // The window's picture shows both drags: the box ended at columns 120 to 180.
    const QImage bild(imFenster);
    QVERIFY(!bild.isNull());
    QCOMPARE(bild.pixelColor(175, 170), QColor(Qt::black));
    QCOMPARE(bild.pixelColor(110, 170), QColor(Qt::white));

    QProcess nachspiel;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("ZEICHENPULT_OHNE_FENSTER", ordner.filePath("ohne.png"));
    umgebung.insert("ZEICHENPULT_EINGABE", skript);
    umgebung.remove("DISPLAY");
    nachspiel.setProcessEnvironment(umgebung);
    nachspiel.start(QStringLiteral(AUFNAHMEKUNDE_PROGRAMM), {nachgespielt});
    QVERIFY(nachspiel.waitForFinished(20000));
    QCOMPARE(nachspiel.exitCode(), 0);

    QProcess vergleich;
    vergleich.start(QStringLiteral(VERGLEICH_PROGRAMM), {imFenster, nachgespielt});
    QVERIFY(vergleich.waitForFinished(5000));
    QVERIFY2(vergleich.exitCode() == 0, (vergleich.readAll() + "\n" + aufnahme).constData());
    QCOMPARE(lesen(nachgespielt), lesen(imFenster));
  }
};

QTEST_MAIN(AufnahmeTest)
#include "Aufnahme.test.moc"
