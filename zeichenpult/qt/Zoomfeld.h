#pragma once

#include <QLineEdit>

#include <functional>
#include <string>

namespace zeichenpult {

class Hintergrundfokus;

// The board's zoom entry. What the user types is handed to the change
// handler when it is committed (Return, or the field losing the focus), not
// at every keystroke; the zoom rules' own writes (`schreiben`) notify nothing.
// A window coming to the front gives it the focus only where the window's
// focus rule (Hintergrundfokus) says so. Lives on the window's thread.
class Zoomfeld : public QLineEdit {
  Q_OBJECT

public:
  using Aenderung = std::function<void(const std::string&)>;

  Zoomfeld(Aenderung aendern, QWidget* eltern);

  bool schreiben(const std::string& text);                       // sets the text; true when that changed it
  void beachte(Hintergrundfokus& regel) { rueckkehr = &regel; }  // the image's, made and deleted after the field

protected:
  void focusInEvent(QFocusEvent* ev) override;
  void mousePressEvent(QMouseEvent* ev) override;

private:
  void uebernehmen();  // the user committed the text

  Aenderung aendern;
  Hintergrundfokus* rueckkehr = nullptr;
};

}  // namespace zeichenpult
