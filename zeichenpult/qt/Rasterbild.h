#pragma once

#include "zeichenpult/intern/fenster/Bildanforderung.h"
#include "zeichenpult/intern/fenster/Bildstand.h"
#include "zeichenpult/intern/fenster/Bildtakt.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/intern/eingabe/Hintergrundfokus.h"
#include "zeichenpult/intern/eingabe/Tastenweg.h"
#include "zeichenpult/intern/eingabe/Zeigergeste.h"
#include "zeichenpult/qt/Tastenleser.h"

#include <QImage>
#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>

class QPainter;
class QWindow;

namespace zeichenpult {

// The widget that shows a surface and turns Qt's events into the surface's
// own: when the surface asked for it, at the frame Bildtakt gives, it
// repaints the device pixels that show what changed in the picture, the
// whole widget after a change of zoom or size, and nothing when nothing
// visible changed. A paint draws the surface's picture 1:1 in device pixels
// by the pixel generator's rule straight into the window's backing store,
// where the painter paints into a 32-bit image; elsewhere (a grab) through
// an image of the part painted. No image is kept between paints.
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
  void erneuern();                                   // the frame: repaints what changed since the last one
  int Erneuerungen() const { return erneuerungen; }  // paints so far, each drawing from the surface's picture
  std::uint64_t GezeigteGeneration() const { return stand.Generation(); }  // the surface's picture shown
  void setzeFokus(Fokus fokus, Qt::FocusReason grund);                     // to the image, the zoom field or nothing
  Hintergrundfokus& hintergrundfokus() { return rueckkehr; }               // the focus across the background

protected:
  bool event(QEvent* ev) override;  // key presses on the image (Tastenweg)
  bool eventFilter(QObject* objekt, QEvent* ev) override;
  void paintEvent(QPaintEvent* ev) override;
  void wheelEvent(QWheelEvent* ev) override;

private:
  void anfordern();                     // a refresh request reached this thread
  QSize geraetegroesse() const;         // the widget's size in device pixels
  QRect logisch(Bereich geraet) const;  // device pixels to the widget's units, rounded outwards
  // The picture into the painter's backing store image: false where the
  // painter paints elsewhere or in a format of another size.
  bool insBild(QPainter& maler, const QRegion& gebiet);
  void ueberBild(QPainter& maler, const QRegion& gebiet);  // through images of the parts
  void farbenFuer(QImage::Format format);                  // black and white as pixel values of `format`
  void zeiger(QMouseEvent& ev);                            // the window's pointer events, in order
  void losgelassen(const QKeyEvent& ev);                   // a key's release anywhere in the window
  Zeigerlage lage(QPointF imFenster) const;                // a window position in the surface's device pixels
  bool ueberMir(QPointF imFenster) const { return lage(imFenster).ueber(); }
  qreal zeigerskala() const;          // device pixels per unit of Qt's pointer positions
  void fokusNach(QPointF imFenster);  // a press or release: fokusNachZeiger
  Fokus fokus() const;                // what holds the window's focus

  std::shared_ptr<Malflaeche> mal;
  std::shared_ptr<Bildanforderung> verbindung;  // held by the surface too
  Tastenleser tasten;
  Bildstand stand;                                     // what the widget shows or is about to
  QImage::Format farbformat = QImage::Format_Invalid;  // of schwarz and weiss
  std::uint32_t schwarz = 0;                           // black and white in farbformat
  std::uint32_t weiss = 0;
  Bildtakt bildtakt;
  QTimer takt;  // a frame that waits for its time
  int erneuerungen = 0;
  Zeigergeste geste;           // the pointer gesture in progress
  Hintergrundfokus rueckkehr;  // where the focus goes when the window comes to the front
};

}  // namespace zeichenpult
