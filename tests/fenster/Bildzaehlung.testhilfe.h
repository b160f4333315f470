#pragma once

#include "Xsitzung.h"

#include <QElapsedTimer>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <vector>

// The frames a program's window hands to the X server while a client moves
// its picture: the client waits for a line on standard input, then makes its
// frames and prints "fertig". Counted by the Damage extension, each frame's
// rectangles within a few milliseconds of each other; rectangles in the
// window's bottom `boden` rows (the bar) do not count.
struct Bildzaehlung {
  std::vector<Time> rahmen;  // the server's times of the frames
  bool fertig = false;       // the client said so in time

  std::size_t bilder() const { return rahmen.size(); }
  Time groessteLuecke() const {
    Time luecke = 0;
    for (std::size_t i = 1; i < rahmen.size(); ++i) luecke = std::max(luecke, rahmen[i] - rahmen[i - 1]);
    return luecke;
  }

  static Bildzaehlung zaehlen(Xsitzung& x, int boden, int hoechstensMs) {
    Bildzaehlung z;
    Display* anzeige = XOpenDisplay(nullptr);
    int ereignisbasis = 0, fehlerbasis = 0;
    if (!anzeige || !XDamageQueryExtension(anzeige, &ereignisbasis, &fehlerbasis)) return z;
    XWindowAttributes lage{};
    XGetWindowAttributes(anzeige, static_cast<Window>(x.fenster()), &lage);
    const int hoehe = lage.height;
    const Damage schaden = XDamageCreate(anzeige, static_cast<Window>(x.fenster()), XDamageReportRawRectangles);
    XSync(anzeige, False);
    const auto lesen = [&] {
      while (XPending(anzeige)) {
        XEvent ev;
        XNextEvent(anzeige, &ev);
        if (ev.type != ereignisbasis + XDamageNotify) continue;
        const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(ev);
        if (d.area.y >= hoehe - boden) continue;
        if (z.rahmen.empty() || d.timestamp > z.rahmen.back() + 3) z.rahmen.push_back(d.timestamp);
      }
    };
    x.prozess().write("los\n");
    QElapsedTimer uhr;
    uhr.start();
    while (!z.fertig && uhr.elapsed() < hoechstensMs) {
      lesen();
      x.prozess().waitForReadyRead(2);
      while (x.prozess().canReadLine()) z.fertig = z.fertig || x.prozess().readLine().startsWith("fertig");
    }
    QTest::qWait(300);  // the last frame on its way
    lesen();
    XDamageDestroy(anzeige, schaden);
    XCloseDisplay(anzeige);
    return z;
  }
};
