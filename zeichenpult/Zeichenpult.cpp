#include "zeichenpult/Zeichenpult.h"

#include "zeichenpult/intern/Bilddatei.h"
#include "zeichenpult/intern/Zoomtext.h"
#include "zeichenpult/plattform/Bildschirmskala.h"
#include "zeichenpult/plattform/Standardkanaele.h"
#include "zeichenpult/qt/Brettfenster.h"
#include "zeichenpult/qt/Zoomfeld.h"

#include <QApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QThread>
#include <QtGlobal>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <optional>
#include <thread>
#include <typeinfo>
#include <vector>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace zeichenpult {
namespace {

constexpr double kleinsterZoom = 0.1;
constexpr double zoomGrenze = 30;
constexpr float zoomSchritt = 0.1f;

// A value just below 30 that rounds to 30 in 32-bit lies outside the range
// as the surface keeps it: refused, so both copies stay in step.
bool annehmbar(std::optional<double> v) {
  return v && *v >= kleinsterZoom && *v < zoomGrenze && static_cast<float>(*v) < static_cast<float>(zoomGrenze);
}

constexpr const char* ohneFensterVariable = "ZEICHENPULT_OHNE_FENSTER";

void meldung(const std::string& zeile) {
  std::fputs(("zeichenpult: " + zeile + "\n").c_str(), stderr);
  std::fflush(stderr);
}

// A type's name as the source spells it, where the compiler can tell.
std::string typname([[maybe_unused]] const std::type_info* typ) {
  if (!typ) return "unbekannter Art";
#if __has_include(<cxxabi.h>)
  int status = 0;
  if (char* lesbar = abi::__cxa_demangle(typ->name(), nullptr, nullptr, &status)) {
    std::string name = lesbar;
    std::free(lesbar);
    return name;
  }
#endif
  return typ->name();
}

// The exception being handled, as "type: what()".
std::string ausnahmetext() {
  try {
    throw;
  } catch (const std::exception& e) {
    return typname(&typeid(e)) + ": " + e.what();
  } catch (...) {
#if __has_include(<cxxabi.h>)
    return typname(abi::__cxa_current_exception_type());
#else
    return typname(nullptr);
#endif
  }
}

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

// The end of a run without a window: the client function returned or called
// Schliessen, whichever comes first.
class Laufende {
public:
  void melden() {
    {
      std::lock_guard sperre(zustand);
      erreicht = true;
    }
    bedingung.notify_all();
  }
  void abwarten() {
    std::unique_lock sperre(zustand);
    bedingung.wait(sperre, [this] { return erreicht; });
  }

private:
  std::mutex zustand;
  std::condition_variable bedingung;
  bool erreicht = false;
};

}  // namespace

void Zeichenpult::Abwischen() { Mal->Abwischen(); }

void Zeichenpult::NeuesRechteck(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h) {
  Mal->NeuesRechteck(x, y, b, h);
}

void Zeichenpult::NeuerText(std::int64_t x, std::int64_t y, std::string text) { Mal->NeuerText(x, y, std::move(text)); }

void Zeichenpult::Hinzu(std::shared_ptr<Geo> figur) { Mal->Hinzu(std::move(figur)); }

void Zeichenpult::NeuZeichen() { Mal->NeuZeichen(); }

void Zeichenpult::VerschiebbarHinzu(std::shared_ptr<Verschiebbar> v) { Mal->VerschiebbarHinzu(std::move(v)); }

void Zeichenpult::VerschiebbarEntfernen(const std::shared_ptr<Verschiebbar>& v) { Mal->VerschiebbarEntfernen(v); }

void Zeichenpult::TastaturHinzu(std::shared_ptr<TastaturInterface> t) { Mal->TastaturHinzu(std::move(t)); }

void Zeichenpult::TastaturEntfernen(const std::shared_ptr<TastaturInterface>& t) { Mal->TastaturEntfernen(t); }

bool Zeichenpult::Offen() const { return offen; }

void Zeichenpult::Schliessen() {
  std::lock_guard sperre(schliessenSperre);
  if (schliessen) schliessen();
}

bool Zeichenpult::Speichern(const std::string& pfad) const {
  // The window's own rule, at zoom 1 whatever the window shows.
  Bilddatei bild{static_cast<int>(Breite), static_cast<int>(Hoehe), std::vector<std::uint8_t>(Breite * Hoehe)};
  Mal->zeichneBild(bild.Pixel.data(), bild.Breite, bild.Hoehe, bild.Breite, 1.0f);
  return bild.speichern(pfad);
}

bool Zeichenpult::Fehlgeschlagen() const { return fehlgeschlagen; }

float Zeichenpult::GetZoom() const { return Zoom; }

void Zeichenpult::SetZoom(float zoom) {
  std::promise<bool> genommen;
  std::future<bool> antwort = genommen.get_future();
  {
    std::lock_guard sperre(schliessenSperre);
    if (fensterweg) {
      // The job alone holds the promise: dropped unrun, it breaks it.
      auto zusage = std::make_shared<std::promise<bool>>(std::move(genommen));
      fensterweg([this, zoom, zusage] { zusage->set_value(zoomImFenster(zoom)); });
    } else {
      genommen.set_value(false);
    }
  }
  bool imFenster = false;
  try {
    imFenster = antwort.get();
  } catch (const std::future_error&) {
    // The window was gone before its thread came to the job, which went with it.
  }
  if (!imFenster) zoomOhneFeld(zoom);
}

bool Zeichenpult::zoomImFenster(float zoom) {
  if (!Fenster || !offen) return false;
  zoomNehmen(static_cast<double>(zoom));
  return true;
}

void Zeichenpult::zoomOhneFeld(float zoom) {
  if (!annehmbar(static_cast<double>(zoom))) return;
  // The zoom ends where the field's one-digit text would take it, as with a
  // window: 2.25 at 2.2, while 29.96 (shown as 30.0) stays.
  const std::optional<double> gezeigt = zoomLesen(zoomSchreiben(zoom));
  const float ende = annehmbar(gezeigt) ? static_cast<float>(*gezeigt) : zoom;
  std::lock_guard sperre(zoomSperre);
  Zoom = ende;
  Mal->SetZoom(ende);
}

void Zeichenpult::zoomAendern(const std::string& s) {
  const float zoom = Zoom;
  std::optional<double> v;
  if (s == "plus")
    v = static_cast<float>(zoom + zoomSchritt);
  else if (s == "minus")
    v = static_cast<float>(zoom - zoomSchritt);
  else
    v = zoomLesen(s);
  zoomNehmen(v);
}

void Zeichenpult::zoomNehmen(std::optional<double> v) {
  if (!Fenster) return;
  const bool angenommen = annehmbar(v);
  if (angenommen) {
    Zoom = static_cast<float>(*v);
    Mal->SetZoom(Zoom);
  }
  // Showing the zoom notifies again, nested, when it changes the text: the
  // zoom then ends at the value shown.
  Fenster->zoomfeld()->schreiben(zoomSchreiben(Zoom));
  if (angenommen) Fenster->erneuern();
}

void Zeichenpult::laufen(const Lauf& f) {
  if (!f) return;
  try {
    f(*this);
  } catch (...) {
    meldung("die Client-Funktion endete mit einer Ausnahme: " + ausnahmetext());
    fehlgeschlagen = true;
  }
}

void Zeichenpult::schliessenMit(std::function<void()> auftrag) {
  std::lock_guard sperre(schliessenSperre);
  schliessen = std::move(auftrag);
}

void Zeichenpult::fensterwegMit(Fensterweg weg) {
  std::lock_guard sperre(schliessenSperre);
  fensterweg = std::move(weg);
}

std::shared_ptr<Zeichenpult> Zeichenpult::ohneFenster(Zeichenpult::Lauf f, const std::string& bild) {
  auto brett = std::make_shared<Zeichenpult>();
  auto ende = std::make_shared<Laufende>();
  brett->schliessenMit([ende] { ende->melden(); });
  std::thread([brett, ende, f = std::move(f)] {
    brett->laufen(f);
    ende->melden();
  }).detach();
  ende->abwarten();
  brett->schliessenMit(nullptr);
  if (!brett->Speichern(bild)) {
    meldung("das Bild liess sich nicht als " + bild + " speichern");
    brett->fehlgeschlagen = true;
  }
  return brett;
}

std::shared_ptr<Zeichenpult> NewZeichenpult(Zeichenpult::Lauf f) {
  plattform::fehlendeStandardkanaeleOeffnen();
  if (const char* bild = std::getenv(ohneFensterVariable); bild && *bild) return Zeichenpult::ohneFenster(std::move(f), bild);
  std::unique_ptr<QApplication> anwendung;
  if (!QApplication::instance()) {
    // Before the toolkit starts: from then on it is aware of display scaling.
    plattform::setzeBenutzerskala(plattform::anzeigeverhaeltnis());
    anwendungStarten(anwendung);
  }
  auto brett = std::make_shared<Zeichenpult>();
  {
    Brettfenster fenster(*brett);
    QEventLoop schleife;
    QObject::connect(&fenster, &Brettfenster::geschlossen, &schleife, [&] {
      brett->offen = false;
      schleife.quit();
    });
    // Schliessen may come from any thread: the close runs on the window's.
    brett->schliessenMit([&fenster] { QMetaObject::invokeMethod(&fenster, [&fenster] { fenster.close(); }, Qt::QueuedConnection); });
    // A job from another thread waits in the window's queue; a window that
    // goes first drops it, unrun.
    brett->fensterwegMit([&fenster](std::function<void()> auftrag) {
      if (QThread::currentThread() == fenster.thread())
        auftrag();
      else
        QMetaObject::invokeMethod(&fenster, std::move(auftrag), Qt::QueuedConnection);
    });
    brett->offen = true;
    // The client thread keeps the board alive for as long as it runs.
    std::thread([brett, f = std::move(f)] { brett->laufen(f); }).detach();
    fenster.show();
    schleife.exec();
    brett->schliessenMit(nullptr);
    brett->fensterwegMit(nullptr);
    brett->offen = false;
  }
  return brett;
}

}  // namespace zeichenpult
