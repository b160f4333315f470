#include "zeichenpult/Zeichenpult.h"

#include "zeichenpult/Zoomtext.h"
#include "zeichenpult/plattform/Bildschirmskala.h"
#include "zeichenpult/plattform/Standardkanaele.h"
#include "zeichenpult/qt/Brettfenster.h"
#include "zeichenpult/qt/Zoomfeld.h"

#include <QApplication>
#include <QEventLoop>

#include <optional>
#include <thread>

namespace zeichenpult {
namespace {

constexpr double kleinsterZoom = 0.1;
constexpr double zoomGrenze = 30;
constexpr float zoomSchritt = 0.1f;

}  // namespace

void Zeichenpult::Abwischen() { Mal->Abwischen(); }

void Zeichenpult::NeuesRechteck(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h) {
  Mal->NeuesRechteck(x, y, b, h);
}

void Zeichenpult::NeuerText(std::int64_t x, std::int64_t y, std::string text) { Mal->NeuerText(x, y, std::move(text)); }

void Zeichenpult::VerschiebbarHinzu(std::shared_ptr<Verschiebbar> v) { Mal->VerschiebbarHinzu(std::move(v)); }

void Zeichenpult::VerschiebbarEntfernen(const std::shared_ptr<Verschiebbar>& v) { Mal->VerschiebbarEntfernen(v); }

void Zeichenpult::TastaturHinzu(std::shared_ptr<TastaturInterface> t) { Mal->TastaturHinzu(std::move(t)); }

void Zeichenpult::TastaturEntfernen(const std::shared_ptr<TastaturInterface>& t) { Mal->TastaturEntfernen(t); }

float Zeichenpult::GetZoom() const { return Zoom; }

void Zeichenpult::zoomAendern(const std::string& s) {
  if (!Fenster) return;
  const float zoom = Zoom;
  std::optional<double> v;
  if (s == "plus")
    v = static_cast<float>(zoom + zoomSchritt);
  else if (s == "minus")
    v = static_cast<float>(zoom - zoomSchritt);
  else
    v = zoomLesen(s);
  const bool angenommen = v && *v >= kleinsterZoom && *v < zoomGrenze;
  if (angenommen) {
    Zoom = static_cast<float>(*v);
    Mal->SetZoom(Zoom);
  }
  // Showing the zoom notifies again, nested, when it changes the text: the
  // zoom then ends at the value shown.
  Fenster->zoomfeld()->schreiben(zoomSchreiben(Zoom));
  if (angenommen) Fenster->erneuern();
}

std::shared_ptr<Zeichenpult> NewZeichenpult(Zeichenpult::Lauf f) {
  plattform::fehlendeStandardkanaeleOeffnen();
  std::unique_ptr<QApplication> anwendung;
  if (!QApplication::instance()) {
    // Before the toolkit starts: from then on it is aware of display scaling.
    plattform::setzeBenutzerskala(plattform::anzeigeverhaeltnis());
    static int argc = 1;
    static char name[] = "zeichenpult";
    static char* argv[] = {name, nullptr};
    anwendung = std::make_unique<QApplication>(argc, argv);
  }
  auto brett = std::make_shared<Zeichenpult>();
  {
    Brettfenster fenster(*brett);
    QEventLoop schleife;
    QObject::connect(&fenster, &Brettfenster::geschlossen, &schleife, &QEventLoop::quit);
    // The client thread keeps the board alive for as long as it runs.
    std::thread([brett, f = std::move(f)] { f(*brett); }).detach();
    fenster.show();
    schleife.exec();
  }
  return brett;
}

}  // namespace zeichenpult
