#pragma once

#include "zeichenpult/qt/Tastenleser.h"

#include <QWidget>

class QPushButton;

namespace zeichenpult {

class Rasterbild;
class Zeichenpult;
class Zoomfeld;

// The board's window: the surface in the centre and the bottom bar with the
// clock field, the text field, "Zoom:" and the zoom field. Keys that reach
// the window while nothing holds the focus go to the surface's key dispatch.
// Made and destroyed by NewZeichenpult on the window's thread; it tells the
// board while it exists.
class Brettfenster : public QWidget {
  Q_OBJECT

public:
  explicit Brettfenster(Zeichenpult& brett);
  ~Brettfenster() override;

  void erneuern();  // redraw the whole content, the surface's image included

  Rasterbild* flaeche() const { return Flaeche; }
  Zoomfeld* zoomfeld() const { return Feld; }
  QPushButton* labelTime() const { return LabelTime; }
  QPushButton* labelText() const { return LabelText; }

signals:
  void geschlossen();

protected:
  void closeEvent(QCloseEvent* ev) override;
  void keyPressEvent(QKeyEvent* ev) override;  // the typed-key hook

private:
  Zeichenpult& brett;
  Zoomfeld* Feld;
  Rasterbild* Flaeche;
  QPushButton* LabelTime;
  QPushButton* LabelText;
  Tastenleser tasten;
};

}  // namespace zeichenpult
