#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace zeichenpult {
class Malflaeche;
}

// Drives a program's real window on the X server that the test runs on
// (started by xvfb-run): starts it, finds its window, types, clicks, takes a
// screenshot and asks the window to close as a window manager would.
class Xsitzung {
public:
  ~Xsitzung();

  // Starts the program, with "NAME=value" settings added to the environment,
  // and waits for its window of that title, then ruhe ms more for the first frame.
  bool starte(const QString& programm, const QStringList& argumente = {}, const QStringList& umgebung = {},
              const QString& titel = "Zeichenpult", int ruhe = 300);
  // The program's window of that title, from now on, 10 s at most; then ruhe ms more.
  bool warteAufFenster(const QString& titel, int ruhe = 300);
  QProcess& prozess() { return Prozess; }
  std::uint64_t fenster() const { return Fenster; }

  bool xdotool(const QStringList& argumente);  // one xdotool command on the window's display
  QImage bild() const;                         // the window's content as the screen shows it
  // Device pixels of the board area (408 x 500 from the window's corner) that
  // differ from mal's pixel rule; -1 while the window is smaller. A screenshot
  // that differs is kept as abweichung.png for a look.
  int abweichungen(const zeichenpult::Malflaeche& mal) const;
  // Whether a screenshot within ms shows no such pixel. For a client that
  // redraws all the time: each screenshot may fall between its clear and its
  // redraw, so the one that matched is not taken again, as QTRY_COMPARE would.
  bool zeigtBinnen(const zeichenpult::Malflaeche& mal, int ms) const;
  // For programs that print a line per board callback and "Taste X" for the
  // key x, as the drag demo does. The lines printed since the last call: the
  // key x typed after them marks their end, so what printed nothing shows as
  // no line. The window must have the keyboard, with nothing or the surface
  // focused.
  QStringList neueZeilen();
  bool warteAufZeilen(int anzahl);  // until that many unread lines are there, 5 s at most
  void schliessen();                // WM_DELETE_WINDOW, as a close button sends it
  bool endet(int ms);               // the program ended within ms

private:
  QProcess Prozess;
  std::uint64_t Fenster = 0;
};
