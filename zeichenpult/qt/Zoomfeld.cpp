#include "zeichenpult/qt/Zoomfeld.h"

#include "zeichenpult/intern/eingabe/Hintergrundfokus.h"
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
// into it instead of to the key listeners: the field keeps it only where the
// window's rule says so.
void Zoomfeld::focusInEvent(QFocusEvent* ev) {
  if (ev->reason() == Qt::ActiveWindowFocusReason && rueckkehr && rueckkehr->aktiviert() != Fokus::Zoomfeld) {
    clearFocus();
    return;
  }
  QLineEdit::focusInEvent(ev);
}

// Told here as well: a press sent to the field alone passes no window event; in
// a window at the front it has focused the field already.
void Zoomfeld::mousePressEvent(QMouseEvent* ev) {
  if (rueckkehr) rueckkehr->gedrueckt(Fokus::Zoomfeld);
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
