#pragma once

#include "Xsitzung.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>

// A session recorded with ZEICHENPULT_AUFNAHME in the real window of the
// client Aufnahmekunde, and its playback without a window, for the Qt and
// the Windows window alike: keys while nothing and while the surface holds
// the focus, taps, two drags with pauses between their steps (one at zoom
// 2), a zoom typed into the empty field, a wheel step, and the client's
// walking block counting the frames until the window closes.
namespace aufnahmesitzung {

inline bool bewege(Xsitzung& x, int px, int py) {
  return x.xdotool({"mousemove", "--window", QString::number(x.fenster()), QString::number(px), QString::number(py)});
}

// Pressed at `von`, then `schritte` moves of (dx, dy) 50 ms apart, released.
inline bool ziehe(Xsitzung& x, QPoint von, int dx, int dy, int schritte) {
  if (!bewege(x, von.x(), von.y()) || !x.xdotool({"mousedown", "1"})) return false;
  for (int i = 1; i <= schritte; ++i) {
    QTest::qWait(50);
    if (!bewege(x, von.x() + dx * i, von.y() + dy * i)) return false;
  }
  QTest::qWait(50);
  return x.xdotool({"mouseup", "1"});
}

// The session, in a window that has the keyboard and shows the zoom field
// at `feld`; it ends with the window closed and the program ended.
inline bool spielen(Xsitzung& x, QPoint feld) {
  const auto ruhe = [] { QTest::qWait(150); };
  bool gut = x.xdotool({"key", "--delay", "120", "Right", "Right"});  // nothing focused
  ruhe();
  gut = gut && bewege(x, 120, 160) && x.xdotool({"click", "1"});  // a tap on the box, which focuses the surface
  ruhe();
  gut = gut && x.xdotool({"key", "Right"});
  ruhe();
  gut = gut && ziehe(x, {110, 170}, 10, 0, 5);  // the box from column 100 to 140
  ruhe();
  gut = gut && bewege(x, feld.x(), feld.y()) && x.xdotool({"click", "1"});
  gut = gut && x.xdotool({"key", "--delay", "80", "2", "Return"});  // zoom 2
  QTest::qWait(200);
  gut = gut && ziehe(x, {300, 340}, -10, 0, 4);  // at zoom 2 by 20 columns back, to 120
  ruhe();
  gut = gut && bewege(x, 200, 300) && x.xdotool({"click", "4"});  // away from the user: zoom 1.9
  ruhe();
  gut = gut && bewege(x, 300, 330) && x.xdotool({"click", "1"});  // board (157, 173): the box
  QTest::qWait(400);
  x.schliessen();
  return gut && x.endet(5000) && x.prozess().exitCode() == 0;
}

// Lines the recording holds.
inline const QList<QByteArray> zeilen{"\nhalten Right\n",   "\nloslassen Right\n",
                                      "\ntippen 120 160\n", "\nziehen 110 170 160 170 5\n",
                                      "\nzoom 2\n",         "\nziehen 300 340 260 340 4\n",
                                      "\nrad -1 200 300\n", "\ntippen 300 330\n"};

inline QByteArray lesen(const QString& pfad) {
  QFile datei(pfad);
  return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// The window's picture shows both drags: the box ended at columns 120 to 180.
inline bool zeigtDieZuege(const QString& bild) {
  const QImage gelesen(bild);
  return !gelesen.isNull() && gelesen.pixelColor(175, 170) == QColor(Qt::black) &&
         gelesen.pixelColor(110, 170) == QColor(Qt::white);
}

// `befehl` (the program, or wine and the program) run without a window on
// the recording `skript`, saving its picture to `bild`; true when it ended
// with status 0.
inline bool nachspielen(QStringList befehl, const QString& skript, const QString& ohne, const QString& bild) {
  QProcess nachspiel;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert("ZEICHENPULT_OHNE_FENSTER", ohne);
  umgebung.insert("ZEICHENPULT_EINGABE", skript);
  nachspiel.setProcessEnvironment(umgebung);
  const QString programm = befehl.takeFirst();
  nachspiel.start(programm, befehl << bild);
  return nachspiel.waitForFinished(30000) && nachspiel.exitStatus() == QProcess::NormalExit &&
         nachspiel.exitCode() == 0;
}

}  // namespace aufnahmesitzung
