#include "Westonbild.h"

#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Text.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <optional>

namespace {

// xdotool on the X server that weston takes its input from; its pointer
// positions are weston's physical output pixels.
bool xdotool(const QStringList& argumente) {
  QProcess befehl;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert("DISPLAY", qEnvironmentVariable("WESTON_X11_DISPLAY"));
  befehl.setProcessEnvironment(umgebung);
  befehl.start("xdotool", argumente);
  return befehl.waitForFinished(5000) && befehl.exitCode() == 0;
}

// The pointer onto the shell's panel at the output's top, where no window
// goes: weston keeps drawing the cursor where the pointer last was on the
// output, and it must not cover the board in a screenshot.
bool zeigerWeg() {
  return xdotool({"mousemove", "--sync", "600", QString::number(10 * qEnvironmentVariableIntValue("WESTON_SKALA"))});
}

std::shared_ptr<zeichenpult::Malflaeche> ziehbrett() {
  auto mal = zeichenpult::NewMalflaeche();  // the drag demo's figures
  mal->Hinzu(zeichenpult::NewRechteck(40, 60, 120, 80));
  mal->Hinzu(zeichenpult::NewRechteck(220, 300, 140, 30));
  mal->Hinzu(zeichenpult::NewText(60, 250, "Zieh mich!"));
  mal->Hinzu(zeichenpult::NewText(230, 420, "Ich auch"));
  return mal;
}

}  // namespace

// Real pointer input through the compositor: weston at output scale
// WESTON_SKALA takes the pointer of an X server, and the drag demo, on Qt's
// Wayland platform, gets it as wl_pointer events in output units, half units
// included at scale 2. A click at a physical pixel must reach the board
// pixel under it.
class WaylandzeigerTest : public QObject {
  Q_OBJECT

private:
  QProcess demo;
  QPoint ecke;  // the board's corner on the output, in physical pixels
  int bildhoehe = 0;

  // What the demo prints until it ends with `ende` (up to 5 s); with no
  // `ende`, what it prints in 400 ms, for a click that must report nothing.
  QByteArray ausgabe(const QByteArray& ende) {
    QElapsedTimer uhr;
    uhr.start();
    QByteArray gelesen;
    while (ende.isEmpty() ? uhr.elapsed() < 400 : !gelesen.endsWith(ende) && uhr.elapsed() < 5000) {
      demo.waitForReadyRead(50);
      gelesen += demo.readAllStandardOutput();
    }
    return gelesen;
  }
  bool klick(QPoint p, int knopf = 1) {
    const QPoint q = ecke + p;
    return xdotool({"mousemove", "--sync", QString::number(q.x()), QString::number(q.y()), "click",
                    QString::number(knopf)}) &&
           zeigerWeg();
  }
  std::optional<QPoint> warteAufBrett(const zeichenpult::Malflaeche& mal) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 20000) {
      const QImage bild = westonbild::bildschirm();
      if (const auto ort = westonbild::brettOrt(bild, mal)) {
        bildhoehe = westonbild::rahmen(bild, *ort).height();
        return ort;
      }
      QTest::qWait(100);
    }
    return std::nullopt;
  }

private slots:
  void initTestCase() {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove("QT_QPA_PLATFORM");  // the test's own offscreen platform
    demo.setProcessEnvironment(umgebung);
    demo.start(QStringLiteral(ZIEHDEMO_PROGRAMM), {});
    QVERIFY(demo.waitForStarted(5000));
    // Weston's X11 backend follows the pointer by its moves from where it
    // entered weston's window, so it must enter once from outside.
    QVERIFY(xdotool({"mousemove", "--sync", "1500", "1200"}));
    QVERIFY(zeigerWeg());
    const auto ort = warteAufBrett(*ziehbrett());
    QVERIFY2(ort, "the board does not show one screen pixel per board pixel");
    ecke = *ort;
    QCOMPARE(westonbild::rahmen(westonbild::bildschirm(), ecke).width(), 408);
  }

  void cleanupTestCase() {
    demo.kill();
    demo.waitForFinished(5000);
  }

  // The box's corner pixels are hits, the pixels beside them are not.
  void clicksHitExactPhysicalPixels_data() {
    QTest::addColumn<QPoint>("wo");
    QTest::addColumn<QByteArray>("gemeldet");
    const QByteArray treffer = "MitMausAngeklickt Kasten 40 60\nMitMausLosgelassen Kasten 40 60\n";
    QTest::newRow("top-left corner") << QPoint(40, 60) << treffer;
    QTest::newRow("left of it") << QPoint(39, 60) << QByteArray();
    QTest::newRow("above it") << QPoint(40, 59) << QByteArray();
    QTest::newRow("bottom-right corner") << QPoint(160, 140) << treffer;
    QTest::newRow("right of it") << QPoint(161, 140) << QByteArray();
    QTest::newRow("below it") << QPoint(160, 141) << QByteArray();
  }
  void clicksHitExactPhysicalPixels() {
    QFETCH(QPoint, wo);
    QFETCH(QByteArray, gemeldet);
    demo.readAllStandardOutput();
    QVERIFY(klick(wo));
    QCOMPARE(ausgabe(gemeldet), gemeldet);
  }

  // A drag through the compositor moves the box by the pointer's way; the
  // wheel over the board zooms, over the bottom bar it does not, and keys
  // typed into the zoom field zoom on Return. The screen shows the zoomed
  // board 1:1 each time.
  void dragWheelAndField() {
    demo.readAllStandardOutput();
    const auto zu = [this](QPoint p) {
      return QStringList{QString::number(ecke.x() + p.x()), QString::number(ecke.y() + p.y())};
    };
    QVERIFY(xdotool(QStringList{"mousemove", "--sync"} + zu({50, 70}) + QStringList{"mousedown", "1"}));
    QVERIFY(xdotool(QStringList{"mousemove", "--sync"} + zu({55, 72})));
    QVERIFY(xdotool(QStringList{"mousemove", "--sync"} + zu({68, 81}) + QStringList{"mouseup", "1"}));
    QVERIFY(zeigerWeg());
    QVERIFY(ausgabe("MitMausLosgelassen Kasten 58 71\n").endsWith("MitMausLosgelassen Kasten 58 71\n"));

    auto mal = ziehbrett();
    mal->Abwischen();
    mal->Hinzu(zeichenpult::NewRechteck(58, 71, 120, 80));
    mal->Hinzu(zeichenpult::NewRechteck(220, 300, 140, 30));
    mal->Hinzu(zeichenpult::NewText(60, 250, "Zieh mich!"));
    mal->Hinzu(zeichenpult::NewText(230, 420, "Ich auch"));
    QVERIFY(klick({300, 200}, 4));  // away from the user: out
    mal->SetZoom(0.9f);
    QVERIFY(warteAufBrett(*mal) == ecke);
    QVERIFY(klick({300, bildhoehe + 11}, 5));  // over the bottom bar: nothing
    QVERIFY(klick({300, 200}, 5));
    QVERIFY(klick({300, 200}, 5));
    mal->SetZoom(1.1f);
    QVERIFY(warteAufBrett(*mal) == ecke);

    QVERIFY(klick({408 - 40, bildhoehe + 11}));  // into the zoom field, at the bar's right end
    QVERIFY(xdotool({"key", "ctrl+a", "BackSpace", "2", "period", "5", "Return"}));
    mal->SetZoom(2.5f);
    QVERIFY(warteAufBrett(*mal) == ecke);
  }
};

QTEST_MAIN(WaylandzeigerTest)
#include "Waylandzeiger.test.moc"
