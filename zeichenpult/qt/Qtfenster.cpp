/*
 * Carries out the Fenster calls on a Qt window: starten builds it and must come first, since
 * zeigen and the calls after it go through Brett, and zeigen then blocks until the window closes.
 * schliessen and einreihen post to the window's event queue, while zoomfeldSchreiben, erneuern and
 * titelSetzen touch widgets directly and so belong on the window's thread.
 */
#include "zeichenpult/qt/Qtfenster.h"

#include "zeichenpult/intern/fenster/Fensteroptionen.h"
#include "zeichenpult/plattform/Bildschirmskala.h"
#include "zeichenpult/qt/Anwendungsstart.h"
#include "zeichenpult/qt/Brettfenster.h"
#include "zeichenpult/qt/Zoomfeld.h"

#include <QApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QThread>

namespace zeichenpult {

std::unique_ptr<Fenster> NewFenster() { return std::make_unique<Qtfenster>(); }

std::size_t fensteroptionLaenge(std::string_view argument) { return qtOptionLaenge(argument); }

void SetzeFensteroptionen(std::vector<std::string> optionen) { SetzeQtOptionen(std::move(optionen)); }

Qtfenster::Qtfenster() = default;

Qtfenster::~Qtfenster() {
  Brett.reset();  // before the application it may have started
}

void Qtfenster::starten(std::shared_ptr<Malflaeche> mal, Zoomregler& zoom) {
  // An application that already exists is used as it is: Anwendung stays empty and the display
  // scale is left alone.
  if (!QApplication::instance()) {
    // Before the toolkit starts: from then on it is aware of display scaling.
    plattform::mitAnzeigeverhaeltnis([this](std::optional<float> verhaeltnis) {
      plattform::setzeBenutzerskala(verhaeltnis);
      Anwendung = anwendungStarten();
    });
  }
  Brett = std::make_unique<Brettfenster>(std::move(mal), zoom);
  QObject::connect(Brett.get(), &Brettfenster::geschlossen, Brett.get(), [this] { Offen = false; });
  Offen = true;
}

bool Qtfenster::zeigen() {
  QEventLoop schleife;
  QObject::connect(Brett.get(), &Brettfenster::geschlossen, &schleife, &QEventLoop::quit);
  Brett->show();
  // A quit sent before exec is lost, so a window already closed by now would leave the loop
  // waiting; Offen is false then and skips it.
  if (Offen) schleife.exec();
  return true;
}

bool Qtfenster::zoomfeldSchreiben(const std::string& text) { return Brett->zoomfeld()->schreiben(text); }

void Qtfenster::erneuern() { Brett->erneuern(); }

void Qtfenster::titelSetzen(const std::string& text) { Brett->setWindowTitle(QString::fromStdString(text)); }

void Qtfenster::schliessen() {
  Brettfenster* fenster = Brett.get();
  // Queued even on the window's own thread, so closing never runs inside the caller.
  QMetaObject::invokeMethod(
      fenster, [fenster] { fenster->close(); }, Qt::QueuedConnection);
}

bool Qtfenster::aufFensterfaden() const { return QThread::currentThread() == Brett->thread(); }

// A job waits in the window's queue; a window that goes first drops it, unrun.
void Qtfenster::einreihen(std::function<void()> auftrag) {
  QMetaObject::invokeMethod(Brett.get(), std::move(auftrag), Qt::QueuedConnection);
}

}  // namespace zeichenpult
