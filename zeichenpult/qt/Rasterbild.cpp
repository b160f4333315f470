#include "zeichenpult/qt/Rasterbild.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace zeichenpult {
namespace {

constexpr qint64 bildabstandMs = 16;  // about 60 images a second at most

}  // namespace

// The surface's side of the widget. It outlives the widget (the surface
// holds it), so a request after the window has closed finds no target and
// does nothing; many requests before a frame post one call.
class Rasterbild::Verbindung : public Raster {
public:
  explicit Verbindung(Rasterbild* ziel) : ziel(ziel) {}

  void Refresh() override {
    std::lock_guard<std::mutex> sperre(zielSperre);
    if (!ziel || angefordert.exchange(true)) return;
    QMetaObject::invokeMethod(ziel, &Rasterbild::anfordern, Qt::QueuedConnection);
  }
  void quittieren() { angefordert = false; }
  void loesen() {
    std::lock_guard<std::mutex> sperre(zielSperre);
    ziel = nullptr;
  }

private:
  std::mutex zielSperre;  // guards ziel against the widget's destruction
  Rasterbild* ziel;
  std::atomic<bool> angefordert{false};
};

Rasterbild::Rasterbild(std::shared_ptr<Malflaeche> mal, QWidget* eltern)
    : QWidget(eltern), mal(std::move(mal)), verbindung(std::make_shared<Verbindung>(this)) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  takt.setSingleShot(true);
  connect(&takt, &QTimer::timeout, this, &Rasterbild::erneuern);
  seitLetztemBild.start();
  this->mal->SetzeRaster(verbindung);
}

Rasterbild::~Rasterbild() { verbindung->loesen(); }

void Rasterbild::beobachte(QWindow* fenster) { fenster->installEventFilter(this); }

void Rasterbild::anfordern() {
  verbindung->quittieren();
  if (!takt.isActive()) takt.start(static_cast<int>(std::max<qint64>(0, bildabstandMs - seitLetztemBild.elapsed())));
}

void Rasterbild::erneuern() {
  veraltet = true;
  update();
}

void Rasterbild::paintEvent(QPaintEvent*) {
  const qreal skala = devicePixelRatioF();
  const QSize geraetepixel(qRound(width() * skala), qRound(height() * skala));
  if (veraltet || bild.size() != geraetepixel) {
    if (bild.size() != geraetepixel) bild = QImage(geraetepixel, QImage::Format_Grayscale8);
    mal->zeichneBild(bild.bits(), bild.width(), bild.height(), bild.bytesPerLine());
    bild.setDevicePixelRatio(skala);
    veraltet = false;
    ++erneuerungen;
    seitLetztemBild.restart();
  }
  QPainter maler(this);
  maler.drawImage(QPointF(0, 0), bild);
}

void Rasterbild::resizeEvent(QResizeEvent*) { veraltet = true; }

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

bool Rasterbild::eventFilter(QObject* objekt, QEvent* ev) {
  switch (ev->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      zeiger(*static_cast<QMouseEvent*>(ev));
      break;
    default:
      break;
  }
  return QWidget::eventFilter(objekt, ev);
}

void Rasterbild::zeiger(QMouseEvent& ev) {
  const QPointF position = ev.position();
  switch (ev.type()) {
    case QEvent::MouseButtonPress:
      if (ev.buttons() == ev.button()) {  // the first button of a gesture
        ziehend = false;
        const QWidget* unter = window()->childAt(position.toPoint());
        andererZug = qobject_cast<const QLineEdit*>(unter) != nullptr;
      }
      if (ev.button() == Qt::LeftButton) druckAufMir = ueberMir(position);
      fokusNach(position);
      break;
    case QEvent::MouseMove:
      if (ev.buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton) && !ziehend && !andererZug &&
          ueberMir(letztePosition))
        ziehend = true;
      if (ziehend) {
        const QPointF p = aufMir(position);
        mal->Dragged({static_cast<float>(p.x()), static_cast<float>(p.y())});
      }
      break;
    case QEvent::MouseButtonRelease:
      if (ziehend) {
        ziehend = false;
        mal->DragEnd();
      }
      if (ev.button() == Qt::LeftButton && druckAufMir && ueberMir(position)) {
        const QPointF p = aufMir(position);
        mal->Tapped({static_cast<float>(p.x()), static_cast<float>(p.y())});
      }
      if (ev.button() == Qt::LeftButton) druckAufMir = false;
      if (ev.buttons() == Qt::NoButton) andererZug = false;
      fokusNach(position);
      break;
    default:
      break;
  }
  letztePosition = position;
}

bool Rasterbild::ueberMir(QPointF imFenster) const {
  const QPointF p = aufMir(imFenster);
  return p.x() >= 0 && p.y() >= 0 && p.x() < width() && p.y() < height();
}

QPointF Rasterbild::aufMir(QPointF imFenster) const { return imFenster - QPointF(mapTo(window(), QPoint(0, 0))); }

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
