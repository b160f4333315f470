#include "zeichenpult/Zeichenpult.h"

#include "zeichenpult/intern/Aufnahme.h"
#include "zeichenpult/intern/Bilddatei.h"
#include "zeichenpult/intern/Brettbild.h"
#include "zeichenpult/intern/Brettzugang.h"
#include "zeichenpult/intern/Echtuhr.h"
#include "zeichenpult/intern/Eingabeskript.h"
#include "zeichenpult/intern/Fenster.h"
#include "zeichenpult/intern/Malflaeche.h"
#include "zeichenpult/intern/Meldung.h"
#include "zeichenpult/intern/OhneFenster.h"
#include "zeichenpult/intern/Takt.h"
#include "zeichenpult/intern/Zoomregler.h"
#include "zeichenpult/plattform/Standardkanaele.h"
#include "zeichenpult/plattform/Systemtext.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <exception>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <typeinfo>
#include <utility>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace zeichenpult {
namespace {

// How long the end of a run waits for the client function to return, say to
// save what it drew: long enough for that, short enough that a client blocked
// on console input, or one that never looks at Offen(), cannot hold the
// program open. A save that has begun completes however long it takes
// (Speicherwache).
constexpr std::chrono::milliseconds nachlauf{1000};

// The client function's return, which the end of a run waits for.
class Rueckkehr {
public:
  void melden() {
    {
      std::lock_guard sperre(zustand);
      erreicht = true;
    }
    bedingung.notify_all();
  }
  void abwarten(std::chrono::milliseconds hoechstens) {  // or until that time has passed
    std::unique_lock sperre(zustand);
    bedingung.wait_for(sperre, hoechstens, [this] { return erreicht; });
  }

private:
  std::mutex zustand;
  std::condition_variable bedingung;
  bool erreicht = false;
};

// A run without a window whose picture could never be saved ends before the
// client function starts, as a wrong argument would.
[[noreturn]] void bildnameAblehnen(const std::string& bild) {
  meldung("das Bild liess sich nicht als " + bild + " speichern: " + Bilddatei::NurPngUndPbm);
  std::exit(2);
}

// The file that ZEICHENPULT_AUFNAHME names, when it does: a recording asked
// for and not to be had ends the program before the window opens, as a
// picture name that cannot be saved does, rather than a session going
// unrecorded with a line on a console that may be closed.
Aufnahme::Ausgabe aufnahmeOeffnen() {
  const std::optional<std::string> pfad = plattform::umgebungsvariable(aufnahmeVariable);
  if (!pfad || pfad->empty()) return {};
  std::string grund;
  Aufnahme::Ausgabe ausgabe = aufnahmedatei(*pfad, grund);
  if (!ausgabe) {
    meldung("die Aufnahme liess sich nicht nach " + *pfad + " schreiben: " + grund);
    std::exit(2);
  }
  return ausgabe;
}

// The input script the environment names beside the run without a window,
// read and checked; one with any bad line ends the program before the
// client function starts, each bad line named on standard error.
std::optional<Eingabeskript> eingabeskript() {
  const std::optional<std::string> datei = plattform::umgebungsvariable(eingabeVariable);
  if (!datei || datei->empty()) return std::nullopt;
  Eingabeskript skript = Eingabeskript::lesen(*datei);
  if (skript.Gut()) return skript;
  for (const std::string& zeile : skript.Fehler()) plattform::fehlerAusgeben(zeile + "\n");
  std::exit(2);
}

// The board whose client function runs on this thread, if any: its waits
// are the ones a scripted run takes turns with.
thread_local const Zeichenpult* klientVon = nullptr;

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

}  // namespace

Zeichenpult::Zeichenpult()
    : Mal(NewMalflaeche()), Zoom(std::make_unique<Zoomregler>(Mal)), uhr(std::make_shared<Echtuhr>()) {}

Zeichenpult::~Zeichenpult() = default;

void Zeichenpult::Abwischen() { Mal->Abwischen(); }

void Zeichenpult::NeuesRechteck(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h) {
  Mal->NeuesRechteck(x, y, b, h);
}

void Zeichenpult::NeuerText(std::int64_t x, std::int64_t y, std::string text) { Mal->NeuerText(x, y, std::move(text)); }

void Zeichenpult::NeueLinie(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  Mal->NeueLinie(x1, y1, x2, y2);
}

void Zeichenpult::NeuerKreis(std::int64_t mx, std::int64_t my, std::int64_t r) { Mal->NeuerKreis(mx, my, r); }

void Zeichenpult::NeueKreisflaeche(std::int64_t mx, std::int64_t my, std::int64_t r) {
  Mal->NeueKreisflaeche(mx, my, r);
}

void Zeichenpult::NeueRechteckflaeche(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h) {
  Mal->NeueRechteckflaeche(x, y, b, h);
}

void Zeichenpult::Hinzu(std::shared_ptr<Geo> figur) { Mal->Hinzu(std::move(figur)); }

void Zeichenpult::NeuZeichen() { Mal->NeuZeichen(); }

void Zeichenpult::VerschiebbarHinzu(std::shared_ptr<Verschiebbar> v) { Mal->VerschiebbarHinzu(std::move(v)); }

void Zeichenpult::VerschiebbarEntfernen(const std::shared_ptr<Verschiebbar>& v) { Mal->VerschiebbarEntfernen(v); }

void Zeichenpult::TastaturHinzu(std::shared_ptr<TastaturInterface> t) { Mal->TastaturHinzu(std::move(t)); }

void Zeichenpult::TastaturEntfernen(const std::shared_ptr<TastaturInterface>& t) { Mal->TastaturEntfernen(t); }

void Zeichenpult::Entfernen(const std::shared_ptr<Geo>& figur) { Mal->Entfernen(figur); }

bool Zeichenpult::TasteGehalten(const std::string& name) const { return Mal->TasteGehalten(name); }

Zeigerstand Zeichenpult::Zeiger() const { return Mal->Zeiger(); }

std::uint64_t Zeichenpult::KlickHinzu(Klick f) { return Mal->KlickHinzu(std::move(f)); }

void Zeichenpult::KlickEntfernen(std::uint64_t nummer) { Mal->KlickEntfernen(nummer); }

double Zeichenpult::NaechstesBild() {
  uhr->warteBis(naechsterTakt(uhr->jetzt()), klientVon == this);
  if (Aufnahme* aufnahme = Mal->aufnahme(); aufnahme && Offen()) aufnahme->bild(uhr->jetzt());
  std::lock_guard sperre(bildSperre);  // the time read under it, so that answers are never negative
  const auto jetzt = uhr->jetzt();
  return std::chrono::duration<double>(jetzt - std::exchange(letztesBild, jetzt)).count();
}

void Zeichenpult::Pause(std::int64_t ms) {
  if (ms <= 0) return;
  const auto jetzt = uhr->jetzt();
  constexpr auto ewig = std::chrono::nanoseconds::max();
  const auto ziel = ms >= std::chrono::duration_cast<std::chrono::milliseconds>(ewig - jetzt).count()
                        ? ewig
                        : jetzt + std::chrono::milliseconds(ms);
  uhr->warteBis(ziel, klientVon == this);
}

std::int64_t Zeichenpult::Zeit() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(uhr->jetzt()).count();
}

bool Zeichenpult::Offen() const {
  std::lock_guard sperre(fensterSperre);
  return fenster && fenster->offen();
}

void Zeichenpult::Schliessen() {
  std::lock_guard sperre(fensterSperre);
  if (fenster) fenster->schliessen();
}

bool Zeichenpult::Speichern(const std::string& pfad) const { return brettSpeichern(*Mal, pfad); }

bool Zeichenpult::Fehlgeschlagen() const { return fehlgeschlagen; }

float Zeichenpult::GetZoom() const { return Zoom->GetZoom(); }

void Zeichenpult::SetZoom(float zoom) {
  Zoomregler* const regler = Zoom.get();
  std::promise<bool> genommen;
  std::future<bool> antwort = genommen.get_future();
  bool hier = false;
  {
    std::lock_guard sperre(fensterSperre);
    if (fenster && fenster->aufFensterfaden()) {
      hier = true;  // taken below, without the lock: the field's handler runs then
    } else if (fenster) {
      // The job alone holds the promise: dropped unrun, it breaks it.
      auto zusage = std::make_shared<std::promise<bool>>(std::move(genommen));
      fenster->einreihen([regler, zoom, zusage] { zusage->set_value(regler->nehmen(zoom)); });
    } else {
      genommen.set_value(false);
    }
  }
  bool imFenster = false;
  if (hier) {
    imFenster = regler->nehmen(zoom);  // on the window's thread, which the window does not leave meanwhile
  } else {
    try {
      imFenster = antwort.get();
    } catch (const std::future_error&) {
      // The window was gone before its thread came to the job, which went with it.
    }
  }
  if (!imFenster) regler->ohneFeld(zoom);
}

void Zeichenpult::laufen(const Lauf& f) {
  if (!f) return;
  klientVon = this;
  try {
    f(*this);
  } catch (...) {
    meldung("die Client-Funktion endete mit einer Ausnahme: " + ausnahmetext());
    fehlgeschlagen = true;
  }
}

void Zeichenpult::fensterSetzen(Fenster* f) {
  std::lock_guard sperre(fensterSperre);
  fenster = f;
}

void Zeichenpult::clientFertig() {
  std::lock_guard sperre(fensterSperre);
  if (fenster) fenster->clientFertig();
}

std::shared_ptr<Malflaeche> flaecheVon(const Zeichenpult& brett) { return brett.Mal; }

std::shared_ptr<Zeichenpult> NewZeichenpultMit(std::unique_ptr<Fenster> fenster, Zeichenpult::Lauf f) {
  return NewZeichenpultMit(std::move(fenster), std::move(f), {});
}

std::shared_ptr<Zeichenpult> NewZeichenpultMit(std::unique_ptr<Fenster> fenster, Zeichenpult::Lauf f,
                                               std::function<void(std::string_view)> ausgabe) {
  auto brett = std::make_shared<Zeichenpult>();
  auto zurueck = std::make_shared<Rueckkehr>();
  brett->Zoom->SetzeFenster(fenster.get());
  if (auto uhr = fenster->uhr()) brett->uhr = std::move(uhr);
  std::shared_ptr<Aufnahme> aufnahme;
  if (ausgabe) {
    aufnahme = std::make_shared<Aufnahme>([uhr = brett->uhr] { return uhr->jetzt(); }, std::move(ausgabe));
    brett->Mal->SetzeAufnahme(aufnahme);
  }
  fenster->starten(brett->Mal, *brett->Zoom);
  brett->fensterSetzen(fenster.get());
  // The client thread keeps the board alive for as long as it runs.
  std::thread([brett, zurueck, f = std::move(f)] {
    brett->laufen(f);
    zurueck->melden();
    brett->clientFertig();
  }).detach();
  if (!fenster->zeigen()) brett->fehlgeschlagen = true;
  if (aufnahme) aufnahme->ende();  // the time the window stayed open after the last event
  brett->uhr->anhalten();          // the client's waits end with the window
  brett->fensterSetzen(nullptr);
  brett->Zoom->SetzeFenster(nullptr);
  fenster.reset();  // the window goes before the wait
  zurueck->abwarten(nachlauf);
  return brett;
}

std::shared_ptr<Zeichenpult> NewZeichenpult(Zeichenpult::Lauf f) {
  plattform::fehlendeStandardkanaeleOeffnen();
  const std::string bild = plattform::umgebungsvariable(ohneFensterVariable).value_or("");
  const bool ohne = !bild.empty();
  if (ohne && !Bilddatei::unterstuetzt(bild)) bildnameAblehnen(bild);
  // Only a session with a window is recorded.
  Aufnahme::Ausgabe aufnahme = ohne ? Aufnahme::Ausgabe() : aufnahmeOeffnen();
  std::unique_ptr<Fenster> fenster = ohne ? std::make_unique<OhneFenster>(bild, eingabeskript()) : NewFenster();
  return NewZeichenpultMit(std::move(fenster), std::move(f), std::move(aufnahme));
}

}  // namespace zeichenpult
