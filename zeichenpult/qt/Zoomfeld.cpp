#include "zeichenpult/qt/Zoomfeld.h"

namespace zeichenpult {

Zoomfeld::Zoomfeld(Aenderung aendern, QWidget* eltern) : QLineEdit(eltern), aendern(std::move(aendern)) {
  setPlaceholderText("1.0");
  connect(this, &QLineEdit::returnPressed, this, &Zoomfeld::uebernehmen);
  connect(this, &QLineEdit::editingFinished, this, [this] {
    // Return is handled above; this is the focus leaving after an edit.
    if (!hasFocus() && isModified()) uebernehmen();
  });
}

void Zoomfeld::uebernehmen() {
  setModified(false);
  aendern(text().toStdString());
}

void Zoomfeld::schreiben(const std::string& text) {
  const QString neu = QString::fromStdString(text);
  if (neu == this->text()) return;
  setText(neu);
  aendern(text);
}

}  // namespace zeichenpult
