#include "zeichenpult/qt/Brettfenster.h"

#include "zeichenpult/qt/Qtbrett.testhilfe.h"
#include "zeichenpult/qt/Rasterbild.h"
#include "zeichenpult/qt/Zoomfeld.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <atomic>
#include <clocale>
#include <thread>

using namespace zeichenpult;

class BrettfensterTest : public QObject {
  Q_OBJECT

private:
  std::unique_ptr<test::Qtbrett> brett;
  Brettfenster* fenster = nullptr;

  void tippen(const QString& text) {
    fenster->zoomfeld()->setFocus();
    fenster->zoomfeld()->selectAll();
    QTest::keyClicks(fenster->zoomfeld(), text);
    QTest::keyClick(fenster->zoomfeld(), Qt::Key_Return);
  }
  void rad(QPoint winkel, QWidget* ziel) {
    QWheelEvent ev(QPointF(10, 10), ziel->mapToGlobal(QPointF(10, 10)), QPoint(), winkel, Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(ziel, &ev);
  }
  // Exact: QCOMPARE would compare floats fuzzily and let a drift pass.
  void zoomIst(float zoom, const char* feld) {
    QVERIFY2(brett->zoom.GetZoom() == zoom, qPrintable(QString::number(brett->zoom.GetZoom(), 'g', 9)));
    QVERIFY2(brett->mal->GetZoom() == zoom, qPrintable(QString::number(brett->mal->GetZoom(), 'g', 9)));
    QCOMPARE(fenster->zoomfeld()->text(), QString(feld));
  }

private slots:
  // The locale that the environment names is the one in force.
  void initTestCase() {
    const QByteArray gewuenscht = qgetenv("LC_ALL");
    if (!gewuenscht.isEmpty()) QCOMPARE(QByteArray(std::setlocale(LC_ALL, nullptr)), gewuenscht);
  }
  void init() {
    brett = std::make_unique<test::Qtbrett>();
    fenster = brett->fenster();
    fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
  }
  void cleanup() {
    fenster = nullptr;
    brett.reset();
  }

  void startsWithTheBottomBarAndZoomOne() {
    QCOMPARE(fenster->windowTitle(), QString("Zeichenpult"));
    QCOMPARE(fenster->size(), QSize(408, 549));
    QCOMPARE(fenster->labelTime()->text(), QString("0000"));
    QCOMPARE(fenster->labelText()->text(), QString("Zeichenpult"));
    QVERIFY(!fenster->labelTime()->isEnabled());
    QVERIFY(!fenster->labelText()->isEnabled());
    QCOMPARE(fenster->zoomfeld()->text(), QString());
    QCOMPARE(fenster->zoomfeld()->placeholderText(), QString("1.0"));
    QCOMPARE(brett->zoom.GetZoom(), 1.0f);
    // The surface fills the window above the bar.
    QCOMPARE(fenster->flaeche()->width(), 408);
    QVERIFY(fenster->flaeche()->height() > 500);
  }

  // The title the board sets, read as UTF-8.
  void titleFromTheBoard() {
    brett->qt.titelSetzen("Grüße aus Köln");
    QCOMPARE(fenster->windowTitle(), QString::fromUtf8("Grüße aus Köln"));
  }

  // Activating a window focuses the first widget of its tab chain, the zoom
  // field, unless the field refuses. Nothing holds the focus when the window
  // opens or comes back to the front; a focus given by a click stays.
  void activationFocusesNothing() {
    const auto aktiviere = [](QWidget* w) {
      w->activateWindow();
      return QTest::qWaitForWindowActive(w);
    };
    QWidget anderes;
    anderes.show();
    QVERIFY(aktiviere(fenster));
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QVERIFY(aktiviere(&anderes));
    QVERIFY(aktiviere(fenster));
    QCOMPARE(QApplication::focusWidget(), nullptr);

    QTest::mouseClick(fenster->zoomfeld(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), fenster->zoomfeld());
    QVERIFY(aktiviere(&anderes));
    QVERIFY(aktiviere(fenster));
    QCOMPARE(QApplication::focusWidget(), fenster->zoomfeld());
  }

  // Without a window manager a click brings its window to the front only
  // after the click: the focus it gave the field comes with the activation,
  // and typing goes into the field at once.
  void aClickInTheBackgroundFocusesTheFieldOnActivation() {
    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&anderes));
    QTest::mouseClick(fenster->zoomfeld(), Qt::LeftButton);
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    QCOMPARE(QApplication::focusWidget(), fenster->zoomfeld());
    QTest::keyClick(fenster->windowHandle(), Qt::Key_2);
    QTest::keyClick(fenster->windowHandle(), Qt::Key_Return);
    zoomIst(2.0f, "2.0");
  }

  void typedZoom_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QString>("feld");
    QTest::newRow("2") << "2" << 2.0f << "2.0";
    QTest::newRow("1.35 ends at the value shown") << "1.35" << 1.4f << "1.4";
    QTest::newRow("1.25 rounds to even") << "1.25" << 1.2f << "1.2";
    QTest::newRow("0.14") << "0.14" << 0.1f << "0.1";
    QTest::newRow("0.15") << "0.15" << 0.2f << "0.2";
    QTest::newRow("lower bound taken") << "0.1" << 0.1f << "0.1";
    QTest::newRow("29.96 shows 30.0") << "29.96" << 29.96f << "30.0";
    QTest::newRow("below range") << "0.05" << 1.0f << "1.0";
    QTest::newRow("upper bound") << "30" << 1.0f << "1.0";
    QTest::newRow("rounds to 30 in 32-bit") << "29.9999995" << 1.0f << "1.0";
    QTest::newRow("abc") << "abc" << 1.0f << "1.0";
    QTest::newRow("comma") << "1,5" << 1.0f << "1.0";
    QTest::newRow("blank before") << " 2" << 1.0f << "1.0";
    QTest::newRow("empty") << "" << 1.0f << "1.0";
    QTest::newRow("plus") << "plus" << 1.1f << "1.1";
    QTest::newRow("minus") << "minus" << 0.9f << "0.9";
  }
  void typedZoom() {
    QFETCH(QString, text);
    QFETCH(float, zoom);
    QFETCH(QString, feld);
    tippen(text);
    zoomIst(zoom, feld.toUtf8().constData());
  }

  void typingAloneChangesNothingUntilCommitted() {
    fenster->zoomfeld()->setFocus();
    QTest::keyClicks(fenster->zoomfeld(), "12");
    QCOMPARE(fenster->zoomfeld()->text(), QString("12"));
    QCOMPARE(brett->zoom.GetZoom(), 1.0f);
    fenster->flaeche()->setFocus();  // the field loses the focus: that commits
    zoomIst(12.0f, "12.0");
  }

  void afterRejectTheNestedRunShowsTheZoomAgain() {
    tippen("2");
    tippen("abc");
    zoomIst(2.0f, "2.0");
  }

  void wheelStepsAndTheirLimits() {
    QWidget* flaeche = fenster->flaeche();
    rad({0, 120}, flaeche);  // away from the user: out
    zoomIst(0.9f, "0.9");
    rad({0, -120}, flaeche);
    rad({0, -120}, flaeche);
    zoomIst(1.1f, "1.1");
    rad({120, 0}, flaeche);  // horizontal: in
    zoomIst(1.2f, "1.2");
    rad({0, 120}, fenster->zoomfeld());  // over the bottom bar: nothing
    rad({0, 120}, fenster->labelText());
    zoomIst(1.2f, "1.2");

    tippen("0.1");
    rad({0, 120}, flaeche);
    zoomIst(0.1f, "0.1");

    tippen("29.9");
    rad({0, -120}, flaeche);  // 29.9f + 0.1f is exactly 30: rejected
    zoomIst(29.9f, "29.9");

    tippen("29.96");
    rad({0, -120}, flaeche);
    zoomIst(29.96f, "30.0");
    rad({0, 120}, flaeche);  // 29.86, shown as 29.9, which is then taken
    zoomIst(29.9f, "29.9");
  }

  // Every step is shown and read back, so the walk ends exactly at the limits.
  void wheelWalksToTheLimitsWithoutDrift() {
    QWidget* flaeche = fenster->flaeche();
    for (int i = 0; i < 289; ++i) rad({0, -120}, flaeche);
    zoomIst(29.9f, "29.9");
    rad({0, -120}, flaeche);
    zoomIst(29.9f, "29.9");
    for (int i = 0; i < 298; ++i) rad({0, 120}, flaeche);
    zoomIst(0.1f, "0.1");
    rad({0, 120}, flaeche);
    zoomIst(0.1f, "0.1");
  }

  void zoomChangeRegeneratesTheImage() {
    QTRY_VERIFY(fenster->flaeche()->Erneuerungen() > 0);
    const int vorher = fenster->flaeche()->Erneuerungen();
    tippen("2");
    QTRY_VERIFY(fenster->flaeche()->Erneuerungen() > vorher);
    const QImage bild = fenster->flaeche()->grab().toImage();
    QCOMPARE(qGray(bild.pixel(1, 5)), 0);  // board column 0 at zoom 2
    QCOMPARE(qGray(bild.pixel(2, 5)), 255);
  }
};

QTEST_MAIN(BrettfensterTest)
#include "Brettfenster.test.moc"
