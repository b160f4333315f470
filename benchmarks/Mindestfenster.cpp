// The yardstick for the board's start-up: a plain Qt Widgets window with the
// board's bottom bar and an empty centre of the same size, which ends once its
// first frame is out.
#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

class Mitte : public QWidget {
protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), Qt::white);
    if (!gemalt) QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    gemalt = true;
  }

private:
  bool gemalt = false;
};

QPushButton* beschriftung(const char* text, QWidget* eltern) {
  auto* knopf = new QPushButton(text, eltern);
  knopf->setEnabled(false);
  return knopf;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication anwendung(argc, argv);
  QWidget fenster;
  fenster.setWindowTitle("Zeichenpult");
  auto* feld = new QLineEdit(&fenster);
  feld->setPlaceholderText("1.0");
  auto* bodenzeile = new QHBoxLayout;
  bodenzeile->addWidget(beschriftung("0000", &fenster));
  bodenzeile->addStretch(1);
  bodenzeile->addWidget(beschriftung("Zeichenpult", &fenster));
  bodenzeile->addStretch(1);
  bodenzeile->addWidget(beschriftung("Zoom:", &fenster));
  bodenzeile->addWidget(feld);
  auto* inhalt = new QVBoxLayout(&fenster);
  inhalt->setContentsMargins(0, 0, 0, 0);
  inhalt->setSpacing(0);
  inhalt->addWidget(new Mitte, 1);
  inhalt->addLayout(bodenzeile);
  fenster.resize(408, 549);
  fenster.show();
  return anwendung.exec();
}
