#pragma once

#include <QLineEdit>

#include <functional>
#include <string>

namespace zeichenpult {

// The board's zoom entry. What the user types is handed to the change
// handler when it is committed (Return, or the field losing the focus), not
// at every keystroke; the zoom rules' own writes (`schreiben`) notify nothing.
// It takes the focus from a click or Tab only, also where the click brings
// its window to the front and the focus comes with the activation; otherwise
// a window coming to the front gives it back only a focus it held before.
// Lives on the window's thread.
class Zoomfeld : public QLineEdit {
  Q_OBJECT

public:
  using Aenderung = std::function<void(const std::string&)>;

  Zoomfeld(Aenderung aendern, QWidget* eltern);

  bool schreiben(const std::string& text);  // sets the text; true when that changed it

protected:
  void focusInEvent(QFocusEvent* ev) override;
  void focusOutEvent(QFocusEvent* ev) override;
  void mousePressEvent(QMouseEvent* ev) override;

private:
  void uebernehmen();  // the user committed the text

  Aenderung aendern;
  bool imHintergrundFokussiert = false;  // held the focus when the window went to the background
  bool imHintergrundGeklickt = false;    // pressed while its window was in the background
};

}  // namespace zeichenpult
