#include "zeichenpult/qt/Brettfenster.h"

#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/intern/fenster/Zoomregler.h"
#include "zeichenpult/qt/Rasterbild.h"
#include "zeichenpult/qt/Tastenleser.h"
#include "zeichenpult/qt/Zoomfeld.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace zeichenpult {
namespace {

// A disabled button serves as a label: it shows its text and ignores taps.
QPushButton* beschriftung(const char* text, QWidget* eltern) {
  auto* knopf = new QPushButton(text, eltern);
  knopf->setEnabled(false);
  return knopf;
}

// Qt reports a modifier key's own press with its modifier already held; the
// key itself is pressed with nothing held yet.
Qt::KeyboardModifiers gehalten(const QKeyEvent& ev) {
  Qt::KeyboardModifiers m = ev.modifiers();
  switch (ev.key()) {
    case Qt::Key_Shift: return m & ~Qt::ShiftModifier;
    case Qt::Key_Control: return m & ~Qt::ControlModifier;
    case Qt::Key_Alt: return m & ~Qt::AltModifier;
    case Qt::Key_Meta: return m & ~Qt::MetaModifier;
    default: return m;
  }
}

// Keys the toolkit keeps for itself while nothing holds the focus.
bool vorbehalten(const QKeyEvent& ev) {
  const Qt::KeyboardModifiers m = gehalten(ev);
  if (m & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
  if (ev.key() == Qt::Key_Tab || ev.key() == Qt::Key_Backtab) return true;
  return m & Qt::ShiftModifier && (ev.key() == Qt::Key_Insert || ev.key() == Qt::Key_Delete);
}

}  // namespace

Brettfenster::Brettfenster(std::shared_ptr<Malflaeche> mal, Zoomregler& zoom) : mal(std::move(mal)) {
  setWindowTitle("Zeichenpult");
  // The field is made first: it comes first in the focus chain.
  Feld = new Zoomfeld([&zoom](const std::string& s) { zoom.aendern(s); }, this);
  Flaeche = new Rasterbild(this->mal, this);
  LabelTime = beschriftung("0000", this);
  LabelTime->setStyleSheet("text-align: left");
  LabelText = beschriftung("Zeichenpult", this);

  auto* bodenzeile = new QHBoxLayout;
  bodenzeile->addWidget(LabelTime);
  bodenzeile->addStretch(1);
  bodenzeile->addWidget(LabelText);
  bodenzeile->addStretch(1);
  bodenzeile->addWidget(beschriftung("Zoom:", this));
  bodenzeile->addWidget(Feld);
  auto* inhalt = new QVBoxLayout(this);
  inhalt->setContentsMargins(0, 0, 0, 0);
  inhalt->setSpacing(0);
  inhalt->addWidget(Flaeche, 1);
  inhalt->addLayout(bodenzeile);
  setTabOrder(Feld, Flaeche);

  resize(408, 549);
  winId();  // the native window exists from here on, so its pointer events can be watched
  Flaeche->beobachte(windowHandle());
}

void Brettfenster::erneuern() {
  Flaeche->erneuern();
  update();
}

void Brettfenster::closeEvent(QCloseEvent* ev) {
  QWidget::closeEvent(ev);
  if (ev->isAccepted()) emit geschlossen();
}

void Brettfenster::keyPressEvent(QKeyEvent* ev) {
  // Keys come here also when a focused child let them pass; only those that
  // reached the window with nothing focused count.
  if (QApplication::focusWidget() || vorbehalten(*ev)) {
    QWidget::keyPressEvent(ev);
    return;
  }
  if (const auto name = tasten.name(*ev)) mal->KeyDown({*name});
}

}  // namespace zeichenpult
