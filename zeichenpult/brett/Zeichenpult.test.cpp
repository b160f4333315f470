#include "zeichenpult/Zeichenpult.h"

#include "zeichenpult/figuren/Figuren.testhilfe.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Text.h"
#include "zeichenpult/brett/Brettzugang.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace zeichenpult;

namespace {

// The window as the user sees it, while it is shown.
QWidget* brettfenster() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == "Zeichenpult" && w->isVisible()) return w;
  return nullptr;
}

// The picture as the window shows it at zoom 1: a blank board's frame plus
// the figures, pixel for pixel.
QImage beiZoomEins(const std::vector<std::shared_ptr<Geo>>& figuren) {
  auto mal = NewMalflaeche();
  for (const auto& f : figuren) mal->Hinzu(f);
  QImage bild(400, 500, QImage::Format_Grayscale8);
  for (int y = 0; y < 500; ++y)
    for (int x = 0; x < 400; ++x) bild.scanLine(y)[x] = static_cast<uchar>(mal->zeichnen(x, y, 400, 500) >> 8);
  return bild;
}

// The zoom field's text, read on the window's thread.
QString zoomfeldText() {
  QString text;
  QMetaObject::invokeMethod(
      qApp,
      [&text] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->windowTitle() == "Zeichenpult")
            if (auto* feld = w->findChild<QLineEdit*>()) text = feld->text();
      },
      Qt::BlockingQueuedConnection);
  return text;
}

QString genau(float zoom) { return QString::number(zoom, 'g', 9); }

// A point whose first drawing says so, waits until another thread is about
// to come to the board, gives it time to get there, and then closes the
// window: Zeichnen runs with the surface's lock held.
class SchliessenderPunkt : public Punkt {
public:
  SchliessenderPunkt(Zeichenpult& brett, std::atomic<bool>& zeichnet, const std::atomic<bool>& unterwegs)
      : Punkt(5, 5), brett(brett), zeichnet(zeichnet), unterwegs(unterwegs) {}
  void Zeichnen(Matrix& punkte) const override {
    Punkt::Zeichnen(punkte);
    if (erstesMal.exchange(false)) {
      zeichnet = true;
      while (!unterwegs) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      brett.Schliessen();
    }
  }

private:
  Zeichenpult& brett;
  std::atomic<bool>& zeichnet;
  const std::atomic<bool>& unterwegs;
  mutable std::atomic<bool> erstesMal{true};
};

// Aborts the test program when the run it watches has not ended in time: a
// deadlock would otherwise hold it until the suite's own timeout.
class Wachhund {
public:
  explicit Wachhund(const char* was)
      : faden([this, was] {
          std::unique_lock sperre(zustand);
          if (!bedingung.wait_for(sperre, std::chrono::seconds(10), [this] { return fertig; })) {
            std::fprintf(stderr, "no end within 10 s: %s\n", was);
            std::abort();
          }
        }) {}
  ~Wachhund() {
    {
      std::lock_guard sperre(zustand);
      fertig = true;
    }
    bedingung.notify_all();
    faden.join();
  }

private:
  std::mutex zustand;
  std::condition_variable bedingung;
  bool fertig = false;
  std::thread faden;
};

bool gleich(const QString& datei, const QImage& soll) {
  return QImage(datei).convertToFormat(QImage::Format_Grayscale8) == soll;
}

}  // namespace

// NewZeichenpult as a client uses it: the client function runs on its own
// thread while the window is open, and may go on after the window closed.
class ZeichenpultTest : public QObject {
  Q_OBJECT

private slots:
  void runsTheClientAndReturnsWhenTheWindowCloses() {
    std::atomic<bool> gezeichnet{false};
    std::atomic<bool> weiter{true};
    std::atomic<int> nachDemSchliessen{0};
    std::thread::id clientThread;
    std::shared_ptr<Zeichenpult> brett = NewZeichenpult([&](Zeichenpult& b) {
      clientThread = std::this_thread::get_id();
      b.NeuesRechteck(10, 20, 5, 3);
      b.NeuerText(10, 40, "A");
      gezeichnet = true;
      // The window closes from its own thread while this one keeps drawing.
      QMetaObject::invokeMethod(qApp, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->windowTitle() == "Zeichenpult") w->close();
      });
      while (weiter) {
        b.Abwischen();
        b.NeuesRechteck(10, 20, 5, 3);
        b.NeuerText(10, 40, "A");
        ++nachDemSchliessen;
      }
    });
    QVERIFY(gezeichnet);
    QVERIFY(clientThread != std::this_thread::get_id());
    const int bisher = nachDemSchliessen;
    QTRY_VERIFY(nachDemSchliessen > bisher + 100);  // drawing after the close goes nowhere, harmlessly
    weiter = false;
    QTest::qWait(20);

    auto erwartet = NewMatrix();
    NewRechteck(10, 20, 5, 3)->Zeichnen(*erwartet);
    NewText(10, 40, "A")->Zeichnen(*erwartet);
    QVERIFY(test::schwarzePixel(flaecheVon(*brett)->GetMatrix()) == test::schwarzePixel(*erwartet));
    QCOMPARE(brett->GetZoom(), 1.0f);
  }

  // Offen while the window is shown; Schliessen closes it from the calling
  // thread, the client's or any other, and NewZeichenpult returns.
  void schliessenFromAnyThreadEndsTheRun_data() {
    QTest::addColumn<bool>("vomClient");
    QTest::newRow("client thread") << true;
    QTest::newRow("another thread") << false;
  }
  void schliessenFromAnyThreadEndsTheRun() {
    QFETCH(bool, vomClient);
    std::atomic<bool> offenAmAnfang{false};
    std::atomic<bool> nochOffen{false};
    // A run that Schliessen did not end is ended by hand, and fails.
    bool vonHand = false;
    QTimer notfall;
    notfall.setSingleShot(true);
    connect(&notfall, &QTimer::timeout, [&vonHand] {
      if (QWidget* w = brettfenster()) {
        vonHand = true;
        w->close();
      }
    });
    notfall.start(5000);
    const auto brett = NewZeichenpult([&](Zeichenpult& b) {
      offenAmAnfang = b.Offen();
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      nochOffen = b.Offen();
      if (vomClient)
        b.Schliessen();
      else
        std::thread([&b] { b.Schliessen(); }).join();
    });
    notfall.stop();
    QVERIFY(!vonHand);
    QVERIFY(offenAmAnfang);
    QVERIFY(nochOffen);
    QVERIFY(!brett->Offen());
    QVERIFY(!brett->Fehlgeschlagen());
    QVERIFY(!brettfenster());
    brett->Schliessen();  // after the end: nothing to close, harmless
  }

  // The window stays with what was drawn until it is closed; the board then
  // says the run failed.
  void anExceptionLeavesTheWindowOpenAndFailsTheRun() {
    std::atomic<Zeichenpult*> geworfen{nullptr};
    std::thread beobachter([&] {
      while (!geworfen) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      fensterNachDemWurf = geworfen.load()->Offen();
      geworfen.load()->Schliessen();
    });
    const auto brett = NewZeichenpult([&](Zeichenpult& b) {
      b.NeuesRechteck(10, 20, 5, 3);
      geworfen = &b;
      throw std::runtime_error("mit Absicht");
    });
    beobachter.join();
    QVERIFY(fensterNachDemWurf);
    QVERIFY(brett->Fehlgeschlagen());
    QCOMPARE(flaecheVon(*brett)->GetObjekte().size(), size_t{1});
  }

  void anEmptyClientFunctionIsNoFailure() {
    QTimer::singleShot(100, [] {
      if (QWidget* w = brettfenster()) w->close();
    });
    const auto brett = NewZeichenpult({});
    QVERIFY(!brett->Fehlgeschlagen());
    QVERIFY(!brett->Offen());
  }

  // The saved picture is the window's at zoom 1 whatever the zoom, with the
  // window open or with none; PNG or PBM by the name, read back by Qt.
  void speichernWritesThePictureAtZoomOne_data() {
    QTest::addColumn<bool>("mitFenster");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QString>("name");
    QTest::newRow("no window, zoom 1, png") << false << 1.0f << "bild.png";
    QTest::newRow("no window, zoom 2, pbm") << false << 2.0f << "bild.pbm";
    QTest::newRow("no window, zoom 0.5, png") << false << 0.5f << "bild.png";
    QTest::newRow("window, zoom 2, png") << true << 2.0f << "bild.png";
    QTest::newRow("window, zoom 0.3, pbm") << true << 0.3f << "bild.pbm";
    QTest::newRow("window, zoom 1, PNG in capitals") << true << 1.0f << "bild.PNG";
  }
  void speichernWritesThePictureAtZoomOne() {
    QFETCH(bool, mitFenster);
    QFETCH(float, zoom);
    QFETCH(QString, name);
    QTemporaryDir ordner;
    const std::string pfad = ordner.filePath(name).toStdString();
    const std::vector<std::shared_ptr<Geo>> figuren{NewRechteck(0, 0, 50, 20), NewText(100, 300, "Hallo"),
                                                    NewRechteck(390, 490, 30, 30)};
    std::atomic<bool> gespeichert{false};
    const auto zeichnenUndSpeichern = [&](Zeichenpult& b) {
      for (const auto& f : figuren) b.Hinzu(f);
      b.SetZoom(zoom);
      gespeichert = b.Speichern(pfad);
    };
    if (mitFenster) {
      NewZeichenpult([&](Zeichenpult& b) {
        zeichnenUndSpeichern(b);
        b.Schliessen();
      });
    } else {
      Zeichenpult brett;
      zeichnenUndSpeichern(brett);
    }
    QVERIFY(gespeichert);
    QVERIFY(gleich(QString::fromStdString(pfad), beiZoomEins(figuren)));
  }

  // SetZoom takes a value as the zoom field takes a typed one: both copies
  // and the field end at the value shown, and a refused value changes
  // nothing. From the client thread it waits for the window's thread; from
  // the window's own thread it runs at once.
  void setZoomGoesThroughTheZoomField_data() {
    QTest::addColumn<bool>("vomFenster");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<float>("erwartet");
    QTest::addColumn<QString>("feld");
    QTest::newRow("whole") << false << 3.0f << 3.0f << "3.0";
    QTest::newRow("2.25 ends at 2.2, as typed") << false << 2.25f << 2.2f << "2.2";
    QTest::newRow("1.35 ends at 1.4") << false << 1.35f << 1.4f << "1.4";
    QTest::newRow("lower bound") << false << 0.1f << 0.1f << "0.1";
    QTest::newRow("29.96 stays, shown as 30.0") << false << 29.96f << 29.96f << "30.0";
    QTest::newRow("below the range") << false << 0.05f << 2.0f << "2.0";
    QTest::newRow("30") << false << 30.0f << 2.0f << "2.0";
    QTest::newRow("not a number") << false << NAN << 2.0f << "2.0";
    QTest::newRow("window thread, 2.25") << true << 2.25f << 2.2f << "2.2";
    QTest::newRow("window thread, 30") << true << 30.0f << 2.0f << "2.0";
  }
  void setZoomGoesThroughTheZoomField() {
    QFETCH(bool, vomFenster);
    QFETCH(float, zoom);
    QFETCH(float, erwartet);
    QFETCH(QString, feld);
    std::atomic<float> brettZoom{0}, flaechenZoom{0};
    QString feldtext;
    NewZeichenpult([&](Zeichenpult& b) {
      b.SetZoom(2);  // a start other than 1, so that a refusal shows
      if (vomFenster)
        QMetaObject::invokeMethod(
            qApp, [&b, zoom] { b.SetZoom(zoom); }, Qt::BlockingQueuedConnection);
      else
        b.SetZoom(zoom);
      brettZoom = b.GetZoom();
      flaechenZoom = flaecheVon(b)->GetZoom();
      feldtext = zoomfeldText();
      b.Schliessen();
    });
    QVERIFY2(brettZoom == erwartet, qPrintable(genau(brettZoom)));
    QVERIFY2(flaechenZoom == erwartet, qPrintable(genau(flaechenZoom)));
    QCOMPARE(feldtext, feld);
  }

  // A SetZoom that waits for the window's thread while the window closes
  // comes back; from then on it goes without the field.
  void setZoomWhileTheWindowClosesComesBack() {
    std::atomic<int> nachDemSchliessen{0};
    std::atomic<bool> weiter{true};
    std::atomic<bool> fertig{false};
    const auto brett = NewZeichenpult([&](Zeichenpult& b) {
      b.Schliessen();
      for (float zoom = 2.25f; weiter; zoom = zoom == 2.25f ? 3.25f : 2.25f) {
        b.SetZoom(zoom);
        if (!b.Offen()) ++nachDemSchliessen;
      }
      fertig = true;
    });
    QTRY_VERIFY(nachDemSchliessen > 100);
    weiter = false;
    QTRY_VERIFY(fertig);
    QCOMPARE(brett->GetZoom(), flaecheVon(*brett)->GetZoom());
  }

  // A key listener's SetZoom runs on the window's thread while a figure's
  // Zeichnen on the client thread, holding the surface's lock, calls
  // Schliessen: neither waits for the other for good.
  void setZoomFromAListenerAndSchliessenFromZeichnenMeetWithoutDeadlock() {
    Wachhund wache("SetZoom from a key listener against Schliessen from Zeichnen");
    std::atomic<bool> imHoerer{false}, zeichnet{false}, unterwegs{false}, gezoomt{false};
    const auto brett = NewZeichenpult([&](Zeichenpult& b) {
      b.TastaturHinzu(NewTastatur([&](const std::string&) {
        imHoerer = true;
        while (!zeichnet) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        unterwegs = true;
        b.SetZoom(2);
        gezoomt = true;
      }));
      QMetaObject::invokeMethod(qApp, [&b] { flaecheVon(b)->taste({"A"}); });
      while (!imHoerer) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      b.Hinzu(std::make_shared<SchliessenderPunkt>(b, zeichnet, unterwegs));
    });
    QVERIFY(zeichnet);
    QVERIFY(gezoomt);
    QVERIFY(!brett->Offen());
  }

  // With no window, in the run without one or after the window closed, the
  // same range holds for both copies, and the value ends where a window's
  // one-digit field would take it.
  void setZoomWithoutAWindow_data() {
    QTest::addColumn<bool>("geschlossen");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<float>("erwartet");
    QTest::newRow("no window, 2.25") << false << 2.25f << 2.2f;
    QTest::newRow("no window, 1.35") << false << 1.35f << 1.4f;
    QTest::newRow("no window, lower bound") << false << 0.1f << 0.1f;
    QTest::newRow("no window, 29.96") << false << 29.96f << 29.96f;
    QTest::newRow("no window, below the range") << false << 0.05f << 2.0f;
    QTest::newRow("no window, 30") << false << 30.0f << 2.0f;
    QTest::newRow("no window, not a number") << false << NAN << 2.0f;
    QTest::newRow("closed, 2.25") << true << 2.25f << 2.2f;
    QTest::newRow("closed, 30") << true << 30.0f << 2.0f;
  }
  void setZoomWithoutAWindow() {
    QFETCH(bool, geschlossen);
    QFETCH(float, zoom);
    QFETCH(float, erwartet);
    QTemporaryDir ordner;
    if (!geschlossen) qputenv("ZEICHENPULT_OHNE_FENSTER", ordner.filePath("bild.png").toUtf8());
    std::atomic<bool> fertig{false};
    std::atomic<float> brettZoom{0}, flaechenZoom{0};
    const auto brett = NewZeichenpult([&](Zeichenpult& b) {
      if (geschlossen) {
        b.SetZoom(2);
        b.Schliessen();
        while (b.Offen()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      b.SetZoom(2);
      b.SetZoom(zoom);
      brettZoom = b.GetZoom();
      flaechenZoom = flaecheVon(b)->GetZoom();
      fertig = true;
    });
    qunsetenv("ZEICHENPULT_OHNE_FENSTER");
    QTRY_VERIFY(fertig);
    QVERIFY2(brettZoom == erwartet, qPrintable(genau(brettZoom)));
    QVERIFY2(flaechenZoom == erwartet, qPrintable(genau(flaechenZoom)));
  }

private:
  std::atomic<bool> fensterNachDemWurf{false};
};

QTEST_MAIN(ZeichenpultTest)
#include "Zeichenpult.test.moc"
