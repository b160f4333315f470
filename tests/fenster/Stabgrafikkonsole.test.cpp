#include "Xsitzung.h"

#include "einUndAusgabe/Terminal.testhilfe.h"
#include "stabgrafik/Stabgrafik.testhilfe.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include <QFileInfo>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::shared_ptr<zeichenpult::Malflaeche> brettMitBalkenA5() {
  stabgrafik::Stabgrafik grafik;
  grafik.hinzufuegen("A", 5);
  auto mal = stabgrafik::test::aufFlaeche(grafik);
  return mal;
}

QString ziel(qint64 pid, int fd) {
  return QFileInfo(QStringLiteral("/proc/%1/fd/%2").arg(pid).arg(fd)).symLinkTarget();
}

// The window stays until it is closed, then the program ends normally.
void schliesstNormal(Xsitzung& x) {
  QCOMPARE(x.prozess().state(), QProcess::Running);
  x.schliessen();
  QVERIFY(x.endet(5000));
  QCOMPARE(x.prozess().exitStatus(), QProcess::NormalExit);
  QCOMPARE(x.prozess().exitCode(), 0);
}

}  // namespace

// The chart program with its console descriptors as users start it: closed,
// on a pipe whose reader goes away, on a terminal.
class StabgrafikkonsoleTest : public QObject {
  Q_OBJECT

private slots:
  void aClosedStandardDescriptorBecomesDevNull_data() {
    QTest::addColumn<int>("fd");
    QTest::newRow("stdin") << 0;
    QTest::newRow("stdout") << 1;
    QTest::newRow("stderr") << 2;
  }

  // Otherwise the X connection takes the descriptor, and the menu goes into
  // it or the dialog reads from it.
  void aClosedStandardDescriptorBecomesDevNull() {
    QFETCH(int, fd);
    Xsitzung x;
    x.prozess().setChildProcessModifier([fd] { ::close(fd); });
    QVERIFY(x.starte(QStringLiteral(STABGRAFIK_PROGRAMM)));
    QCOMPARE(ziel(x.prozess().processId(), fd), QStringLiteral("/dev/null"));
    if (fd != 0) {
      x.prozess().write("1\nA\n5\n");
      QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*brettMitBalkenA5()), 0, 5000);
    }
    schliesstNormal(x);
  }

  // stabgrafik | head -c 10, then a choice: the writes fail, the program lives on.
  void theReaderOfStandardOutputGoingAwayKillsNothing() {
    int rohr[2];
    QCOMPARE(::pipe2(rohr, O_CLOEXEC), 0);
    Xsitzung x;
    const int schreibende = rohr[1];
    x.prozess().setChildProcessModifier([schreibende] { ::dup2(schreibende, 1); });
    QVERIFY(x.starte(QStringLiteral(STABGRAFIK_PROGRAMM)));
    ::close(rohr[1]);
    char anfang[10];
    QCOMPARE(::read(rohr[0], anfang, sizeof anfang), static_cast<ssize_t>(sizeof anfang));
    ::close(rohr[0]);

    x.prozess().write("1\nA\n5\n");
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*brettMitBalkenA5()), 0, 5000);
    QTest::qWait(300);
    schliesstNormal(x);
  }

  // Ctrl+D at the console ends the input once; the dialog reads on.
  void atATerminalCtrlDDoesNotEndTheDialog() {
    einUndAusgabe::test::Terminal terminal;
    Xsitzung x;
    const int konsole = terminal.Programmseite();
    x.prozess().setChildProcessModifier([konsole] { ::dup2(konsole, 0); });
    QVERIFY(x.starte(QStringLiteral(STABGRAFIK_PROGRAMM)));
    terminal.Tippen("\x04");
    QTest::qWait(300);
    terminal.Tippen("1\nA\n5\n");
    QTRY_COMPARE_WITH_TIMEOUT(x.abweichungen(*brettMitBalkenA5()), 0, 5000);
    schliesstNormal(x);
  }
};

QTEST_MAIN(StabgrafikkonsoleTest)
#include "Stabgrafikkonsole.test.moc"
