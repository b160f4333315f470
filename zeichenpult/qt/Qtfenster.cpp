#include "zeichenpult/qt/Qtfenster.h"

#include "zeichenpult/intern/Meldung.h"
#include "zeichenpult/plattform/Bildschirmskala.h"
#include "zeichenpult/qt/Brettfenster.h"
#include "zeichenpult/qt/Zoomfeld.h"

#include <QApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QThread>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace zeichenpult {
namespace {

// Qt ends the process with abort() when it finds no display to start on. While
// the application starts, its messages are held back; a fatal one becomes one
// line that says what is missing and the two ways out, and status 1.
std::mutex startmeldungenSperre;
std::vector<QString> startmeldungen;

void startmeldung(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
  if (art == QtFatalMsg) {
    meldung(std::string("kein Bildschirm fuer das Fenster: das Programm auf einem Bildschirm starten (DISPLAY), "
                        "oder mit ") +
            ohneFensterVariable + "=<bild.png> ohne Fenster laufen lassen und das Bild speichern");
    std::fflush(nullptr);  // what the program wrote before keeps its place; exit() would run into Qt's half-made state
    std::_Exit(1);
  }
  std::lock_guard sperre(startmeldungenSperre);
  startmeldungen.push_back(qFormatLogMessage(art, ort, text));
}

void anwendungStarten(std::unique_ptr<QApplication>& anwendung) {
  static int argc = 1;
  static char name[] = "zeichenpult";
  static char* argv[] = {name, nullptr};
  const QtMessageHandler vorher = qInstallMessageHandler(startmeldung);
  anwendung = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(vorher);
  std::lock_guard sperre(startmeldungenSperre);
  for (const QString& text : startmeldungen) std::fprintf(stderr, "%s\n", qPrintable(text));
  startmeldungen.clear();
}

}  // namespace

std::unique_ptr<Fenster> NewFenster() { return std::make_unique<Qtfenster>(); }

Qtfenster::Qtfenster() = default;

Qtfenster::~Qtfenster() {
  Brett.reset();  // before the application it may have started
}

void Qtfenster::starten(std::shared_ptr<Malflaeche> mal, Zoomregler& zoom) {
  if (!QApplication::instance()) {
    // Before the toolkit starts: from then on it is aware of display scaling.
    plattform::setzeBenutzerskala(plattform::anzeigeverhaeltnis());
    anwendungStarten(Anwendung);
  }
  Brett = std::make_unique<Brettfenster>(std::move(mal), zoom);
  QObject::connect(Brett.get(), &Brettfenster::geschlossen, Brett.get(), [this] { Offen = false; });
  Offen = true;
}

bool Qtfenster::zeigen() {
  QEventLoop schleife;
  QObject::connect(Brett.get(), &Brettfenster::geschlossen, &schleife, &QEventLoop::quit);
  Brett->show();
  if (Offen) schleife.exec();
  return true;
}

void Qtfenster::zoomfeldSchreiben(const std::string& text) { Brett->zoomfeld()->schreiben(text); }

void Qtfenster::erneuern() { Brett->erneuern(); }

void Qtfenster::schliessen() {
  Brettfenster* fenster = Brett.get();
  QMetaObject::invokeMethod(fenster, [fenster] { fenster->close(); }, Qt::QueuedConnection);
}

bool Qtfenster::aufFensterfaden() const { return QThread::currentThread() == Brett->thread(); }

// A job waits in the window's queue; a window that goes first drops it, unrun.
void Qtfenster::einreihen(std::function<void()> auftrag) {
  QMetaObject::invokeMethod(Brett.get(), std::move(auftrag), Qt::QueuedConnection);
}

}  // namespace zeichenpult
