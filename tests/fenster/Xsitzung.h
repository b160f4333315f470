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
  // and waits for its window.
  bool starte(const QString& programm, const QStringList& argumente = {}, const QStringList& umgebung = {});
  QProcess& prozess() { return Prozess; }
  std::uint64_t fenster() const { return Fenster; }

  bool xdotool(const QStringList& argumente);  // one xdotool command on the window's display
  QImage bild() const;                         // the window's content as the screen shows it
  // Device pixels of the board area (408 x 500 from the window's corner) that
  // differ from mal's pixel rule; -1 while the window is smaller. A screenshot
  // that differs is kept as abweichung.png for a look.
  int abweichungen(const zeichenpult::Malflaeche& mal) const;
  void schliessen();                           // WM_DELETE_WINDOW, as a close button sends it
  bool endet(int ms);                          // the program ended within ms

private:
  QProcess Prozess;
  std::uint64_t Fenster = 0;
};
