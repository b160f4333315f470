// A program with a Qt window of its own, "Wirt", that opens a board from it,
// as a host application would. The window prints a line per key event it
// gets: "Taste A" for a press, "Wiederholung A" for a press that Qt marks as
// an automatic repeat, "Los A" for a release. Return opens a board with an
// empty client function;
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

void zeile(const char* art, const QKeyEvent& ev) {
  std::printf("%s %s\n", art, qPrintable(QKeySequence(ev.key()).toString()));
  std::fflush(stdout);
}

class Wirt : public QWidget {
protected:
  void keyReleaseEvent(QKeyEvent* ev) override { zeile("Los", *ev); }
  void keyPressEvent(QKeyEvent* ev) override {
    zeile(ev->isAutoRepeat() ? "Wiederholung" : "Taste", *ev);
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
