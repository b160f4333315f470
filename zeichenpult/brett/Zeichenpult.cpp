/*
 * Passes the board's public calls on to the parts that do the work, and runs a client function
 * beside a window. Drawing and input go to the surface Mal, waits to the clock, throws to the
 * random sequence. NewZeichenpult chooses the window from the environment; NewZeichenpultMit
 * connects it, starts the client thread, blocks while the window is shown and then takes things
 * apart in a fixed order. The board may outlive its window, so the bare pointer fenster is used
 * under fensterSperre and cleared before the window is destroyed.
 */
#include "zeichenpult/Zeichenpult.h"

#include "zeichenpult/brett/Brettzugang.h"
#include "zeichenpult/intern/eingabe/Aufnahme.h"
#include "zeichenpult/intern/fenster/Fenster.h"
#include "zeichenpult/intern/fenster/Zoomregler.h"
#include "zeichenpult/intern/flaeche/Brettbild.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/intern/lauf/Ausnahmetext.h"
#include "zeichenpult/intern/lauf/Klientfaden.h"
#include "zeichenpult/intern/lauf/Umgebung.h"
#include "zeichenpult/intern/lauf/Zoomauftrag.h"
#include "zeichenpult/intern/uhr/Echtuhr.h"
#include "zeichenpult/intern/uhr/Takt.h"
#include "zeichenpult/intern/zufall/Zufallsfolge.h"
#include "zeichenpult/system/Meldung.h"
#include "zeichenpult/system/Standardkanaele.h"

#include <chrono>
#include <mutex>
#include <random>
#include <utility>

namespace zeichenpult {
namespace {

// The board whose client function runs on this thread, if any: its waits
// are the ones a scripted run takes turns with.
thread_local const Zeichenpult* klientVon = nullptr;

// A start value for the dice that differs from run to run.
std::uint64_t zufaelligerStart() {
  std::random_device quelle;
  // Two draws fill the upper and the lower half, as the shift binds tighter than the ^. The clock
  // is mixed in because random_device may repeat its numbers on some platforms.
  return std::uint64_t{quelle()} << 32 ^ quelle() ^
         static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

Zeichenpult::Zeichenpult()
    : Mal(NewMalflaeche()),
      Zoom(std::make_unique<Zoomregler>(Mal)),
      uhr(std::make_shared<Echtuhr>()),
      zufall(std::make_unique<Zufallsfolge>()) {}

Zeichenpult::~Zeichenpult() = default;

void Zeichenpult::Abwischen() { Mal->Abwischen(); }

namespace {

// Adds the new figure and hands it back, for the client to keep.
template <class Figur>
std::shared_ptr<Figur> hinzu(Malflaeche& mal, std::shared_ptr<Figur> figur) {
  // Copied, not moved: surface and client then share one figure, and the pointer is still there to
  // return.
  mal.Hinzu(figur);
  return figur;
}

}  // namespace

std::shared_ptr<Rechteck> Zeichenpult::NeuesRechteck(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h) {
  return hinzu(*Mal, NewRechteck(x, y, b, h));
}

std::shared_ptr<Text> Zeichenpult::NeuerText(std::int64_t x, std::int64_t y, std::string text, std::int64_t groesse) {
  return hinzu(*Mal, NewText(x, y, std::move(text), groesse));
}

std::shared_ptr<Linie> Zeichenpult::NeueLinie(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  return hinzu(*Mal, NewLinie(x1, y1, x2, y2));
}

std::shared_ptr<Kreis> Zeichenpult::NeuerKreis(std::int64_t mx, std::int64_t my, std::int64_t r) {
  return hinzu(*Mal, NewKreis(mx, my, r));
}

std::shared_ptr<Kreisflaeche> Zeichenpult::NeueKreisflaeche(std::int64_t mx, std::int64_t my, std::int64_t r) {
  return hinzu(*Mal, NewKreisflaeche(mx, my, r));
}

std::shared_ptr<Rechteckflaeche> Zeichenpult::NeueRechteckflaeche(std::int64_t x, std::int64_t y, std::int64_t b,
                                                                  std::int64_t h) {
  return hinzu(*Mal, NewRechteckflaeche(x, y, b, h));
}

std::shared_ptr<Bild> Zeichenpult::NeuesBild(std::int64_t x, std::int64_t y, const std::string& pfad) {
  return hinzu(*Mal, NewBild(x, y, pfad));
}

void Zeichenpult::Hinzu(std::shared_ptr<Geo> figur) { Mal->Hinzu(std::move(figur)); }

void Zeichenpult::NeuZeichen() { Mal->NeuZeichen(); }

void Zeichenpult::VerschiebbarHinzu(std::shared_ptr<Verschiebbar> v) { Mal->VerschiebbarHinzu(std::move(v)); }

void Zeichenpult::VerschiebbarEntfernen(const std::shared_ptr<Verschiebbar>& v) { Mal->VerschiebbarEntfernen(v); }

void Zeichenpult::TastaturHinzu(std::shared_ptr<TastaturInterface> t) { Mal->TastaturHinzu(std::move(t)); }

void Zeichenpult::TastaturEntfernen(const std::shared_ptr<TastaturInterface>& t) { Mal->TastaturEntfernen(t); }

void Zeichenpult::Entfernen(const std::shared_ptr<Geo>& figur) { Mal->Entfernen(figur); }

bool Zeichenpult::TasteGehalten(const std::string& name) const { return Mal->TasteGehalten(name); }

// Asking uses the press up: a second call answers false until the key is pressed anew.
bool Zeichenpult::TasteNeuGedrueckt(const std::string& name) { return Mal->TasteNeuGedrueckt(name); }

Zeigerstand Zeichenpult::Zeiger() const { return Mal->Zeiger(); }

std::uint64_t Zeichenpult::KlickHinzu(Klick f) { return Mal->KlickHinzu(std::move(f)); }

void Zeichenpult::KlickEntfernen(std::uint64_t nummer) { Mal->KlickEntfernen(nummer); }

double Zeichenpult::NaechstesBild() {
  // On a virtual clock standing at 40 ms the next tick is 3/60 s, so the wait ends at 50 ms. The
  // flag tells the clock whether the board's own client is waiting.
  uhr->warteBis(naechsterTakt(uhr->jetzt()), klientVon == this);
  if (Aufnahme* aufnahme = Mal->aufnahme(); aufnahme && Offen()) aufnahme->bild(uhr->jetzt());
  std::lock_guard sperre(bildSperre);  // the time read under it, so that answers are never negative
  const auto jetzt = uhr->jetzt();
  // letztesBild belongs to the board, not to a thread: with two threads calling, each answer
  // counts from whichever call came last.
  return std::chrono::duration<double>(jetzt - std::exchange(letztesBild, jetzt)).count();
}

void Zeichenpult::Pause(std::int64_t ms) {
  if (ms <= 0) return;
  const auto jetzt = uhr->jetzt();
  constexpr auto ewig = std::chrono::nanoseconds::max();
  // Compared in milliseconds, since a huge ms would overflow when turned into nanoseconds. At time
  // 0 there are 9223372036854 ms left, so anything from there on waits until ewig.
  const auto ziel = ms >= std::chrono::duration_cast<std::chrono::milliseconds>(ewig - jetzt).count()
                        ? ewig
                        : jetzt + std::chrono::milliseconds(ms);
  uhr->warteBis(ziel, klientVon == this);
}

std::int64_t Zeichenpult::Zeit() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(uhr->jetzt()).count();
}

std::int64_t Zeichenpult::Zufall(std::int64_t a, std::int64_t b) {
  // Keeps each throw whole and apart from a restart; which thread gets which number still depends
  // on who comes first.
  std::lock_guard sperre(zufallSperre);
  return zufall->zwischen(a, b);
}

void Zeichenpult::SetZufallsstart(std::uint64_t zahl) {
  std::lock_guard sperre(zufallSperre);
  zufall->starten(zahl);
}

bool Zeichenpult::Offen() const {
  // Held during the call as well: the run needs this lock to clear the pointer, so the window
  // cannot be destroyed meanwhile.
  std::lock_guard sperre(fensterSperre);
  return fenster && fenster->offen();
}

void Zeichenpult::Schliessen() {
  std::lock_guard sperre(fensterSperre);
  if (fenster) fenster->schliessen();
}

bool Zeichenpult::Speichern(const std::string& pfad) const { return brettSpeichern(*Mal, pfad); }

// A factor of 3 turns the 400 by 500 pixels into 1200 by 1500.
bool Zeichenpult::Speichern(const std::string& pfad, double faktor) const { return brettSpeichern(*Mal, pfad, faktor); }

void Zeichenpult::SetTitel(const std::string& text) {
  std::lock_guard sperre(fensterSperre);
  // The job runs later on the window's thread, so it takes a copy of the text instead of the
  // caller's reference.
  if (fenster) fenster->einreihen([f = fenster, text] { f->titelSetzen(text); });
}

bool Zeichenpult::Fehlgeschlagen() const { return fehlgeschlagen; }

float Zeichenpult::GetZoom() const { return Zoom->GetZoom(); }

void Zeichenpult::SetZoom(float zoom) { zoomAuftragen(fenster, *Zoom, zoom, std::unique_lock(fensterSperre)); }

void Zeichenpult::laufen(const Lauf& f) {
  if (!f) return;
  klientVon = this;
  try {
    f(*this);
  } catch (...) {
    // Called inside the handler because ausnahmetext gets no argument and depends on the exception
    // being handled. The window is not closed here; clientFertig leaves that to the window.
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
  brett->SetZufallsstart(fenster->zufallsstart().value_or(zufaelligerStart()));
  brett->Zoom->SetzeFenster(fenster.get());
  // Must come before the recording copies the pointer and before the client thread reads it, which
  // it does without a lock.
  if (auto uhr = fenster->uhr()) brett->uhr = std::move(uhr);
  std::shared_ptr<Aufnahme> aufnahme;
  if (ausgabe) {
    // Holds the clock alone, so that the recording does not keep the board alive.
    aufnahme = std::make_shared<Aufnahme>([uhr = brett->uhr] { return uhr->jetzt(); }, std::move(ausgabe));
    brett->Mal->SetzeAufnahme(aufnahme);
  }
  fenster->starten(brett->Mal, *brett->Zoom);
  // Set before the client starts, or its first Offen could answer false and a loop on it would end
  // at once.
  brett->fensterSetzen(fenster.get());
  // The client thread keeps the board alive for as long as it runs.
  Klientfaden klient([brett, f = std::move(f)] { brett->laufen(f); }, [brett] { brett->clientFertig(); });
  // Blocks until the run is over; false marks a failure, such as a picture that could not be
  // saved.
  if (!fenster->zeigen()) brett->fehlgeschlagen = true;
  if (aufnahme) aufnahme->ende();  // the time the window stayed open after the last event
  brett->uhr->anhalten();          // the client's waits end with the window
  // The client may still be calling, so both pointers to the window are cleared before it is
  // destroyed.
  brett->fensterSetzen(nullptr);
  brett->Zoom->SetzeFenster(nullptr);
  fenster.reset();  // the window goes before the wait
  // May return with the client still running; the client's share of the board then keeps it alive.
  klient.abwarten();
  return brett;
}

std::shared_ptr<Zeichenpult> NewZeichenpult(Zeichenpult::Lauf f) {
  plattform::fehlendeStandardkanaeleOeffnen();
  Laufwahl wahl = laufwahl();
  if (const auto start = wahl.zufallsstart) {
    // The environment's start value, set on the client thread before the client's first call.
    f = [start = *start, f = std::move(f)](Zeichenpult& brett) {
      brett.SetZufallsstart(start);
      // The wrapper is never empty, so the check for an empty function in laufen no longer catches
      // one; calling it would throw.
      if (f) f(brett);
    };
  }
  return NewZeichenpultMit(std::move(wahl.fenster), std::move(f), std::move(wahl.aufnahme));
}

}  // namespace zeichenpult
