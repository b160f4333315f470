#pragma once

#include "zeichenpult/intern/Bildanforderung.h"
#include "zeichenpult/intern/Bildstand.h"
#include "zeichenpult/intern/Malflaeche.h"
#include "zeichenpult/intern/Zeigergeste.h"
#include "zeichenpult/qt/Tastenleser.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>

class QWindow;

namespace zeichenpult {

// The widget that shows a surface and turns Qt's events into the surface's
// own: it regenerates its image from the surface's pixel generator when the
// surface's picture, the zoom or the widget's size has changed, at most about
// 60 times a second, and paints it 1:1 in device pixels. The image has the
// pixel format of the window's backing store, so a paint is a plain copy.
// Pointer positions reach the surface in the same device pixels, exact under
// any display scale. Refresh requests may come from any thread at any time,
// also after the widget is gone; however many arrive, each frame costs one
// queued call. Lives on the window's thread.
class Rasterbild : public QWidget {
  Q_OBJECT

public:
  Rasterbild(std::shared_ptr<Malflaeche> mal, QWidget* eltern);
  ~Rasterbild() override;

  // Watches the window's pointer events: a drag may begin over the surface
  // after a press elsewhere in the window, and a release anywhere ends it;
  // the pointer's place is told at every movement. Also the window's key
  // releases and its loss of the focus, which releases every held key.
  void beobachte(QWindow* fenster);
  void erneuern();                        // repaint at the next frame; regenerate if anything changed
  int Erneuerungen() const { return erneuerungen; }  // images regenerated so far
  std::uint64_t GezeigteGeneration() const { return stand.Generation; }  // the surface's picture shown

protected:
  bool event(QEvent* ev) override;        // Tab reaches the listeners, then moves the focus
  bool eventFilter(QObject* objekt, QEvent* ev) override;
  void keyPressEvent(QKeyEvent* ev) override;
  void paintEvent(QPaintEvent* ev) override;
  void wheelEvent(QWheelEvent* ev) override;

private:
  void anfordern();                       // a refresh request reached this thread
  void regenerieren();                    // the image, in the backing store's format, as the surface shows
  void zeiger(QMouseEvent& ev);           // the window's pointer events, in order
  void losgelassen(const QKeyEvent& ev);  // a key's release anywhere in the window
  Zeigerlage lage(QPointF imFenster) const;  // a window position in the surface's device pixels
  bool ueberMir(QPointF imFenster) const { return lage(imFenster).ueber(); }
  qreal zeigerskala() const;                // device pixels per unit of Qt's pointer positions
  void fokusNach(QPointF imFenster);

  std::shared_ptr<Malflaeche> mal;
  std::shared_ptr<Bildanforderung> verbindung;  // held by the surface too
  Tastenleser tasten;
  QImage bild;
  Bildstand stand;                        // what bild shows
  std::uint32_t schwarz = 0;              // black and white in bild's format
  std::uint32_t weiss = 0;
  QTimer takt;
  QElapsedTimer seitLetztemBild;
  int erneuerungen = 0;
  Zeigergeste geste;                      // the pointer gesture in progress
};

}  // namespace zeichenpult
