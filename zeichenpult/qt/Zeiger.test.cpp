/*
 * Drives a board window with simulated mouse and key events and compares what the board reports,
 * where the entry ends up and which widget has the focus with tables of expected results. init()
 * builds a fresh board for each data row, with one movable rectangle and two listeners that log
 * what they hear; cleanup() takes it down. Rows are lists of small steps, which fuehreAus(),
 * tippe() and gehe() turn into QTest events on the window's QWindow, so that Qt itself picks the
 * widget they reach. Spots are named by window part and become coordinates in imFenster() when a
 * step runs, since the layout is not known while the tables are built.
 */
#include "zeichenpult/qt/Brettfenster.h"

#include "zeichenpult/Rechteck.h"
#include "zeichenpult/qt/Qtbrett.testhilfe.h"
#include "zeichenpult/qt/Rasterbild.h"
#include "zeichenpult/qt/Zoomfeld.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace zeichenpult;

namespace {

// Logs every pointer callback as "Art name x y" and grants everything.
struct Empfaenger : MausInterface {
  bool MitMausAngeklickt(const std::string& name, std::int64_t x, std::int64_t y) override {
    return melde("Angeklickt", name, x, y);
  }
  bool MitMausLosgelassen(const std::string& name, std::int64_t x, std::int64_t y) override {
    return melde("Losgelassen", name, x, y);
  }
  bool MitMausVerschoben(const std::string& name, std::int64_t x, std::int64_t y) override {
    return melde("Verschoben", name, x, y);
  }
  // Appends one line to the log and returns true, which the three callbacks pass on to the board.
  // The two-argument arg() fills %1 and %2 in one go; the calls after it fill the lowest markers
  // left, %3 with x and %4 with y.
  bool melde(const char* art, const std::string& name, std::int64_t x, std::int64_t y) {
    protokoll << QString("%1 %2 %3 %4").arg(art, QString::fromStdString(name)).arg(x).arg(y);
    return true;
  }
  // In order of arrival, so the tests compare the sequence of callbacks as well as their
  // positions.
  QStringList protokoll;
};

// Presses in `namen`; presses and releases as "+name" and "-name" in `ablauf`.
struct Hoerer : TastaturInterface {
  // Writes to both records: `namen` is enough where presses alone count, `ablauf` where their
  // order among the releases does.
  void TasteGedrueckt(const std::string& name) override {
    namen << QString::fromStdString(name);
    ablauf << "+" + QString::fromStdString(name);
  }
  // Leaves `namen` alone, so that its length stays the number of presses heard.
  void TasteLosgelassen(const std::string& name) override { ablauf << "-" + QString::fromStdString(name); }
  QStringList namen;
  // gehe() adds its looks at held keys here too, which fixes their place between the presses and
  // releases around them.
  QStringList ablauf;
};

// A spot in the window: a point of the surface in its own coordinates (it may
// lie outside it), or the middle of a part of the bottom bar.
enum class Ort { Flaeche, Beschriftung, Luecke, Feld };
// `p` counts for Ort::Flaeche alone; for the other parts imFenster() works out the point from the
// layout and ignores it.
struct Stelle {
  Ort ort = Ort::Flaeche;
  QPoint p;
};
// May be given points beyond the surface: (200, 540) lies below its lower edge, over the bottom
// bar, and (-40, 210) to the left of it.
Stelle flaeche(int x, int y) { return {Ort::Flaeche, {x, y}}; }
const Stelle beschriftung{Ort::Beschriftung, {}};
const Stelle luecke{Ort::Luecke, {}};  // the bar's empty space between two labels
const Stelle feld{Ort::Feld, {}};

// One pointer step. The helpers below fill it by position, so the order of the fields matters to
// them.
struct Schritt {
  enum Art { Druck, Zug, Los, Doppelklick, Weg } art;  // Weg: another window takes the focus
  Qt::MouseButton knopf;
  Stelle stelle;
};
Schritt druck(Qt::MouseButton k, Stelle s) { return {Schritt::Druck, k, s}; }
// Names no button because QTest::mouseMove() takes none: a button pressed by an earlier step stays
// down through the move.
Schritt zug(Stelle s) { return {Schritt::Zug, Qt::NoButton, s}; }
Schritt los(Qt::MouseButton k, Stelle s) { return {Schritt::Los, k, s}; }
Schritt doppelklick(Stelle s) { return {Schritt::Doppelklick, Qt::LeftButton, s}; }
// The empty spot stands for the surface's corner; fuehreAus() converts it like any other but sends
// nothing there.
const Schritt fokusWeg{Schritt::Weg, Qt::NoButton, {}};
// Press and release at the same spot, so no movement lies between them that could start a drag.
QList<Schritt> klick(Qt::MouseButton k, Stelle s) { return {druck(k, s), los(k, s)}; }

// One key press; `wiederholt` auto-repeats follow it before the release.
struct Taste {
  // Qt's key code; the name the listeners get for it is worked out by the window.
  Qt::Key code;
  Qt::KeyboardModifiers mod = Qt::NoModifier;
  // With 0 the key is sent as a plain click; with 3 the window gets one press, three presses
  // marked as repeats and one release.
  int wiederholt = 0;
};

// Where the keyboard focus is expected or to be put. Keiner means that no widget has it, not that
// it is unknown: widget() turns it into a null pointer, which is compared with
// QApplication::focusWidget().
enum class Fokusort { Keiner, Flaeche, Feld };

// One step of a key's life: a press, a repeat as X11 without detectable
// auto-repeat and Wayland send it (a marked release and press), a repeat as
// a press alone, a release, a click that moves the focus, the window losing
// the focus and getting it back, and a look at whether the key counts as
// held ("?A" in the record when it does).
struct Tastenschritt {
  enum Art { Druck, Wiederholung, NurDruck, Los, Klick, Weg, Zurueck, Frage } art;
  Qt::Key code = Qt::Key_unknown;
  Fokusort ziel = Fokusort::Keiner;  // of a click
  const char* name = "";             // of a look
};
// An ordinary press without a release, so a row can keep the key down across other steps; lass()
// ends it.
Tastenschritt drueck(Qt::Key k) { return {Tastenschritt::Druck, k}; }
Tastenschritt wiederhol(Qt::Key k) { return {Tastenschritt::Wiederholung, k}; }
// Marked as an auto-repeat, unlike drueck(), and not preceded by a release.
Tastenschritt nurDruck(Qt::Key k) { return {Tastenschritt::NurDruck, k}; }
Tastenschritt lass(Qt::Key k) { return {Tastenschritt::Los, k}; }
Tastenschritt fokusDurchKlick(Fokusort f) { return {Tastenschritt::Klick, Qt::Key_unknown, f}; }
Tastenschritt frage(const char* name) { return {Tastenschritt::Frage, Qt::Key_unknown, Fokusort::Keiner, name}; }
// Opens and activates a second window; `zurueck` makes the board's window active again while that
// one stays open.
const Tastenschritt weg{Tastenschritt::Weg};
const Tastenschritt zurueck{Tastenschritt::Zurueck};

}  // namespace

// Lets the data tables hold these types, which QTest stores and fetches by their meta-type. The
// macro has to stand outside any namespace and after the definitions, hence its place here.
Q_DECLARE_METATYPE(QList<Tastenschritt>)
Q_DECLARE_METATYPE(QList<Schritt>)
Q_DECLARE_METATYPE(QList<Taste>)
Q_DECLARE_METATYPE(Fokusort)

// The window's pointer and key handling as the real event path sees it: every
// event goes in through the window's QWindow, as the platform delivers it.
class ZeigerTest : public QObject {
  Q_OBJECT

private:
  // Made anew by init() before each data row, so no held key, zoom or entry position carries over
  // from one row to the next.
  std::unique_ptr<test::Qtbrett> brett;
  // Plain pointer got from `brett`; valid from init() until cleanup() only.
  Brettfenster* fenster = nullptr;
  std::shared_ptr<Rechteck> figur;  // entry "A": columns 100 .. 160, rows 100 .. 140
  // Held here and by the entry as well, so the test can read the log that the board's callbacks
  // fill.
  std::shared_ptr<Empfaenger> empfaenger;
  std::shared_ptr<Hoerer> hoerer;
  std::unique_ptr<QWidget> anderes;  // a window that takes the focus away

  // Turns a spot into window coordinates, as events sent to the QWindow need them. mapTo() also
  // takes points outside the surface. For the label and the field geometry() is relative to their
  // parent, so the result fits as long as that parent's origin is the window's.
  QPoint imFenster(const Stelle& s) const {
    switch (s.ort) {
      case Ort::Flaeche: return fenster->flaeche()->mapTo(fenster, s.p);
      case Ort::Beschriftung: return fenster->labelText()->geometry().center();
      case Ort::Feld: return fenster->zoomfeld()->geometry().center();
      case Ort::Luecke: break;
    }
    // The empty space is the middle between the right edge of the time label and the left edge of
    // the text label, at the latter's height. It relies on the two standing in this order with a
    // gap between them; init() checks that no child lies there.
    const QRect links = fenster->labelTime()->geometry();
    const QRect rechts = fenster->labelText()->geometry();
    return {(links.right() + rechts.left()) / 2, rechts.center().y()};
  }
  // Carries out one pointer step on the board's QWindow. The spot is converted here, after show(),
  // because label and field have their final places only once the window is laid out.
  void fuehreAus(const Schritt& s) {
    QWindow* w = fenster->windowHandle();
    const QPoint p = imFenster(s.stelle);
    switch (s.art) {
      case Schritt::Druck: QTest::mousePress(w, s.knopf, Qt::NoModifier, p); break;
      case Schritt::Zug: QTest::mouseMove(w, p); break;
      case Schritt::Los: QTest::mouseRelease(w, s.knopf, Qt::NoModifier, p); break;
      case Schritt::Doppelklick: QTest::mouseDClick(w, s.knopf, Qt::NoModifier, p); break;
      case Schritt::Weg:
        // Kept in a member so that the window outlives this step: destroyed at once, it could hand
        // the focus back. Later steps still go to the board's QWindow, as moves do while the
        // button is held down.
        anderes = std::make_unique<QWidget>();
        anderes->show();
        anderes->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(anderes.get()));
        break;
    }
  }
  void fuehreAus(const QList<Schritt>& schritte) {
    for (const Schritt& s : schritte) fuehreAus(s);
  }
  // Sends one key with its modifiers. QTest presses the modifier keys themselves before the key
  // and releases them after it, which is why Shift+A is expected as "LeftShift", "A".
  void tippe(const Taste& t) {
    QWindow* w = fenster->windowHandle();
    if (!t.wiederholt) {
      QTest::keyClick(w, t.code, t.mod);
      return;
    }
    QTest::keyPress(w, t.code, t.mod);
    // The last argument marks the event as an auto-repeat. Only presses are sent, without releases
    // between them, so the key counts as down throughout.
    for (int i = 0; i < t.wiederholt; ++i) QTest::simulateEvent(w, true, t.code, t.mod, QString(), true);
    QTest::keyRelease(w, t.code, t.mod);
  }
  // Puts the focus somewhere by a left click, as a user would. (300, 400) lies on the surface but
  // off the entry's columns 100 .. 160 and rows 100 .. 140, so the click leaves no pointer
  // callback behind.
  void klickAuf(Fokusort f) {
    switch (f) {
      case Fokusort::Flaeche: fuehreAus(klick(Qt::LeftButton, flaeche(300, 400))); break;
      case Fokusort::Feld: fuehreAus(klick(Qt::LeftButton, feld)); break;
      case Fokusort::Keiner: fuehreAus(klick(Qt::LeftButton, beschriftung)); break;
    }
  }
  // Carries out one step of a key's life. Modifiers are never set here: Shift is pressed as a key
  // of its own where a row needs it.
  void gehe(const Tastenschritt& t) {
    QWindow* w = fenster->windowHandle();
    switch (t.art) {
      case Tastenschritt::Druck: QTest::keyPress(w, t.code); break;
      case Tastenschritt::Wiederholung:
        // Both halves carry the repeat mark. The release has to carry it as well, or it would be
        // an ordinary release and the press after it a new one.
        QTest::simulateEvent(w, false, t.code, Qt::NoModifier, QString(), true);
        QTest::simulateEvent(w, true, t.code, Qt::NoModifier, QString(), true);
        break;
      case Tastenschritt::NurDruck: QTest::simulateEvent(w, true, t.code, Qt::NoModifier, QString(), true); break;
      case Tastenschritt::Los: QTest::keyRelease(w, t.code); break;
      case Tastenschritt::Klick: klickAuf(t.ziel); break;
      case Tastenschritt::Weg:
        anderes = std::make_unique<QWidget>();
        anderes->show();
        anderes->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(anderes.get()));
        break;
      case Tastenschritt::Zurueck:
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        break;
      case Tastenschritt::Frage:
        // Writes "?A*" while the board holds the key and "?A" when it does not, so a look is
        // recorded in either case.
        hoerer->ablauf << QString("?") + t.name + (brett->mal->TasteGehalten(t.name) ? "*" : "");
        break;
    }
  }
  // The pointer state as one string: "15 20 ueber" is board pixel (15, 20) over the image with the
  // primary button up. Comparing text shows the whole state when a check fails.
  QString zeigerstand() const {
    const Zeigerstand z = brett->mal->Zeiger();
    return QString("%1 %2").arg(z.x).arg(z.y) + (z.ueberBild ? " ueber" : "") + (z.gedrueckt ? " gedrueckt" : "");
  }
  // The widget that should have the focus, null for Keiner, which is also what
  // QApplication::focusWidget() gives when there is none.
  QWidget* widget(Fokusort f) const {
    switch (f) {
      case Fokusort::Flaeche: return fenster->flaeche();
      case Fokusort::Feld: return fenster->zoomfeld();
      case Fokusort::Keiner: break;
    }
    return nullptr;
  }

private slots:
  void init() {
    brett = std::make_unique<test::Qtbrett>();
    fenster = brett->fenster();
    figur = NewRechteck(100, 100, 60, 40);
    empfaenger = std::make_shared<Empfaenger>();
    hoerer = std::make_shared<Hoerer>();
    // "A" is the name that the pointer callbacks pass on, as in "Angeklickt A 100 100"; it has
    // nothing to do with the A key, which the other listener hears.
    brett->mal->VerschiebbarHinzu(std::make_shared<Verschiebbar>(Verschiebbar{figur, "A", empfaenger}));
    brett->mal->TastaturHinzu(hoerer);
    // The steps need a shown window: windowHandle() has no QWindow before the window is created,
    // and focus and key rows need it to be the active one.
    fenster->show();
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    // Guards the rows for the bar's empty space: if a layout change put a child at this spot, they
    // would press that child instead.
    QCOMPARE(fenster->childAt(imFenster(luecke)), nullptr);
    // Guards the row that releases over the bottom bar: (200, 540) must be off the surface, or the
    // release would count as one on it.
    QVERIFY(!fenster->flaeche()->geometry().contains(imFenster(flaeche(200, 540))));
  }
  void cleanup() {
    // The other window goes first, then the pointer into the board, then the board itself, so
    // `fenster` never points to something already destroyed. The listeners and the rectangle are
    // simply replaced by the next init().
    anderes.reset();
    fenster = nullptr;
    brett.reset();
  }

  // `haelt`: the surface still holds the entry after the gesture, which is
  // the case exactly when no tap followed the drag's end.
  void gestures_data() {
    QTest::addColumn<QList<Schritt>>("schritte");
    QTest::addColumn<QStringList>("protokoll");
    QTest::addColumn<QPoint>("lage");
    QTest::addColumn<bool>("haelt");
    // A drag after a press on the surface takes the entry where it was
    // pressed, (110, 105), 10 and 5 from its corner, and moves it by the
    // pointer's way. After a press off the surface the movement from there
    // starts no drag; the next one does, and takes the entry where it is,
    // (120, 110), 20 and 10 from its corner.
    const QStringList amDruck{"Angeklickt A 100 100", "Verschoben A 100 100", "Losgelassen A 190 295"};
    // The entry is held 20 and 10 from its corner, so a last position of (200, 300) puts it at 200
    // - 20 = 180 and 300 - 10 = 290.
    const QStringList gezogen{"Angeklickt A 100 100", "Verschoben A 100 100", "Losgelassen A 180 290"};
    // A tap logs press and release at the same position, since it moves nothing.
    const QStringList antippen{"Angeklickt A 100 100", "Losgelassen A 100 100"};
    QTest::newRow("plain click") << klick(Qt::LeftButton, flaeche(110, 105)) << antippen << QPoint(100, 100) << false;
    QTest::newRow("double click is two taps")
        << QList<Schritt>{doppelklick(flaeche(110, 105))} << antippen + antippen << QPoint(100, 100) << false;
    // The first move starts the drag and leaves the entry at (100, 100); the second takes it to
    // 200 - 10 = 190, 300 - 5 = 295. The left button's release over the surface ends the drag and
    // is a tap besides, so the entry is no longer held.
    QTest::newRow("drag on the surface, the tap after ends it")
        << QList<Schritt>{druck(Qt::LeftButton, flaeche(110, 105)), zug(flaeche(120, 110)), zug(flaeche(200, 300)),
                          los(Qt::LeftButton, flaeche(200, 300))}
        << amDruck << QPoint(190, 295) << false;
    QTest::newRow("pressed on a label, the drag starts over the surface")
        << QList<Schritt>{druck(Qt::LeftButton, beschriftung), zug(flaeche(110, 105)), zug(flaeche(120, 110)),
                          zug(flaeche(200, 300)), los(Qt::LeftButton, flaeche(200, 300))}
        << gezogen << QPoint(180, 290) << true;
    QTest::newRow("right press on the bar's empty space, the drag starts over the surface")
        << QList<Schritt>{druck(Qt::RightButton, luecke), zug(flaeche(110, 105)), zug(flaeche(120, 110)),
                          zug(flaeche(200, 300)), los(Qt::RightButton, flaeche(200, 300))}
        << gezogen << QPoint(180, 290) << true;
    // The press belongs to the field, and so do the moves that follow while the button is down:
    // the surface starts no drag although the pointer crosses the entry.
    QTest::newRow("pressed on the zoom field, no drag")
        << QList<Schritt>{druck(Qt::LeftButton, feld), zug(flaeche(110, 105)), zug(flaeche(120, 110)),
                          zug(flaeche(200, 300)), los(Qt::LeftButton, flaeche(200, 300))}
        << QStringList() << QPoint(100, 100) << false;
    // Same path and same callbacks as with the left button. The difference is in the last column:
    // no tap follows this button's release, so the surface keeps holding the entry.
    QTest::newRow("secondary-button drag, no tap after")
        << QList<Schritt>{druck(Qt::RightButton, flaeche(110, 105)), zug(flaeche(120, 110)), zug(flaeche(200, 300)),
                          los(Qt::RightButton, flaeche(200, 300))}
        << amDruck << QPoint(190, 295) << true;
    QTest::newRow("middle-button drag, no tap after")
        << QList<Schritt>{druck(Qt::MiddleButton, flaeche(110, 105)), zug(flaeche(120, 110)), zug(flaeche(200, 300)),
                          los(Qt::MiddleButton, flaeche(200, 300))}
        << amDruck << QPoint(190, 295) << true;
    // The position is not clamped to the surface: 540 - 5 = 535 lies below its lower edge. A
    // release off the surface is no tap, even with the left button.
    QTest::newRow("released over the bottom bar: end, no tap")
        << QList<Schritt>{druck(Qt::LeftButton, flaeche(110, 105)), zug(flaeche(120, 110)), zug(flaeche(200, 540)),
                          los(Qt::LeftButton, flaeche(200, 540))}
        << QStringList{"Angeklickt A 100 100", "Verschoben A 100 100", "Losgelassen A 190 535"} << QPoint(190, 535)
        << true;
    // The moves give -30 - 10 = -40, 200 - 5 = 195 and then -50, 205. The second "Verschoben"
    // still reports -40 195: the callback comes with the position from before its step.
    QTest::newRow("dragged left of the window: negative positions")
        << QList<Schritt>{druck(Qt::LeftButton, flaeche(110, 105)), zug(flaeche(120, 110)), zug(flaeche(-30, 200)),
                          zug(flaeche(-40, 210)), los(Qt::LeftButton, flaeche(-40, 210))}
        << QStringList{"Angeklickt A 100 100", "Verschoben A 100 100", "Verschoben A -40 195", "Losgelassen A -50 205"}
        << QPoint(-50, 205) << true;
    // The focus taken during a drag: its release will not come. The drag
    // ends where its last step put the entry; the moves after it, the button
    // still down, and its release move nothing and tap nothing.
    QTest::newRow("focus lost during a drag") << QList<Schritt>{druck(Qt::LeftButton, flaeche(110, 105)),
                                                                zug(flaeche(120, 110)),
                                                                zug(flaeche(200, 300)),
                                                                fokusWeg,
                                                                zug(flaeche(250, 350)),
                                                                los(Qt::LeftButton, flaeche(250, 350))}
                                              << amDruck << QPoint(190, 295) << true;
    // Qt moves the pointer to the release first: a flick takes the entry too.
    QTest::newRow("press over the entry, release elsewhere on the surface without moving")
        << QList<Schritt>{druck(Qt::LeftButton, flaeche(110, 105)), los(Qt::LeftButton, flaeche(300, 400))}
        << QStringList{"Angeklickt A 100 100", "Losgelassen A 100 100"} << QPoint(290, 395) << false;
  }
  void gestures() {
    QFETCH(QList<Schritt>, schritte);
    QFETCH(QStringList, protokoll);
    QFETCH(QPoint, lage);
    QFETCH(bool, haelt);
    fuehreAus(schritte);
    // A callback reports where the entry was before the step that caused it, so the log alone does
    // not show where it ends. In the row without a move the release is logged at 100 100 while the
    // entry lands at (290, 395); the next check covers that.
    QCOMPARE(empfaenger->protokoll, protokoll);
    QCOMPARE(QPoint(static_cast<int>(figur->X), static_cast<int>(figur->Y)), lage);
    QCOMPARE(brett->mal->GetDragging(), haelt);
    // Pointer gestures must not reach the key listener, whatever they do to the focus.
    QVERIFY(hoerer->namen.isEmpty());
  }

  // Points reach the surface with their fractions; the board truncates them.
  // What Qt's division by a device pixel ratio near 1 leaves is no fraction:
  // at 150 % under the user scale the ratio is 1.0000005, and device x = 100
  // comes as 99.99995.
  void tapsKeepTheFraction_data() {
    QTest::addColumn<QPointF>("punkt");
    QTest::addColumn<bool>("trifft");
    constexpr double verhaeltnis = 1.5 * 0.666667;
    // Truncation gives (160, 140), the last column and row that still belong to the entry.
    QTest::newRow("just inside the far corner") << QPointF(160.9, 140.9) << true;
    // Truncation gives column 99, one left of the entry; rounding would give 100 and wrongly hit
    // it.
    QTest::newRow("just left of the entry") << QPointF(99.9, 120) << false;
    // The point arrives as about (99.99995, 99.99995). Cut off plainly it would be pixel (99, 99)
    // and miss, so this row fails if the tiny error is not taken out before truncation.
    QTest::newRow("the corner pixel, divided by the ratio") << QPointF(100, 100) / verhaeltnis << true;
    // The counterpart: 161 arrives as about 160.99992 and has to be read as 161, just past the
    // last column. The row, 140, is still inside, so the column alone decides.
    QTest::newRow("one pixel past the far corner, divided by the ratio") << QPointF(161, 140) / verhaeltnis << false;
  }
  void tapsKeepTheFraction() {
    QFETCH(QPointF, punkt);
    QFETCH(bool, trifft);
    QWindow* w = fenster->windowHandle();
    // The surface's corner is mapped in whole pixels and the fraction added afterwards, because
    // mapping the point as a QPoint would round it away.
    const QPointF p = QPointF(fenster->flaeche()->mapTo(fenster, QPoint(0, 0))) + punkt;
    // Moves QTest's event clock on by the double-click interval, so that this press is not taken
    // for the second one of a double click.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    // Called directly because QTest::mousePress() takes whole pixels only. The button state is the
    // one after the event: left down here, none for the release below.
    qt_handleMouseEvent(w, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, ++QTest::lastMouseTimestamp);
    qt_handleMouseEvent(w, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, ++QTest::lastMouseTimestamp);
    // A hit logs one press and one release, a miss nothing at all.
    QCOMPARE(empfaenger->protokoll.size(), trifft ? 2 : 0);
  }

  // Both ends of a click set the focus: the press gives it to what lies under it, and the release
  // gives it to what lies under the pointer then. Rows that start with a click elsewhere do so to
  // make the expected focus a change, not something left from the start.
  void focusFollowsPressAndRelease_data() {
    QTest::addColumn<QList<Schritt>>("schritte");
    QTest::addColumn<Fokusort>("fokus");
    const QList<Schritt> aufFlaeche = klick(Qt::LeftButton, flaeche(300, 400));
    QTest::newRow("click on the surface") << klick(Qt::LeftButton, feld) + aufFlaeche << Fokusort::Flaeche;
    QTest::newRow("right click on the surface")
        << klick(Qt::LeftButton, feld) + klick(Qt::RightButton, flaeche(300, 400)) << Fokusort::Flaeche;
    // A press without a release: the focus must move with the press already.
    QTest::newRow("middle press on the surface")
        << QList<Schritt>{druck(Qt::MiddleButton, flaeche(300, 400))} << Fokusort::Flaeche;
    QTest::newRow("click on a label") << aufFlaeche + klick(Qt::LeftButton, beschriftung) << Fokusort::Keiner;
    QTest::newRow("middle press on a label")
        << aufFlaeche + QList<Schritt>{druck(Qt::MiddleButton, beschriftung)} << Fokusort::Keiner;
    QTest::newRow("click on the bar's empty space") << aufFlaeche + klick(Qt::LeftButton, luecke) << Fokusort::Keiner;
    QTest::newRow("click on the zoom field") << aufFlaeche + klick(Qt::LeftButton, feld) << Fokusort::Feld;
    // Although the field took the press, the release over the surface decides where the focus
    // ends.
    QTest::newRow("pressed on the field, released over the surface")
        << QList<Schritt>{druck(Qt::LeftButton, feld), los(Qt::LeftButton, flaeche(300, 400))} << Fokusort::Flaeche;
    QTest::newRow("pressed on the surface, released over the field")
        << QList<Schritt>{druck(Qt::LeftButton, flaeche(300, 400)), los(Qt::LeftButton, feld)} << Fokusort::Feld;
    QTest::newRow("pressed on the surface, released over a label")
        << QList<Schritt>{druck(Qt::LeftButton, flaeche(300, 400)), los(Qt::LeftButton, beschriftung)}
        << Fokusort::Keiner;
    // The bar's empty space has no child to take the focus, so the release there must clear it,
    // also at the end of a drag.
    QTest::newRow("dragged from the surface, released over the bar's empty space")
        << QList<Schritt>{druck(Qt::LeftButton, flaeche(300, 400)), zug(flaeche(300, 450)), zug(luecke),
                          los(Qt::LeftButton, luecke)}
        << Fokusort::Keiner;
  }
  void focusFollowsPressAndRelease() {
    QFETCH(QList<Schritt>, schritte);
    QFETCH(Fokusort, fokus);
    fuehreAus(schritte);
    QCOMPARE(QApplication::focusWidget(), widget(fokus));
  }

  // Starting from the focus that a click gives, each key in turn. Keys made
  // here carry no native keycode: they are named from Qt's key code.
  void keys_data() {
    QTest::addColumn<Fokusort>("vorher");
    QTest::addColumn<QList<Taste>>("tasten");
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<Fokusort>("nachher");
    using L = QList<Taste>;
    using N = QStringList;
    constexpr Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    constexpr Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const Fokusort fl = Fokusort::Flaeche;
    const Fokusort keiner = Fokusort::Keiner;
    const Fokusort fe = Fokusort::Feld;

    // Surface focused: every press once, the modifier keys' own included.
    QTest::newRow("surface: letter") << fl << L{{Qt::Key_A}} << N{"A"} << fl;
    QTest::newRow("surface: Shift+A") << fl << L{{Qt::Key_A, shift}} << N{"LeftShift", "A"} << fl;
    QTest::newRow("surface: Shift+1") << fl << L{{Qt::Key_1, shift}} << N{"LeftShift", "1"} << fl;
    QTest::newRow("surface: Control+A") << fl << L{{Qt::Key_A, Qt::ControlModifier}} << N{"LeftControl", "A"} << fl;
    QTest::newRow("surface: Alt+Meta+X") << fl << L{{Qt::Key_X, Qt::AltModifier | Qt::MetaModifier}}
                                         << N{"LeftAlt", "LeftSuper", "X"} << fl;
    // Each key is a click of its own, with Shift pressed and let go around it, so "LeftShift"
    // appears twice.
    QTest::newRow("surface: Shift+Insert, Shift+Delete") << fl << L{{Qt::Key_Insert, shift}, {Qt::Key_Delete, shift}}
                                                         << N{"LeftShift", "Insert", "LeftShift", "Delete"} << fl;
    QTest::newRow("surface: keypad") << fl << L{{Qt::Key_5, keypad}, {Qt::Key_Enter, keypad}} << N{"5", "KP_Enter"}
                                     << fl;
    QTest::newRow("surface: Escape, F1, Space")
        << fl << L{{Qt::Key_Escape}, {Qt::Key_F1}, {Qt::Key_Space}} << N{"Escape", "F1", "Space"} << fl;
    // An unnamed key is not reported at all, not even with an empty name.
    QTest::newRow("surface: no name for ß") << fl << L{{Qt::Key_ssharp}} << N{} << fl;
    QTest::newRow("surface: auto-repeats don't count") << fl << L{{Qt::Key_A, {}, 3}} << N{"A"} << fl;
    // The surface reports Tab and the focus still moves on. With nothing focused, Tab moves the
    // focus unreported, as the rows further down expect.
    QTest::newRow("surface: Tab, then to the field") << fl << L{{Qt::Key_Tab}} << N{"Tab"} << fe;
    QTest::newRow("surface: Shift+Tab, then to the field")
        << fl << L{{Qt::Key_Tab, shift}} << N{"LeftShift", "Tab"} << fe;
    QTest::newRow("surface: Backtab, then to the field")
        << fl << L{{Qt::Key_Backtab, shift}} << N{"LeftShift", "Tab"} << fe;

    // Nothing focused: the typed-key hook, auto-repeats too, but not the
    // keys the toolkit keeps.
    QTest::newRow("none: letter") << keiner << L{{Qt::Key_A}} << N{"A"} << keiner;
    QTest::newRow("none: Shift+A") << keiner << L{{Qt::Key_A, shift}} << N{"LeftShift", "A"} << keiner;
    QTest::newRow("none: keypad") << keiner << L{{Qt::Key_5, keypad}, {Qt::Key_Enter, keypad}} << N{"5", "KP_Enter"}
                                  << keiner;
    // One press and three repeats make four names; the same keys on the focused surface give one.
    QTest::newRow("none: auto-repeats count") << keiner << L{{Qt::Key_A, {}, 3}} << N{"A", "A", "A", "A"} << keiner;
    // A modifier key's own press reaches the hook: nothing is held before it.
    QTest::newRow("none: Control, Alt, Meta held") << keiner
                                                   << L{{Qt::Key_A, Qt::ControlModifier},
                                                        {Qt::Key_B, Qt::AltModifier},
                                                        {Qt::Key_C, Qt::MetaModifier},
                                                        {Qt::Key_F1, Qt::AltModifier}}
                                                   << N{"LeftControl", "LeftAlt", "LeftSuper", "LeftAlt"} << keiner;
    // Only the Shift presses arrive; Insert and Delete together with Shift are held back, while
    // the next row shows that they are reported on their own.
    QTest::newRow("none: Shift+Insert, Shift+Delete kept")
        << keiner << L{{Qt::Key_Insert, shift}, {Qt::Key_Delete, shift}} << N{"LeftShift", "LeftShift"} << keiner;
    QTest::newRow("none: Insert, Delete")
        << keiner << L{{Qt::Key_Insert}, {Qt::Key_Delete}} << N{"Insert", "Delete"} << keiner;
    QTest::newRow("none: Tab to the field") << keiner << L{{Qt::Key_Tab}} << N{} << fe;
    QTest::newRow("none: Shift+Tab to the surface") << keiner << L{{Qt::Key_Backtab, shift}} << N{"LeftShift"} << fl;

    // The zoom field keeps its keys.
    QTest::newRow("field: typing") << fe << L{{Qt::Key_A},  {Qt::Key_1, shift},  {Qt::Key_Escape},   {Qt::Key_F1},
                                              {Qt::Key_Up}, {Qt::Key_5, keypad}, {Qt::Key_B, {}, 3}, {Qt::Key_Return}}
                                   << N{} << fe;
    // Neither Tab nor, in the row below, the Shift before it is heard, because the field has the
    // focus when they are pressed.
    QTest::newRow("field: Tab to the surface") << fe << L{{Qt::Key_Tab}} << N{} << fl;
    QTest::newRow("field: Shift+Tab to the surface") << fe << L{{Qt::Key_Backtab, shift}} << N{} << fl;
  }
  void keys() {
    QFETCH(Fokusort, vorher);
    QFETCH(QList<Taste>, tasten);
    QFETCH(QStringList, namen);
    QFETCH(Fokusort, nachher);
    switch (vorher) {
      case Fokusort::Flaeche: fuehreAus(klick(Qt::LeftButton, flaeche(300, 400))); break;
      case Fokusort::Feld: fuehreAus(klick(Qt::LeftButton, feld)); break;
      case Fokusort::Keiner: fuehreAus(klick(Qt::LeftButton, beschriftung)); break;
    }
    // Makes sure that the click gave the starting focus, so that a failure further down is about
    // the keys.
    QCOMPARE(QApplication::focusWidget(), widget(vorher));
    for (const Taste& t : tasten) tippe(t);
    // Each key has been released by now, repeats or not, so none may still count as held.
    QVERIFY(!brett->mal->TasteGehalten("A"));
    QCOMPARE(hoerer->namen, namen);
    QCOMPARE(QApplication::focusWidget(), widget(nachher));
    // Holds because the focusing clicks stay off the entry; keys must cause no pointer callbacks
    // either.
    QVERIFY(empfaenger->protokoll.isEmpty());
  }

  // Releases reach the listeners once for each key they heard pressed,
  // whichever widget has the focus by then; a held key stays held through
  // its repeats until its release or until the window loses the focus.
  void keyReleases_data() {
    QTest::addColumn<Fokusort>("vorher");
    QTest::addColumn<QList<Tastenschritt>>("schritte");
    QTest::addColumn<QStringList>("ablauf");
    using L = QList<Tastenschritt>;
    using N = QStringList;
    const Fokusort fl = Fokusort::Flaeche;
    QTest::newRow("surface: held from press to release")
        << fl << L{drueck(Qt::Key_A), frage("A"),      nurDruck(Qt::Key_A), nurDruck(Qt::Key_A),
                   frage("A"),        lass(Qt::Key_A), frage("A")}
        << N{"+A", "?A*", "?A*", "-A", "?A"};
    // The marked releases end nothing: two repeats add no line, and the look after them still
    // finds the key held.
    QTest::newRow("surface: repeats as a marked release and press")
        << fl << L{drueck(Qt::Key_Left), wiederhol(Qt::Key_Left), wiederhol(Qt::Key_Left),
                   frage("Left"),        lass(Qt::Key_Left),      frage("Left")}
        << N{"+Left", "?Left*", "-Left", "?Left"};
    QTest::newRow("surface: Shift let go first")
        << fl << L{drueck(Qt::Key_Shift), drueck(Qt::Key_A), lass(Qt::Key_Shift), lass(Qt::Key_A)}
        << N{"+LeftShift", "+A", "-LeftShift", "-A"};
    QTest::newRow("surface: Tab moves the focus, its release still counts")
        << fl << L{drueck(Qt::Key_Left), drueck(Qt::Key_Tab), lass(Qt::Key_Tab), lass(Qt::Key_Left)}
        << N{"+Left", "+Tab", "-Tab", "-Left"};
    // The press, the lone repeat and the press half of the pair give three "+A"; the marked
    // release of the pair is not heard, so one "-A" remains.
    QTest::newRow("none: every repeat, one release")
        << Fokusort::Keiner << L{drueck(Qt::Key_A), nurDruck(Qt::Key_A), wiederhol(Qt::Key_A), lass(Qt::Key_A)}
        << N{"+A", "+A", "+A", "-A"};
    QTest::newRow("field: its keys are pressed and released nowhere else")
        << Fokusort::Feld << L{drueck(Qt::Key_B), lass(Qt::Key_B), drueck(Qt::Key_Tab), lass(Qt::Key_Tab)} << N{};
    // The listener never heard the press, so it must not hear the release, although the surface
    // has the focus by then.
    QTest::newRow("pressed in the field, released over the surface")
        << Fokusort::Feld << L{drueck(Qt::Key_B), fokusDurchKlick(fl), frage("B"), lass(Qt::Key_B)} << N{"?B"};
    // "-Left" and "-Space" come when the window loses the focus. The real releases after its
    // return add nothing, or the listener would hear each key released twice.
    QTest::newRow("the window loses the focus: every held key is released")
        << fl << L{drueck(Qt::Key_Left), drueck(Qt::Key_Space), weg,           frage("Left"), zurueck,
                   lass(Qt::Key_Left),   lass(Qt::Key_Space),   frage("Space")}
        << N{"+Left", "+Space", "-Left", "-Space", "?Left", "?Space"};
    // The release at the loss of focus has to clear the held state, or the second press would be
    // taken for a repeat and "+Up" would appear once.
    QTest::newRow("pressed again after the focus came back")
        << fl << L{drueck(Qt::Key_Up), weg, zurueck, drueck(Qt::Key_Up), frage("Up"), lass(Qt::Key_Up)}
        << N{"+Up", "-Up", "+Up", "?Up*", "-Up"};
  }
  void keyReleases() {
    QFETCH(Fokusort, vorher);
    QFETCH(QList<Tastenschritt>, schritte);
    QFETCH(QStringList, ablauf);
    klickAuf(vorher);
    QCOMPARE(QApplication::focusWidget(), widget(vorher));
    // Looks and events run strictly in the row's order, so a look shows the state right after the
    // step before it.
    for (const Tastenschritt& t : schritte) gehe(t);
    QCOMPARE(hoerer->ablauf, ablauf);
  }

  // The pointer's board pixel at the zoom of the moment, over the image or
  // not, and the primary button, from every movement and press.
  void pointerState() {
    fuehreAus(zug(flaeche(30, 41)));
    QCOMPARE(zeigerstand(), QString("30 41 ueber"));
    brett->mal->SetZoom(2.0f);
    // No event was sent since (30, 41): the position is worked out from the zoom at the time of
    // the question. 30 / 2 = 15, and 41 / 2 = 20.5 is cut to 20.
    QCOMPARE(zeigerstand(), QString("15 20 ueber"));
    brett->mal->SetZoom(1.0f);
    fuehreAus(zug(beschriftung));
    // The label's exact place depends on the layout, so only its being off the image and below the
    // surface's 500 rows is checked.
    QVERIFY2(!brett->mal->Zeiger().ueberBild && brett->mal->Zeiger().y >= 500, qPrintable(zeigerstand()));
    fuehreAus(druck(Qt::LeftButton, flaeche(50, 60)));
    QCOMPARE(zeigerstand(), QString("50 60 ueber gedrueckt"));
    fuehreAus(zug(flaeche(-10, 70)));
    // With the button down the position goes on beyond the left edge and turns negative, while
    // "ueber" is gone.
    QCOMPARE(zeigerstand(), QString("-10 70 gedrueckt"));
    fuehreAus(los(Qt::LeftButton, flaeche(20, 70)));
    QCOMPARE(zeigerstand(), QString("20 70 ueber"));
    fuehreAus(druck(Qt::RightButton, flaeche(25, 70)));
    // The right button is down here, yet "gedrueckt" is missing: it stands for the primary button
    // alone.
    QCOMPARE(zeigerstand(), QString("25 70 ueber"));
    fuehreAus(los(Qt::RightButton, flaeche(25, 70)));
    // Sent by hand, since QTest has no call for the pointer leaving a window. The last position
    // stays; only "ueber" goes.
    QEvent verlassen(QEvent::Leave);
    QCoreApplication::sendEvent(fenster->windowHandle(), &verlassen);
    QCOMPARE(zeigerstand(), QString("25 70"));
  }
};

// The Q_OBJECT class is defined in a source file, so the code that moc generates for it has to be
// included below; without it the class's meta-object would be missing at link time.
QTEST_MAIN(ZeigerTest)
#include "Zeiger.test.moc"
