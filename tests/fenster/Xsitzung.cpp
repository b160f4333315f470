/*
 * Drives another program from outside: xdotool child processes find its window and type into it,
 * its standard output is read back as lines, and the screen is grabbed for comparison with a
 * computed drawing. A window search stores the id in Fenster, which screenshots and the close
 * request then use, so a successful start or wait must come before them. Unread output stays
 * buffered in Prozess, shared by the call that counts lines and the one that consumes them.
 */
#include "Xsitzung.h"

#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <X11/Xlib.h>

Xsitzung::~Xsitzung() {
  if (Prozess.state() != QProcess::NotRunning) {
    Prozess.kill();
    Prozess.waitForFinished(2000);
  }
}

bool Xsitzung::starte(const QString& programm, const QStringList& argumente, const QStringList& umgebung,
                      const QString& titel, int ruhe) {
  QProcessEnvironment prozessumgebung = QProcessEnvironment::systemEnvironment();
  prozessumgebung.remove("QT_QPA_PLATFORM");  // the real X server, not the offscreen platform
  // The value runs from the first '=' to the end, so "A=b=c" sets A to "b=c".
  for (const QString& setzung : umgebung) prozessumgebung.insert(setzung.section('=', 0, 0), setzung.section('=', 1));
  Prozess.setProcessEnvironment(prozessumgebung);
  Prozess.start(programm, argumente);
  return Prozess.waitForStarted(5000) && warteAufFenster(titel, ruhe);
}

bool Xsitzung::warteAufFenster(const QString& titel, int ruhe) {
  QElapsedTimer uhr;
  uhr.start();
  while (uhr.elapsed() < 10000) {
    QProcess suche;
    // With --all, process and title must both match, which tells apart two windows of one process.
    // A program started through taskset is still found, as taskset execs it under the same process
    // id.
    suche.start("xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(Prozess.processId()), "--name",
                            "^" + titel + "$"});
    suche.waitForFinished(5000);
    const QStringList ids = QString::fromLatin1(suche.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    if (!ids.isEmpty()) {
      Fenster = ids.last().toULongLong();
      QThread::msleep(static_cast<unsigned long>(ruhe));
      return true;
    }
    QThread::msleep(50);
  }
  return false;
}

bool Xsitzung::xdotool(const QStringList& argumente) {
  QProcess befehl;
  befehl.start("xdotool", argumente);
  return befehl.waitForFinished(5000) && befehl.exitCode() == 0;
}

QImage Xsitzung::bild() const {
  return QGuiApplication::primaryScreen()
      ->grabWindow(static_cast<WId>(Fenster))
      .toImage()
      .convertToFormat(QImage::Format_Grayscale8);
}

int Xsitzung::abweichungen(const zeichenpult::Malflaeche& mal) const {
  constexpr int breite = 408, hoehe = 500;
  const QImage gezeigt = bild();
  // The -1 also counts as a mismatch in zeigtBinnen, which therefore keeps trying while the window
  // is too small.
  if (gezeigt.width() < breite || gezeigt.height() < hoehe) return -1;
  int anzahl = 0;
  for (int y = 0; y < hoehe; ++y)
    for (int x = 0; x < breite; ++x) anzahl += gezeigt.constScanLine(y)[x] != (mal.zeichnen(x, y, breite, hoehe) >> 8);
  if (anzahl) gezeigt.save("abweichung.png");
  return anzahl;
}

bool Xsitzung::zeigtBinnen(const zeichenpult::Malflaeche& mal, int ms) const {
  QElapsedTimer uhr;
  uhr.start();
  while (abweichungen(mal) != 0) {
    if (uhr.elapsed() > ms) return false;
    QThread::msleep(50);
  }
  return true;
}

QStringList Xsitzung::neueZeilen() {
  if (!xdotool({"key", "x"})) return {"<xdotool failed>"};
  QStringList zeilen;
  QElapsedTimer uhr;
  uhr.start();
  while (uhr.elapsed() < 5000) {
    while (Prozess.canReadLine()) {
      const QString zeile = QString::fromUtf8(Prozess.readLine()).trimmed();
      if (zeile == "Taste X") return zeilen;
      zeilen << zeile;
    }
    Prozess.waitForReadyRead(100);
  }
  return zeilen << "<no Taste X>";
}

bool Xsitzung::warteAufZeilen(int anzahl) {
  QElapsedTimer uhr;
  uhr.start();
  // Peeking leaves the lines for neueZeilen. The count covers all unread lines, so waiting for a
  // second line takes 2, not 1 again.
  while (Prozess.peek(Prozess.bytesAvailable()).count('\n') < anzahl) {
    if (uhr.elapsed() > 5000) return false;
    Prozess.waitForReadyRead(50);
  }
  return true;
}

void Xsitzung::schliessen() {
  Display* anzeige = XOpenDisplay(nullptr);
  if (!anzeige) return;
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = static_cast<Window>(Fenster);
  ev.xclient.message_type = XInternAtom(anzeige, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(XInternAtom(anzeige, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  XSendEvent(anzeige, static_cast<Window>(Fenster), False, NoEventMask, &ev);
  // Closing the connection also flushes the queued event to the server.
  XCloseDisplay(anzeige);
}

// waitForFinished answers false for a program that has ended already.
bool Xsitzung::endet(int ms) { return Prozess.state() == QProcess::NotRunning || Prozess.waitForFinished(ms); }
