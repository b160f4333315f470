/*
 * Records a session in a real window, replays the recording without one and compares the two saved
 * pictures. The recording is read only after the client has ended. Temporary files carry the
 * script and pictures between the runs.
 */
#include "Aufnahmesitzung.testhilfe.h"
#include "Xsitzung.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// A session in the Qt window recorded with ZEICHENPULT_AUFNAHME and played
// back without a window: the client saves the same picture at the end of
// both runs (see Aufnahmesitzung).
class AufnahmeTest : public QObject {
  Q_OBJECT

private slots:
  void replayGivesTheWindowsPicture() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString skript = ordner.filePath("sitzung.txt");
    const QString imFenster = ordner.filePath("fenster.png");
    const QString nachgespielt = ordner.filePath("nachgespielt.png");

    Xsitzung x;
    QVERIFY(x.starte(QStringLiteral(AUFNAHMEKUNDE_PROGRAMM), {imFenster}, {"ZEICHENPULT_AUFNAHME=" + skript}));
    // The session begins with key presses before any click, so the window needs the keyboard
    // first.
    QVERIFY(x.xdotool({"windowfocus", "--sync", QString::number(x.fenster())}));
    QTest::qWait(200);
    const QImage fenster = x.bild();
    QVERIFY(aufnahmesitzung::spielen(x, {fenster.width() - 20, fenster.height() - 10}));

    const QByteArray aufnahme = aufnahmesitzung::lesen(skript);
    // Each entry begins and ends with a line feed, so only whole lines match.
    for (const QByteArray& zeile : aufnahmesitzung::zeilen)
      QVERIFY2(aufnahme.contains(zeile), (zeile + " is missing from:\n" + aufnahme).constData());
    // Checked separately, since two runs that both missed the drags would still agree.
    QVERIFY(aufnahmesitzung::zeigtDieZuege(imFenster));

    QVERIFY(aufnahmesitzung::nachspielen({QStringLiteral(AUFNAHMEKUNDE_PROGRAMM)}, skript, ordner.filePath("ohne.png"),
                                         nachgespielt));
    QProcess vergleich;
    vergleich.start(QStringLiteral(VERGLEICH_PROGRAMM), {imFenster, nachgespielt});
    QVERIFY(vergleich.waitForFinished(5000));
    QVERIFY2(vergleich.exitCode() == 0, (vergleich.readAll() + "\n" + aufnahme).constData());
    // Stricter than the comparison program's verdict: the files must match byte for byte.
    QCOMPARE(aufnahmesitzung::lesen(nachgespielt), aufnahmesitzung::lesen(imFenster));
  }
};

QTEST_MAIN(AufnahmeTest)
#include "Aufnahme.test.moc"
