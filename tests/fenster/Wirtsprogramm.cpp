// A program with a Qt window of its own, "Wirt", that opens a board from it,
// as a host application would. The window prints a line per key press it
// gets: "Taste A" for a press, "Wiederholung A" for what Qt marks as an
// automatic repeat. Return opens a board with an empty client function;
// once the board's window is closed it prints "Brett zu". Closing "Wirt"
// ends the program.
#include "zeichenpult/Zeichenpult.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class Wirt : public QWidget {
protected:
  void keyPressEvent(QKeyEvent* ev) override {
    const QString name = QKeySequence(ev->key()).toString();
    std::printf("%s %s\n", ev->isAutoRepeat() ? "Wiederholung" : "Taste", qPrintable(name));
    std::fflush(stdout);
    if (ev->key() == Qt::Key_Return && !ev->isAutoRepeat())
      QTimer::singleShot(0, this, [] {
        zeichenpult::NewZeichenpult({});
        std::printf("Brett zu\n");
        std::fflush(stdout);
      });
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication anwendung(argc, argv);
  Wirt wirt;
  wirt.setWindowTitle("Wirt");
  wirt.resize(300, 200);
  wirt.show();
  return anwendung.exec();
}
