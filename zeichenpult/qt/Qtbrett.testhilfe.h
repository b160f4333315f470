#pragma once

#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/intern/fenster/Zoomregler.h"
#include "zeichenpult/qt/Brettfenster.h"
#include "zeichenpult/qt/Qtfenster.h"

#include <memory>

namespace zeichenpult::test {

// The Qt window as a board's run makes it, for the widget tests: a surface,
// its zoom rules and the Qtfenster started on them, on the test's thread
// (the test's application is running already). The window is not shown.
struct Qtbrett {
  Qtbrett() {
    zoom.SetzeFenster(&qt);
    qt.starten(mal, zoom);
  }
  ~Qtbrett() { zoom.SetzeFenster(nullptr); }

  Brettfenster* fenster() const { return qt.brettfenster(); }

  std::shared_ptr<Malflaeche> mal = NewMalflaeche();
  Zoomregler zoom{mal};
  Qtfenster qt;
};

}  // namespace zeichenpult::test
