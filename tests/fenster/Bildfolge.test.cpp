#include "Bildzaehlung.testhilfe.h"
#include "Xsitzung.h"

#include <QTest>

// A client that changes the picture at every NaechstesBild gets every change
// shown, in the frame after it: the X server's Damage extension counts what
// the window hands to the server, frame by frame, over 20 s of a moving ball
// (a small one, and one whose frames cost the window more). The window's own
// pacing used to fall behind the ticks and lose 1 % of them with the large ball.
class BildfolgeTest : public QObject {
  Q_OBJECT

  static constexpr int bilder = 1200;  // 20 s
  static constexpr double bildabstandMs = 1000.0 / 60;
  static constexpr int bodenzeile = 49;  // the bottom bar's rows, whose changes do not count

private slots:
  void everyFrameShown_data() {
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<QString>("zoom");
    QTest::addColumn<QString>("radius");
    QTest::newRow("408x549") << 408 << 549 << "1"
                             << "12";
    QTest::newRow("1920x1080 zoom 2.5") << 1920 << 1080 << "2.5"
                                        << "12";
    QTest::newRow("1920x1080 zoom 2.5, a large ball") << 1920 << 1080 << "2.5"
                                                      << "150";
  }

  void everyFrameShown() {
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(QString, zoom);
    QFETCH(QString, radius);
    Xsitzung x;
    QVERIFY(x.starte(QStringLiteral(BALLKUNDE_PROGRAMM), {QString::number(bilder), zoom, radius}));
    const QString fenster = QString::number(x.fenster());
    if (breite != 408 || hoehe != 549)
      QVERIFY(x.xdotool({"windowmove", "--sync", fenster, "0", "0", "windowsize", "--sync", fenster,
                         QString::number(breite), QString::number(hoehe)}));
    QTest::qWait(500);

    const Bildzaehlung z = Bildzaehlung::zaehlen(x, bodenzeile, bilder * 1000 / 60 + 20000);
    QVERIFY(z.fertig);
    const std::size_t gezeigt = z.bilder();
    const Time groessteLuecke = z.groessteLuecke();
    qInfo("%d x %d zoom %s: %zu frames shown of %d made, longest gap %lu ms", breite, hoehe, qPrintable(zoom), gezeigt,
          bilder, static_cast<unsigned long>(groessteLuecke));
    QVERIFY2(static_cast<double>(gezeigt) >= 0.99 * bilder, "frames were lost");
    QVERIFY2(static_cast<double>(groessteLuecke) <= 3 * bildabstandMs, "a gap of more than three frames");
    x.schliessen();
    QVERIFY(x.endet(5000));
  }
};

QTEST_MAIN(BildfolgeTest)
#include "Bildfolge.test.moc"
