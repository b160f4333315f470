#pragma once

#include "zeichenpult/qt/Tastenleser.h"

#include <QWidget>

#include <memory>

class QPushButton;

namespace zeichenpult {

class Malflaeche;
class Rasterbild;
class Zoomfeld;
class Zoomregler;

// The board's window: the surface in the centre and the bottom bar with the
// clock field, the text field, "Zoom:" and the zoom field. Keys that reach
// the window while nothing holds the focus go to the surface's key dispatch.
// The zoom field's commits go to the zoom rules. Made and destroyed by
// Qtfenster on the window's thread; the surface and the zoom rules outlive it.
class Brettfenster : public QWidget {
  Q_OBJECT

public:
  Brettfenster(std::shared_ptr<Malflaeche> mal, Zoomregler& zoom);

  void erneuern();  // redraw the whole content, the surface's image included

  Rasterbild* flaeche() const { return Flaeche; }
  Zoomfeld* zoomfeld() const { return Feld; }
  QPushButton* labelTime() const { return LabelTime; }
  QPushButton* labelText() const { return LabelText; }

signals:
  void geschlossen();

protected:
  void closeEvent(QCloseEvent* ev) override;
  bool event(QEvent* ev) override;  // the typed-key hook (Tastenweg)

private:
  std::shared_ptr<Malflaeche> mal;
  Zoomfeld* Feld;
  Rasterbild* Flaeche;
  QPushButton* LabelTime;
  QPushButton* LabelText;
  Tastenleser tasten;
};

}  // namespace zeichenpult
