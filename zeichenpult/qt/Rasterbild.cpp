#include "zeichenpult/qt/Rasterbild.h"

#include <QApplication>
#include <QBackingStore>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QWheelEvent>
#include <QWindow>

#include <chrono>
#include <cstring>

namespace zeichenpult {
namespace {

// The format the window's backing store paints in, where it has a four-byte
// one (RGB32 on X11 and offscreen); an image in any other would be converted
// on every paint anyway, and RGB32 is Qt's own.
QImage::Format fensterformat(const QWidget& w) {
  QBackingStore* speicher = w.backingStore();
  const QPaintDevice* geraet = speicher ? speicher->paintDevice() : nullptr;
  if (geraet && geraet->devType() == QInternal::Image) {
    const QImage::Format format = static_cast<const QImage*>(geraet)->format();
    if (QImage::toPixelFormat(format).bitsPerPixel() == 32) return format;
  }
  return QImage::Format_RGB32;
}

// A colour's four-byte pixel value in a format.
std::uint32_t pixelwert(QImage::Format format, Qt::GlobalColor farbe) {
  QImage probe(1, 1, format);
  probe.fill(farbe);
  std::uint32_t wert;
  std::memcpy(&wert, probe.constBits(), sizeof wert);
  return wert;
}

Knopf knopf(Qt::MouseButton k) {
  switch (k) {
    case Qt::NoButton: return KeinKnopf;
    case Qt::LeftButton: return KnopfLinks;
    case Qt::RightButton: return KnopfRechts;
    case Qt::MiddleButton: return KnopfMitte;
    default: return KnopfAndere;
  }
}

unsigned knoepfe(Qt::MouseButtons k) {
  unsigned menge = KeinKnopf;
  if (k & Qt::LeftButton) menge |= KnopfLinks;
  if (k & Qt::RightButton) menge |= KnopfRechts;
  if (k & Qt::MiddleButton) menge |= KnopfMitte;
  if (k & ~(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) menge |= KnopfAndere;
  return menge;
}

}  // namespace

Rasterbild::Rasterbild(std::shared_ptr<Malflaeche> mal, QWidget* eltern)
    : QWidget(eltern),
      mal(std::move(mal)),
      verbindung(std::make_shared<Bildanforderung>(
          [this] { QMetaObject::invokeMethod(this, &Rasterbild::anfordern, Qt::QueuedConnection); })),
      geste(*this->mal) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);  // the pointer's place is told without a button too
  setAttribute(Qt::WA_OpaquePaintEvent);
  takt.setSingleShot(true);
  connect(&takt, &QTimer::timeout, this, &Rasterbild::erneuern);
  seitLetztemBild.start();
  this->mal->SetzeRaster(verbindung);
}

Rasterbild::~Rasterbild() { verbindung->loesen(); }

void Rasterbild::beobachte(QWindow* fenster) { fenster->installEventFilter(this); }

void Rasterbild::anfordern() {
  if (!takt.isActive())
    takt.start(bisZumNaechstenBild(std::chrono::milliseconds{seitLetztemBild.elapsed()}));
}

void Rasterbild::erneuern() { update(); }

void Rasterbild::paintEvent(QPaintEvent*) {
  regenerieren();
  QPainter maler(this);
  maler.setCompositionMode(QPainter::CompositionMode_Source);  // the image is opaque: a copy
  maler.drawImage(QPointF(0, 0), bild);
#ifdef ZEICHENPULT_ERSTES_BILD_ENDET
  // Start-up measurements: the event loop ends once the first frame is out.
  if (erneuerungen == 1) QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
#endif
}

void Rasterbild::regenerieren() {
  verbindung->quittieren();
  const qreal skala = devicePixelRatioF();
  const QSize geraetepixel(qRound(width() * skala), qRound(height() * skala));
  const QImage::Format format = fensterformat(*this);
  if (bild.size() != geraetepixel || bild.format() != format) {
    bild = QImage(geraetepixel, format);
    stand = {};
    schwarz = pixelwert(format, Qt::black);
    weiss = pixelwert(format, Qt::white);
  }
  bild.setDevicePixelRatio(skala);
  if (bild.isNull()) return;
  if (mal->zeichneBild(reinterpret_cast<std::uint32_t*>(bild.bits()), bild.width(), bild.height(), bild.bytesPerLine(),
                       schwarz, weiss, stand)) {
    ++erneuerungen;
    seitLetztemBild.restart();
  }
}

void Rasterbild::wheelEvent(QWheelEvent* ev) {
  ev->accept();
  const QPoint winkel = ev->angleDelta();
  // Phase notifications of touchpads carry no movement: they are no scroll.
  if (winkel.isNull() && ev->pixelDelta().isNull()) return;
  mal->Scrolled({static_cast<float>(winkel.x()), static_cast<float>(winkel.y())});
}

bool Rasterbild::event(QEvent* ev) {
  if (ev->type() == QEvent::KeyPress) {
    auto* taste = static_cast<QKeyEvent*>(ev);
    const bool tab = taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab;
    if (tab && !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      keyPressEvent(taste);
      focusNextPrevChild(taste->key() == Qt::Key_Tab && !(taste->modifiers() & Qt::ShiftModifier));
      return true;
    }
  }
  return QWidget::event(ev);
}

void Rasterbild::keyPressEvent(QKeyEvent* ev) {
  ev->accept();
  if (tasten.wiederholt(*ev)) return;  // a held key counts once
  if (const auto name = tasten.name(*ev)) mal->KeyDown({*name});
}

// Every key's release in the window counts, whichever widget has the focus
// by then (Tab moves it off the surface while it is down); the surface
// passes on only those of keys it counts as held.
bool Rasterbild::eventFilter(QObject* objekt, QEvent* ev) {
  switch (ev->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      zeiger(*static_cast<QMouseEvent*>(ev));
      break;
    case QEvent::Leave:
      geste.verlassen();
      break;
    case QEvent::KeyRelease:
      losgelassen(*static_cast<QKeyEvent*>(ev));
      break;
    case QEvent::FocusOut:  // the window lost the focus
      mal->FocusLost();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(objekt, ev);
}

void Rasterbild::losgelassen(const QKeyEvent& ev) {
  if (tasten.wiederholt(ev)) return;  // between two repeats of a held key
  if (const auto name = tasten.name(ev)) mal->KeyUp({*name});
}

void Rasterbild::zeiger(QMouseEvent& ev) {
  const QPointF position = ev.position();
  const Zeigerlage hier = lage(position);
  switch (ev.type()) {
    case QEvent::MouseButtonPress: {
      const bool feld = qobject_cast<const QLineEdit*>(window()->childAt(position.toPoint())) != nullptr;
      geste.druecken(knopf(ev.button()), knoepfe(ev.buttons()), hier, feld);
      fokusNach(position);
      break;
    }
    case QEvent::MouseMove:
      geste.bewegen(knoepfe(ev.buttons()), hier);
      break;
    case QEvent::MouseButtonRelease:
      geste.loslassen(knopf(ev.button()), knoepfe(ev.buttons()), hier);
      fokusNach(position);
      break;
    default:
      break;
  }
}

// Qt gives positions as the native pixel divided by the device pixel ratio;
// the gesture multiplies them back (see geraetepixel).
Zeigerlage Rasterbild::lage(QPointF imFenster) const {
  const QPointF p = imFenster - QPointF(mapTo(window(), QPoint(0, 0)));
  const qreal skala = zeigerskala();
  return zeigerlage(p.x(), p.y(), skala, qRound(width() * skala), qRound(height() * skala));
}

// The ratio by which Qt divided the native positions. The widget's own
// devicePixelRatioF() is rounded to 1/65536 and would leave a residue too
// large to tell from a true fraction (0.999768 at 175 % reads 0.999756).
qreal Rasterbild::zeigerskala() const {
  const QWindow* fenster = window()->windowHandle();
  return fenster ? fenster->devicePixelRatio() : devicePixelRatioF();
}

// A press or release over the surface focuses it, over the zoom field the
// field; anywhere else the focus goes away. The field is focused here too: a
// release after a press elsewhere goes to the widget pressed, not to it.
void Rasterbild::fokusNach(QPointF imFenster) {
  if (ueberMir(imFenster)) {
    setFocus(Qt::MouseFocusReason);
    return;
  }
  QWidget* unter = window()->childAt(imFenster.toPoint());
  if (qobject_cast<QLineEdit*>(unter)) {
    unter->setFocus(Qt::MouseFocusReason);
    return;
  }
  if (QWidget* fokus = window()->focusWidget()) fokus->clearFocus();
}

}  // namespace zeichenpult
