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

}  // namespace

Brettfenster::Brettfenster(std::shared_ptr<Malflaeche> mal, Zoomregler& zoom) : mal(std::move(mal)) {
  setWindowTitle("Zeichenpult");
  // The field is made first: it comes first in the focus chain.
  Feld = new Zoomfeld([&zoom](const std::string& s) { zoom.aendern(s); }, this);
  Flaeche = new Rasterbild(this->mal, this);
  Feld->beachte(Flaeche->hintergrundfokus());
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

// Keys come here also when a focused child let them pass; only those that
// reached the window with nothing focused go to the window's key rules,
// before Qt handles Tab itself.
bool Brettfenster::event(QEvent* ev) {
  if (ev->type() != QEvent::KeyPress || QApplication::focusWidget()) return QWidget::event(ev);
  auto& taste = *static_cast<QKeyEvent*>(ev);
  const Tastendruck druck = tasten.druck(taste);
  const Tastenweg weg = tastenweg(Fokus::Nichts, druck);
  if (weg.zurFlaeche) mal->KeyDown({*druck.name});
  if (weg.fokus) Flaeche->setzeFokus(*weg.fokus, Qt::TabFocusReason);
  if (!weg.zurFlaeche && !weg.fokus) return QWidget::event(ev);  // a shortcut's key, or one without a name
  return true;
}

}  // namespace zeichenpult
