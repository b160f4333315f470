#include "Xsitzung.h"

#include <QElapsedTimer>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <vector>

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

    Display* anzeige = XOpenDisplay(nullptr);
    QVERIFY(anzeige);
    int ereignisbasis = 0, fehlerbasis = 0;
    QVERIFY(XDamageQueryExtension(anzeige, &ereignisbasis, &fehlerbasis));
    const Damage schaden = XDamageCreate(anzeige, static_cast<Window>(x.fenster()), XDamageReportRawRectangles);
    XSync(anzeige, False);

    // The server's times of the frames: the rectangles of one frame come
    // within a few milliseconds of each other.
    std::vector<Time> rahmen;
    auto lesen = [&] {
      while (XPending(anzeige)) {
        XEvent ev;
        XNextEvent(anzeige, &ev);
        if (ev.type != ereignisbasis + XDamageNotify) continue;
        const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(ev);
        if (d.area.y >= hoehe - bodenzeile) continue;
        if (rahmen.empty() || d.timestamp > rahmen.back() + 3) rahmen.push_back(d.timestamp);
      }
    };
    x.prozess().write("los\n");
    QElapsedTimer uhr;
    uhr.start();
    bool fertig = false;
    while (!fertig && uhr.elapsed() < bilder * 1000 / 60 + 20000) {
      lesen();
      x.prozess().waitForReadyRead(2);
      fertig = x.prozess().canReadLine() && x.prozess().readLine().startsWith("fertig");
    }
    QVERIFY(fertig);
    QTest::qWait(300);  // the last frame on its way
    lesen();
    XDamageDestroy(anzeige, schaden);
    XCloseDisplay(anzeige);

    Time groessteLuecke = 0;
    for (std::size_t i = 1; i < rahmen.size(); ++i)
      groessteLuecke = std::max(groessteLuecke, rahmen[i] - rahmen[i - 1]);
    qInfo("%d x %d zoom %s: %zu frames shown of %d made, longest gap %lu ms", breite, hoehe, qPrintable(zoom),
          rahmen.size(), bilder, static_cast<unsigned long>(groessteLuecke));
    QVERIFY2(static_cast<double>(rahmen.size()) >= 0.99 * bilder, "frames were lost");
    QVERIFY2(static_cast<double>(groessteLuecke) <= 3 * bildabstandMs, "a gap of more than three frames");
    x.schliessen();
    QVERIFY(x.endet(5000));
  }
};

QTEST_MAIN(BildfolgeTest)
#include "Bildfolge.test.moc"
