// An analogue clock: a dial of a circle and twelve strokes, and three hands
// that move every second, the time written below in digits as well. It
// starts at the time of day, or at the one given as HH:MM:SS:
//   zeichenpult_uhr 10:08:30
#include "zeichenpult/Zeichenpult.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <iostream>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace zeichenpult;

constexpr std::int64_t mitteX = 200, mitteY = 220, radius = 150;
constexpr double laengeStunde = 80, laengeMinute = 120, laengeSekunde = 135;

// The point at this length from the centre, in the direction of the angle,
// counted in whole turns clockwise from 12 o'clock.
struct Ende {
  std::int64_t x, y;
};
Ende richtung(double drehung, double laenge) {
  const double winkel = 2 * std::numbers::pi * drehung;
  return {mitteX + std::lround(laenge * std::sin(winkel)), mitteY - std::lround(laenge * std::cos(winkel))};
}

void stellen(Linie& zeiger, double drehung, double laenge) {
  const Ende e = richtung(drehung, laenge);
  zeiger.SetX2(e.x);
  zeiger.SetY2(e.y);
}

std::string zweistellig(std::int64_t n) { return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; }

// Seconds since midnight, the hands at that time, and the time in digits.
void stellen(Linie& stunde, Linie& minute, Linie& sekunde, Text& digital, std::int64_t zeit) {
  const std::int64_t s = zeit % 60, m = zeit / 60 % 60, h = zeit / 3600 % 24;
  stellen(stunde, static_cast<double>(h % 12 * 60 + m) / 720, laengeStunde);  // on by the minute
  stellen(minute, static_cast<double>(m) / 60, laengeMinute);
  stellen(sekunde, static_cast<double>(s) / 60, laengeSekunde);
  digital.SetInhalt(zweistellig(h) + ":" + zweistellig(m) + ":" + zweistellig(s));
}

void uhr(Zeichenpult& brett, std::int64_t start) {
  brett.NeuerKreis(mitteX, mitteY, radius);
  for (int i = 0; i < 12; ++i) {
    const Ende innen = richtung(i / 12.0, i % 3 == 0 ? radius - 20 : radius - 10);
    const Ende aussen = richtung(i / 12.0, radius - 2);
    brett.NeueLinie(innen.x, innen.y, aussen.x, aussen.y);
  }
  brett.NeueKreisflaeche(mitteX, mitteY, 4);
  const auto stunde = NewLinie(mitteX, mitteY, mitteX, mitteY);
  const auto minute = NewLinie(mitteX, mitteY, mitteX, mitteY);
  const auto sekunde = NewLinie(mitteX, mitteY, mitteX, mitteY);
  const auto digital = NewText(mitteX - 28, mitteY + radius + 30, "");
  for (const auto& figur : {std::shared_ptr<Geo>(stunde), std::shared_ptr<Geo>(minute), std::shared_ptr<Geo>(sekunde),
                            std::shared_ptr<Geo>(digital)})
    brett.Hinzu(figur);

  for (;;) {
    stellen(*stunde, *minute, *sekunde, *digital, start + brett.Zeit() / 1000);
    brett.NeuZeichen();
    if (!brett.Offen()) break;
    brett.Pause(1000 - brett.Zeit() % 1000);  // until the next whole second
  }
}

// "HH:MM:SS" as seconds since midnight, or nothing when it is no such time.
std::optional<std::int64_t> uhrzeit(std::string_view text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  std::int64_t sekunden = 0;
  for (const auto& [stelle, grenze] : {std::pair{0, 24}, std::pair{3, 60}, std::pair{6, 60}}) {
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data() + stelle, text.data() + stelle + 2, wert);
    if (fehler != std::errc{} || ende != text.data() + stelle + 2 || wert < 0 || wert >= grenze) return std::nullopt;
    sekunden = sekunden * 60 + wert;
  }
  return sekunden;
}

std::int64_t jetzt() {
  const std::time_t t = std::time(nullptr);
  const std::tm* ortszeit = std::localtime(&t);  // before the board starts: no other thread asks
  return ortszeit->tm_hour * 3600 + ortszeit->tm_min * 60 + ortszeit->tm_sec;
}

}  // namespace

int main(int argc, char** argv) {
  std::int64_t start = 0;
  if (argc == 1) {
    start = jetzt();
  } else if (const auto gegeben = argc == 2 ? uhrzeit(argv[1]) : std::nullopt) {
    start = *gegeben;
  } else {
    std::cerr << "Aufruf: zeichenpult_uhr [HH:MM:SS]\n";
    return 2;
  }
  return NewZeichenpult([start](Zeichenpult& brett) { uhr(brett, start); })->Fehlgeschlagen() ? 1 : 0;
}
