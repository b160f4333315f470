#include "zeichenpult/qt/Rasterbild.h"

#include "zeichenpult/intern/eingabe/Knopftabelle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace zeichenpult {
namespace {

// A colour's four-byte pixel value in a format.
std::uint32_t pixelwert(QImage::Format format, Qt::GlobalColor farbe) {
  QImage probe(1, 1, format);
  probe.fill(farbe);
  std::uint32_t wert;
  std::memcpy(&wert, probe.constBits(), sizeof wert);
  return wert;
}

// Qt's buttons as the board's (Knopftabelle).
constexpr Knopfcode qtKnoepfe[] = {{Qt::LeftButton, KnopfLinks},
                                   {Qt::RightButton, KnopfRechts},
                                   {Qt::MiddleButton, KnopfMitte}};
constexpr Knopftabelle knoepfe{qtKnoepfe};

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
  takt.setTimerType(Qt::PreciseTimer);
  connect(&takt, &QTimer::timeout, this, &Rasterbild::erneuern);
  this->mal->SetzeRaster(verbindung);
}

Rasterbild::~Rasterbild() { verbindung->loesen(); }

void Rasterbild::beobachte(QWindow* fenster) { fenster->installEventFilter(this); }

// A request whose frame may begin is drawn at this turn of the event loop.
void Rasterbild::anfordern() {
  if (takt.isActive()) return;
  const std::chrono::nanoseconds warten = bildtakt.bisZumNaechstenBild(std::chrono::steady_clock::now());
  if (warten.count() > 0)
    takt.start(std::chrono::ceil<std::chrono::milliseconds>(warten));
  else
    erneuern();
}

void Rasterbild::erneuern() {
  verbindung->quittieren();
  const QSize groesse = geraetegroesse();
  const Bereich neu = stand.folgen(*mal, groesse.width(), groesse.height());
  if (neu.leer()) return;
  bildtakt.begonnen(std::chrono::steady_clock::now());
  update(logisch(neu));
}

QSize Rasterbild::geraetegroesse() const {
  const qreal skala = devicePixelRatioF();
  return {qRound(width() * skala), qRound(height() * skala)};
}

QRect Rasterbild::logisch(Bereich geraet) const {
  const qreal skala = devicePixelRatioF();
  const int x0 = static_cast<int>(std::floor(geraet.x0 / skala)), y0 = static_cast<int>(std::floor(geraet.y0 / skala));
  const int x1 = static_cast<int>(std::ceil(geraet.x1 / skala)), y1 = static_cast<int>(std::ceil(geraet.y1 / skala));
  return {x0, y0, x1 - x0, y1 - y0};
}

// Each paint draws from the surface's picture as it is now; what changed
// since the last frame outside the part painted follows in the next paint.
// A paint of the whole widget leaves nothing outside: it need not compare.
void Rasterbild::paintEvent(QPaintEvent* ev) {
  const QSize groesse = geraetegroesse();
  const QRegion rest = QRegion(rect()).subtracted(ev->region());
  if (rest.isEmpty()) {
    stand.uebernehmen(*mal, groesse.width(), groesse.height());
  } else if (const Bereich neu = stand.folgen(*mal, groesse.width(), groesse.height()); !neu.leer()) {
    const QRegion draussen = rest.intersected(logisch(neu));
    if (!draussen.isEmpty()) update(draussen);
  }
  QPainter maler(this);
  if (!insBild(maler, ev->region())) ueberBild(maler, ev->region());
  ++erneuerungen;
#ifdef ZEICHENPULT_ERSTES_BILD_ENDET
  // Start-up measurements: the event loop ends once the first frame is out.
  if (erneuerungen == 1) QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
#endif
}

namespace {

// A region of the widget's units as device pixels, rounded outwards and
// held to the widget's device size.
template <class Arbeit>
void geraeteteile(const QRegion& gebiet, qreal skala, QSize groesse, Arbeit&& arbeit) {
  for (const QRect& r : gebiet) {
    const Bereich b{std::max(static_cast<int>(std::floor(r.x() * skala)), 0),
                    std::max(static_cast<int>(std::floor(r.y() * skala)), 0),
                    std::min(static_cast<int>(std::ceil((r.x() + r.width()) * skala)), groesse.width()),
                    std::min(static_cast<int>(std::ceil((r.y() + r.height()) * skala)), groesse.height())};
    if (!b.leer()) arbeit(b);
  }
}

bool ganzzahlig(qreal x) { return x == std::floor(x); }

}  // namespace

// The painter paints through Qt's redirection into the backing store's
// image, with the widget's offset and the device pixel ratio in its device
// transform: the pixels are written there, the painter itself draws nothing.
bool Rasterbild::insBild(QPainter& maler, const QRegion& gebiet) {
  QPaintEngine* motor = maler.paintEngine();
  QPaintDevice* geraet = motor ? motor->paintDevice() : nullptr;
  if (!geraet || geraet->devType() != QInternal::Image) return false;
  QImage& ziel = *static_cast<QImage*>(geraet);
  if (ziel.depth() != 32 || !ziel.isDetached()) return false;
  const QTransform t = maler.deviceTransform();
  const qreal skala = devicePixelRatioF();
  if (t.type() > QTransform::TxScale || t.m11() != skala || t.m22() != skala || !ganzzahlig(t.dx()) ||
      !ganzzahlig(t.dy()))
    return false;
  const int dx = static_cast<int>(t.dx()), dy = static_cast<int>(t.dy());
  maler.end();
  farbenFuer(ziel.format());
  uchar* bits = ziel.bits();
  const QSize groesse = geraetegroesse();
  const QSize innen(std::min(groesse.width(), ziel.width() - dx), std::min(groesse.height(), ziel.height() - dy));
  geraeteteile(gebiet, skala, innen, [&](Bereich b) {
    if (b.x0 + dx < 0 || b.y0 + dy < 0) return;
    stand.zeichne(reinterpret_cast<std::uint32_t*>(bits + (b.y0 + dy) * ziel.bytesPerLine()) + b.x0 + dx,
                  ziel.bytesPerLine(), b, schwarz, weiss);
  });
  return true;
}

void Rasterbild::ueberBild(QPainter& maler, const QRegion& gebiet) {
  const qreal skala = devicePixelRatioF();
  farbenFuer(QImage::Format_RGB32);
  maler.setCompositionMode(QPainter::CompositionMode_Source);  // the parts are opaque: copies
  geraeteteile(gebiet, skala, geraetegroesse(), [&](Bereich b) {
    QImage teil(b.x1 - b.x0, b.y1 - b.y0, QImage::Format_RGB32);
    stand.zeichne(reinterpret_cast<std::uint32_t*>(teil.bits()), teil.bytesPerLine(), b, schwarz, weiss);
    teil.setDevicePixelRatio(skala);
    maler.drawImage(QPointF(b.x0 / skala, b.y0 / skala), teil);
  });
}

void Rasterbild::farbenFuer(QImage::Format format) {
  if (format == farbformat) return;
  farbformat = format;
  schwarz = pixelwert(format, Qt::black);
  weiss = pixelwert(format, Qt::white);
}

void Rasterbild::wheelEvent(QWheelEvent* ev) {
  ev->accept();
  const QPoint winkel = ev->angleDelta();
  // Phase notifications of touchpads carry no movement: they are no scroll.
  if (winkel.isNull() && ev->pixelDelta().isNull()) return;
  mal->Scrolled({static_cast<float>(winkel.x()), static_cast<float>(winkel.y())});
}

// Every key press on the image goes to the window's key rules before Qt
// handles Tab itself.
bool Rasterbild::event(QEvent* ev) {
  if (ev->type() != QEvent::KeyPress) return QWidget::event(ev);
  auto& taste = *static_cast<QKeyEvent*>(ev);
  taste.accept();
  const Tastendruck druck = tasten.druck(taste);
  const Tastenweg weg = tastenweg(Fokus::Bild, druck);
  if (weg.zurFlaeche) mal->KeyDown({*druck.name});
  if (weg.fokus) setzeFokus(*weg.fokus, Qt::TabFocusReason);
  return true;
}

// Every key's release in the window counts, whichever widget has the focus
// by then (Tab moves it off the surface while it is down); the surface
// passes on only those of keys it counts as held.
bool Rasterbild::eventFilter(QObject* objekt, QEvent* ev) {
  switch (ev->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: zeiger(*static_cast<QMouseEvent*>(ev)); break;
    case QEvent::Leave: geste.verlassen(); break;
    case QEvent::KeyRelease: losgelassen(*static_cast<QKeyEvent*>(ev)); break;
    case QEvent::FocusOut:  // the window lost the focus, and with it the releases
      rueckkehr.deaktiviert(fokus());
      mal->FocusLost();
      geste.verloren();
      break;
    case QEvent::FocusIn: setzeFokus(rueckkehr.aktiviert(), Qt::ActiveWindowFocusReason); break;
    default: break;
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
      geste.druecken(knoepfe.knopf(ev.button()), knoepfe.gehalten(ev.buttons().toInt()), hier, feld);
      fokusNach(position);
      break;
    }
    case QEvent::MouseMove: geste.bewegen(knoepfe.gehalten(ev.buttons().toInt()), hier); break;
    case QEvent::MouseButtonRelease:
      geste.loslassen(knoepfe.knopf(ev.button()), knoepfe.gehalten(ev.buttons().toInt()), hier);
      fokusNach(position);
      break;
    default: break;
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

// The field is focused here too: a release after a press elsewhere goes to
// the widget pressed, not to it.
void Rasterbild::fokusNach(QPointF imFenster) {
  const bool feld = qobject_cast<const QLineEdit*>(window()->childAt(imFenster.toPoint())) != nullptr;
  const Fokus ziel = fokusNachZeiger(ueberMir(imFenster) ? Fokus::Bild : feld ? Fokus::Zoomfeld : Fokus::Nichts);
  rueckkehr.gedrueckt(ziel);
  setzeFokus(ziel, Qt::MouseFocusReason);
}

// The window's focus widget stays its own in the background too.
Fokus Rasterbild::fokus() const {
  const QWidget* w = window()->focusWidget();
  return w == this ? Fokus::Bild : qobject_cast<const QLineEdit*>(w) ? Fokus::Zoomfeld : Fokus::Nichts;
}

void Rasterbild::setzeFokus(Fokus fokus, Qt::FocusReason grund) {
  switch (fokus) {
    case Fokus::Bild: setFocus(grund); break;
    case Fokus::Zoomfeld:
      if (auto* feld = window()->findChild<QLineEdit*>()) feld->setFocus(grund);
      break;
    case Fokus::Nichts:
      if (QWidget* fokus = window()->focusWidget()) fokus->clearFocus();
      break;
  }
}

}  // namespace zeichenpult
