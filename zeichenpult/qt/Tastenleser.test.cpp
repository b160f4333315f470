#include "zeichenpult/qt/Tastenleser.h"

#include "zeichenpult/plattform/Tastaturquelle.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>

using zeichenpult::Tastenleser;

namespace {

// A keymap that names every key it is asked about, as Windows's virtual-key
// table names any code it is given.
class JedeTaste : public zeichenpult::Tastaturquelle {
public:
  bool kennt(const QKeyEvent&) override { return true; }
  std::optional<std::string> name(const QKeyEvent&) override { return "Taste"; }
  std::optional<bool> wiederholt(const QKeyEvent&) override { return std::nullopt; }
};

// A platform that takes every press for a repeat.
class NurWiederholungen : public JedeTaste {
public:
  std::optional<bool> wiederholt(const QKeyEvent&) override { return true; }
};

}  // namespace

// Names from Qt's key codes, as on a platform without a keymap (the
// offscreen one): what Qt's codes tell is named, a shifted symbol whose own
// key Qt does not tell is left unnamed rather than named wrongly.
class TastenleserTest : public QObject {
  Q_OBJECT

private slots:
  void namesFromQtCodes_data() {
    QTest::addColumn<int>("taste");
    QTest::addColumn<Qt::KeyboardModifiers>("gehalten");
    QTest::addColumn<QString>("name");  // empty: no name
    const Qt::KeyboardModifiers keine;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    QTest::newRow("A") << int(Qt::Key_A) << keine << "A";
    QTest::newRow("Shift+A") << int(Qt::Key_A) << shift << "A";
    QTest::newRow("Shift+1 as a French layout gives it") << int(Qt::Key_1) << shift << "1";
    QTest::newRow("'*' unshifted") << int(Qt::Key_Asterisk) << keine << "*";
    QTest::newRow("'*' with Shift: Shift+8 on a US layout") << int(Qt::Key_Asterisk) << shift << "";
    QTest::newRow("'/' with Shift: Shift+7 on a German layout") << int(Qt::Key_Slash) << shift << "";
    QTest::newRow("'!' with Shift") << int(Qt::Key_Exclam) << shift << "";
    QTest::newRow("keypad '*'") << int(Qt::Key_Asterisk) << keypad << "*";
    QTest::newRow("keypad '+' with Shift") << int(Qt::Key_Plus) << (keypad | shift) << "+";
    QTest::newRow("keypad '-'") << int(Qt::Key_Minus) << keypad << "-";
    QTest::newRow("keypad 7") << int(Qt::Key_7) << keypad << "7";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << "KP_Enter";
    QTest::newRow("AltGr is the right Alt key") << int(Qt::Key_AltGr) << keine << "RightAlt";
    QTest::newRow("Shift, side untold") << int(Qt::Key_Shift) << shift << "LeftShift";
    QTest::newRow("Super_R") << int(Qt::Key_Super_R) << keine << "RightSuper";
    QTest::newRow("Backtab") << int(Qt::Key_Backtab) << shift << "Tab";
    QTest::newRow("Shift+Space") << int(Qt::Key_Space) << shift << "Space";
    QTest::newRow("F12") << int(Qt::Key_F12) << keine << "F12";
    QTest::newRow("F13") << int(Qt::Key_F13) << keine << "";
    QTest::newRow("sharp s") << int(Qt::Key_ssharp) << keine << "";
  }
  void namesFromQtCodes() {
    QFETCH(int, taste);
    QFETCH(Qt::KeyboardModifiers, gehalten);
    QFETCH(QString, name);
    const Tastenleser tasten;
    const QKeyEvent ev(QEvent::KeyPress, taste, gehalten);
    const auto gelesen = tasten.name(ev);
    QCOMPARE(gelesen ? QString::fromStdString(*gelesen) : QString(), name);
  }

  // Qt's Windows key mapper sends a character that came without a key press
  // of its own as an event with no Qt key code and the character's code as
  // the native virtual key: such an event names no key, whatever the keymap
  // would make of that code. Events of real keys still reach the keymap.
  void characterOnlyEventsHaveNoName_data() {
    QTest::addColumn<int>("taste");
    QTest::addColumn<uint>("virtuell");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("benannt");
    QTest::newRow("Alt+keypad 0233: e acute, 0xE9") << 0 << 0xe9u << QString(QChar(0xe9)) << false;
    QTest::newRow("Alt+keypad 65: A, VK_A's code") << 0 << 0x41u << "A" << false;
    QTest::newRow("Alt+keypad 9: a tab character, VK_TAB's code") << 0 << 0x09u << "\t" << false;
    QTest::newRow("an input method's character") << 0 << 0x3042u << QString(QChar(0x3042)) << false;
    QTest::newRow("the A key") << int(Qt::Key_A) << 0x41u << "a" << true;
    QTest::newRow("the Tab key") << int(Qt::Key_Tab) << 0x09u << "\t" << true;
    QTest::newRow("a key Qt has no code for") << 0 << 0xc1u << "" << true;
  }
  void characterOnlyEventsHaveNoName() {
    QFETCH(int, taste);
    QFETCH(uint, virtuell);
    QFETCH(QString, text);
    QFETCH(bool, benannt);
    const Tastenleser tasten(std::make_shared<JedeTaste>());
    const QKeyEvent ev(QEvent::KeyPress, taste, Qt::NoModifier, 0x38, virtuell, 0, text);
    QCOMPARE(tasten.name(ev).has_value(), benannt);
  }

  // Without a platform that tells them, repeats are what Qt marks as such.
  void repeatsAsQtMarksThem() {
    const Tastenleser tasten;
    QVERIFY(!tasten.wiederholt(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier)));
    QVERIFY(tasten.wiederholt(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(), true)));
  }

  // A release is one between two repeats only where Qt marks it so: the
  // platform's answer is about presses, and a release taken for a repeat
  // would leave the key held for good.
  void releasesAsQtMarksThem() {
    const Tastenleser tasten(std::make_shared<NurWiederholungen>());
    QVERIFY(tasten.wiederholt(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier)));
    QVERIFY(!tasten.wiederholt(QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier)));
    QVERIFY(tasten.wiederholt(QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QString(), true)));
  }
};

QTEST_MAIN(TastenleserTest)
#include "Tastenleser.test.moc"
