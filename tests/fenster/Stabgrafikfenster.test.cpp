#include "Xsitzung.h"
#include "tests/Programme.testhilfe.h"

#include "stabgrafik/Stabgrafik.testhilfe.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using programme::ausgabeBis;

// The chart drawn onto a surface by the chart's own rule.
std::shared_ptr<zeichenpult::Malflaeche> brettMit(const stabgrafik::Stabgrafik& grafik) {
  auto mal = stabgrafik::test::aufFlaeche(grafik);
  return mal;
}

const QByteArray menue = "0 - Programm beenden\n1 - Saeule hinzufuegen\n2 - Saeule loeschen\n";

}  // namespace

// The chart program in a real window, its console on pipes.
class StabgrafikfensterTest : public QObject {
  Q_OBJECT

private slots:
  void drawsTheChartAfterEveryChoiceAndEndsWhenClosedWhileReading() {
    Xsitzung x;
    QVERIFY(x.starte(QStringLiteral(STABGRAFIK_PROGRAMM)));
    QCOMPARE(ausgabeBis(x.prozess(), menue), menue);

    x.prozess().write("1\nAlpha\n10\n");
    QCOMPARE(ausgabeBis(x.prozess(), menue), "neuer Titel: Wert: " + menue);
    stabgrafik::Stabgrafik erwartet;
    erwartet.hinzufuegen("Alpha", 10);
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*brettMit(erwartet)), 0, 5000);

    x.prozess().write("1\nBeta\n-25\n1\nGamma\n7\n2\nAlpha\n");
    QCOMPARE(ausgabeBis(x.prozess(), "zu loeschender Titel: " + menue),
             "neuer Titel: Wert: " + menue + "neuer Titel: Wert: " + menue + "zu loeschender Titel: " + menue);
    erwartet.hinzufuegen("Beta", -25);
    erwartet.hinzufuegen("Gamma", 7);
    erwartet.loeschen("Alpha");
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*brettMit(erwartet)), 0, 5000);

    // The dialog waits for a menu choice; closing the window ends the program.
    x.schliessen();
    QVERIFY(x.endet(5000));
    QCOMPARE(x.prozess().exitStatus(), QProcess::NormalExit);
    QCOMPARE(x.prozess().exitCode(), 0);
  }

  // Under a German locale the zoom keeps to the values the field shows: the
  // wheel stops exactly at 29.9 and at 0.1, and a typed «1.25» gives 1.2.
  void zoomsUnderAGermanLocale() {
    Xsitzung x;
    QVERIFY(x.starte(QStringLiteral(STABGRAFIK_PROGRAMM), {}, {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8"}));
    QCOMPARE(ausgabeBis(x.prozess(), menue), menue);
    x.prozess().write("1\nA\n5\n");
    QCOMPARE(ausgabeBis(x.prozess(), menue), "neuer Titel: Wert: " + menue);
    stabgrafik::Stabgrafik grafik;
    grafik.hinzufuegen("A", 5);
    const auto erwartet = brettMit(grafik);
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet), 0, 5000);

    // Wheel button 5 turns towards the user: one step in per click.
    const QString fenster = QString::number(x.fenster());
    const auto rad = [&](const char* knopf, int mal) {
      return x.xdotool({"mousemove", "--window", fenster, "200", "200", "click", "--repeat", QString::number(mal),
                        "--delay", "5", knopf});
    };
    QVERIFY(rad("5", 289 + 1));  // the last step would reach 30
    erwartet->SetZoom(29.9f);
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet), 0, 5000);
    QVERIFY(rad("4", 298 + 1));  // the last step would reach 0
    erwartet->SetZoom(0.1f);     // a millionth more would hide the bar's left edge
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet), 0, 5000);

    const QImage bild = x.bild();
    QVERIFY(x.xdotool({"windowfocus", "--sync", fenster}));
    QVERIFY(x.xdotool({"mousemove", "--window", fenster, QString::number(bild.width() - 20),
                       QString::number(bild.height() - 10), "click", "1"}));
    QVERIFY(x.xdotool({"key", "ctrl+a", "BackSpace", "1", "period", "2", "5", "Return"}));
    erwartet->SetZoom(1.2f);
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*erwartet), 0, 5000);

    x.schliessen();
    QVERIFY(x.endet(5000));
    QCOMPARE(x.prozess().exitCode(), 0);
  }

  void afterTheEndOfInputTheChartStaysUntilClosed() {
    Xsitzung x;
    QVERIFY(x.starte(QStringLiteral(STABGRAFIK_PROGRAMM)));
    x.prozess().write("1\nA\n5\n");
    x.prozess().closeWriteChannel();
    stabgrafik::Stabgrafik erwartet;
    erwartet.hinzufuegen("A", 5);
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*brettMit(erwartet)), 0, 5000);
    QTest::qWait(300);
    QCOMPARE(x.prozess().state(), QProcess::Running);
    const QByteArray ausgabe = x.prozess().readAllStandardOutput();
    QVERIFY2(ausgabe.size() < 1000, "the dialog must not spin writing menus");
    x.schliessen();
    QVERIFY(x.endet(5000));
    QCOMPARE(x.prozess().exitCode(), 0);
  }

  // xvfb-run's server wants its cookie: without it the connection is refused,
  // and the program names the display and gives Qt's reason.
  void aServerThatRefusesTheConnectionIsNamedWithQtsReason() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QFile leer(ordner.filePath("Xauthority"));
    QVERIFY(leer.open(QIODevice::WriteOnly));
    leer.close();
    const QString anzeige = qEnvironmentVariable("DISPLAY");
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("XAUTHORITY", leer.fileName());
    umgebung.insert("HOME", ordner.path());
    umgebung.remove("WAYLAND_DISPLAY");
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(STABGRAFIK_PROGRAMM));
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(p.readAllStandardOutput(), QByteArray());
    // The X library's own complaint may come first; the program's two lines end it.
    const QList<QByteArray> zeilen = p.readAllStandardError().trimmed().split('\n');
    QVERIFY(zeilen.size() >= 2);
    const QByteArray& rat = zeilen[zeilen.size() - 2];
    const QByteArray& grund = zeilen.back();
    const QByteArray genannt = ("(DISPLAY=" + anzeige).toUtf8();
    QVERIFY2(rat.startsWith("zeichenpult: ") && (rat.contains(genannt + ")") || rat.contains(genannt + ", ")) &&
                 !rat.contains("kein Bildschirm"),
             rat);
    QVERIFY2(grund.startsWith("zeichenpult: Qt: ") && grund.contains(anzeige.toUtf8()), grund);
  }
};

QTEST_MAIN(StabgrafikfensterTest)
#include "Stabgrafikfenster.test.moc"
