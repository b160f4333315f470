#include "zeichenpult/qt/Zoomfeld.h"

#include "zeichenpult/intern/fenster/Feldbestaetigung.h"

#include <QFocusEvent>

namespace zeichenpult {

Zoomfeld::Zoomfeld(Aenderung aendern, QWidget* eltern) : QLineEdit(eltern), aendern(std::move(aendern)) {
  setPlaceholderText("1.0");
  connect(this, &QLineEdit::returnPressed, this, [this] {
    if (uebernimmt(Feldereignis::Eingabetaste, isModified())) uebernehmen();
  });
  connect(this, &QLineEdit::editingFinished, this, [this] {
    // Return is handled above; this is the focus leaving.
    if (!hasFocus() && uebernimmt(Feldereignis::FokusVerloren, isModified())) uebernehmen();
  });
}

// A window that comes to the front with nothing focused gives the focus to
// the first widget of its tab chain, this field, and typed keys would go
// into it instead of to the key listeners. That focus is handed back at
// once. The field keeps the focus it held when the window went to the
// background, and the one a press on it asked for while the window was
// there: without a window manager the press brings the window to the front
// only after it, and the focus then comes with the activation.
void Zoomfeld::focusInEvent(QFocusEvent* ev) {
  const bool gewaehlt = imHintergrundFokussiert || imHintergrundGeklickt;
  imHintergrundGeklickt = false;
  if (ev->reason() == Qt::ActiveWindowFocusReason && !gewaehlt) {
    clearFocus();
    return;
  }
  QLineEdit::focusInEvent(ev);
}

void Zoomfeld::focusOutEvent(QFocusEvent* ev) {
  imHintergrundFokussiert = ev->reason() == Qt::ActiveWindowFocusReason;
  QLineEdit::focusOutEvent(ev);
}

// In a window at the front the press has focused the field already.
void Zoomfeld::mousePressEvent(QMouseEvent* ev) {
  if (!isActiveWindow()) imHintergrundGeklickt = true;
  QLineEdit::mousePressEvent(ev);
}

void Zoomfeld::uebernehmen() {
  setModified(false);
  aendern(text().toStdString());
}

bool Zoomfeld::schreiben(const std::string& text) {
  const QString neu = QString::fromStdString(text);
  if (neu == this->text()) return false;
  setText(neu);
  return true;
}

}  // namespace zeichenpult
