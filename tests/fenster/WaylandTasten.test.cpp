// The drag demo's key path on Wayland: weston runs with its X11 backend on
// the test's X server, so xdotool types into weston's window, and weston
// hands the keys to the demo, a Wayland client. weston takes its keymap from
// the X server, so a layout switched there reaches the demo as a new keymap.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class WaylandTastenTest : public QObject {
  Q_OBJECT

private:
  QTemporaryDir laufzeit;  // XDG_RUNTIME_DIR of weston and the demo
  QProcess weston;
  QProcess demo;
  QString fenster;  // weston's X window
  QString westonLog;

  bool xdotool(const QStringList& argumente) {
    QProcess befehl;
    befehl.start("xdotool", argumente);
    return befehl.waitForFinished(5000) && befehl.exitCode() == 0;
  }
  bool klickAuf(int px, int py) {
    return xdotool({"mousemove", "--window", fenster, QString::number(px), QString::number(py)}) &&
           xdotool({"click", "1"});
  }

  // The lines the demo (or another client) printed until the marker key x:
  // none for a key without a name.
  QStringList ausgabe() { return ausgabe(demo); }
  QStringList ausgabe(QProcess& kunde) {
    if (!xdotool({"key", "x"})) return {"<xdotool failed>"};
    QStringList zeilen;
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 5000) {
      while (kunde.canReadLine()) {
        const QString zeile = QString::fromUtf8(kunde.readLine()).trimmed();
        if (zeile == "Taste X") return zeilen;
        zeilen << zeile;
      }
      kunde.waitForReadyRead(100);
    }
    return zeilen << "<no Taste X>";
  }

  // weston's X window, from its log.
  bool westonBereit() {
    const QRegularExpression ausgabeFenster("window id (\\d+)");
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 10000) {
      weston.waitForReadyRead(100);
      westonLog += QString::fromUtf8(weston.readAll());
      const auto treffer = ausgabeFenster.match(westonLog);
      if (treffer.hasMatch() && QFile::exists(laufzeit.filePath("wayland-tasten"))) {
        fenster = treffer.captured(1);
        return true;
      }
    }
    return false;
  }

  // The demo draws and takes keys once weston shows it: the marker key
  // comes through.
  bool demoBereit() {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 10000) {
      if (!klickAuf(300, 150)) return false;
      if (ausgabe().isEmpty()) return true;
      demo.readAll();
    }
    return false;
  }

private slots:
  void initTestCase() {
    QVERIFY(laufzeit.isValid());
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("XDG_RUNTIME_DIR", laufzeit.path());
    weston.setProcessEnvironment(umgebung);
    weston.setProcessChannelMode(QProcess::MergedChannels);
    weston.start("weston", {"--backend=x11-backend.so", "--use-pixman", "--shell=kiosk-shell.so",
                            "--socket=wayland-tasten", "--width=600", "--height=700", "--idle-time=0"});
    QVERIFY2(westonBereit(), qPrintable(westonLog));
    QVERIFY(xdotool({"windowfocus", "--sync", fenster}));

    umgebung.insert("WAYLAND_DISPLAY", "wayland-tasten");
    umgebung.insert("QT_QPA_PLATFORM", "wayland");
    demo.setProcessEnvironment(umgebung);
    demo.start(QStringLiteral(ZIEHDEMO_PROGRAMM));
    QVERIFY(demo.waitForStarted(5000));
    QVERIFY2(demoBereit(), qPrintable(QString::fromUtf8(demo.readAllStandardError())));
    // Clicks through the nested compositor do not always arrive, so the
    // board may or may not hold the focus now. Two Tabs end on the board
    // either way: from nothing through the zoom field, or from the board
    // (which hears the first Tab) through the field and back.
    QVERIFY(xdotool({"key", "Tab", "Tab"}));
    const QStringList gehoert = ausgabe();
    QVERIFY2(gehoert.isEmpty() || gehoert == QStringList{"Taste Tab"}, qPrintable(gehoert.join(", ")));
  }

  void cleanupTestCase() {
    demo.kill();
    demo.waitForFinished(2000);
    weston.terminate();
    weston.waitForFinished(5000);
  }

  // The modifiers by their keycodes (xdotool holds a modifier's left-hand
  // key before a modifier's keysym).
  void keysOnTheFocusedSurface_data() {
    QTest::addColumn<QStringList>("tasten");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("Shift+1 is 1") << QStringList{"shift+1"} << QStringList{"Taste LeftShift", "Taste 1"};
    QTest::newRow("right-hand modifiers")
        << QStringList{"62", "105", "108", "134"}
        << QStringList{"Taste RightShift", "Taste RightControl", "Taste RightAlt", "Taste RightSuper"};
    QTest::newRow("keypad") << QStringList{"KP_Multiply", "KP_Add", "KP_Subtract", "KP_Divide", "KP_5", "KP_Enter"}
                            << QStringList{"Taste *", "Taste +", "Taste -", "Taste /", "Taste 5", "Taste KP_Enter"};
    QTest::newRow("Escape, F1, Space") << QStringList{"Escape", "F1", "space"}
                                       << QStringList{"Taste Escape", "Taste F1", "Taste Space"};
  }
  void keysOnTheFocusedSurface() {
    QFETCH(QStringList, tasten);
    QFETCH(QStringList, zeilen);
    QVERIFY(xdotool(QStringList{"key"} + tasten));
    QCOMPARE(ausgabe(), zeilen);
  }

  // Qt makes a held key's repeats on Wayland and marks them.
  void aHeldKeyCountsOnceOnTheSurface() {
    QVERIFY(xdotool({"keydown", "b"}));
    QTest::qWait(1000);
    QVERIFY(xdotool({"keyup", "b"}));
    QCOMPARE(ausgabe(), QStringList{"Taste B"});
  }

  // On a German layout Y and Z change places, '-' lies where the US layout
  // has '/', and the right Alt key gives AltGr and stays "RightAlt".
  void germanLayoutWhileOpen() {
    QCOMPARE(QProcess::execute("setxkbmap", {"-layout", "de"}), 0);
    QVERIFY(xdotool({"key", "z", "y", "minus", "108", "shift+7", "ssharp"}));
    QCOMPARE(ausgabe(), (QStringList{"Taste Z", "Taste Y", "Taste -", "Taste RightAlt", "Taste LeftShift", "Taste 7"}));
  }

  // Qt's repeats come as a release and a press, both marked: the key counts
  // as held through them and is released once. A client that prints its
  // key releases and, at G, whether Left is held takes the compositor's
  // focus from the demo.
  void aHeldKeyIsHeldUntilItsOneRelease() {
    QProcess kunde;
    kunde.setProcessEnvironment(demo.processEnvironment());
    kunde.start(QStringLiteral(HALTEKUNDE_PROGRAMM));
    QVERIFY(kunde.waitForStarted(5000));
    QElapsedTimer uhr;
    uhr.start();
    while (ausgabe(kunde) != QStringList() && uhr.elapsed() < 10000) kunde.readAll();
    // Two Tabs end on the board, from nothing or from the board (see initTestCase).
    QVERIFY(xdotool({"key", "Tab", "Tab"}));
    const QStringList gehoert = ausgabe(kunde);
    QVERIFY2(gehoert.isEmpty() || gehoert == QStringList({"Taste Tab", "Los Tab"}), qPrintable(gehoert.join(", ")));
    QVERIFY(xdotool({"keydown", "Left", "sleep", "1", "key", "g"}));
    QVERIFY(xdotool({"sleep", "0.5", "keyup", "Left", "key", "g"}));
    QCOMPARE(ausgabe(kunde), QStringList({"Taste Left", "Gehalten Left", "Taste G", "Los G", "Los Left", "Gehalten",
                                          "Taste G", "Los G"}));
    kunde.kill();
    kunde.waitForFinished(2000);
  }
};

QTEST_GUILESS_MAIN(WaylandTastenTest)
#include "WaylandTasten.test.moc"
