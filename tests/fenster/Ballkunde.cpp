// ballkunde [BILDER [ZOOM]]: a board client that moves a ball over a chart of
// bars, one step at every NaechstesBild, as a game does. It sets the zoom
// (1 unless given), then waits for a line on standard input; from there on it
// moves the ball BILDER times (1200 unless given), one frame each, prints
// "fertig BILDER" and keeps the last picture until the window is closed.
#include "zeichenpult/Zeichenpult.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

namespace {

template <class Zahl>
Zahl zahl(const char* text, Zahl sonst) {
  Zahl wert{};
  const std::string_view t(text);
  const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
  return fehler == std::errc{} && ende == t.data() + t.size() ? wert : sonst;
}

}  // namespace

int main(int argc, char** argv) {
  const int bilder = argc > 1 ? zahl(argv[1], 1200) : 1200;
  const float zoom = argc > 2 ? zahl(argv[2], 1.0f) : 1.0f;
  const std::int64_t r = argc > 3 ? zahl<std::int64_t>(argv[3], 12) : 12;
  zeichenpult::NewZeichenpult([&](zeichenpult::Zeichenpult& brett) {
    brett.SetZoom(zoom);
    for (int i = 0; i < 10; ++i) brett.NeueRechteckflaeche(20 + 37 * i, 480 - (i * 7919) % 400, 25, (i * 7919) % 400);
    const auto ball = zeichenpult::NewKreisflaeche(200, 200, r);
    brett.Hinzu(ball);
    std::string zeile;
    std::getline(std::cin, zeile);
    // The ball stays in view at 1920 x 1080 zoom 2.5 too (board rows 0 to 411).
    std::int64_t x = 200, y = 200, dx = 5, dy = 3;
    for (int n = 0; n < bilder && brett.Offen(); ++n) {
      if (x + dx < r || x + dx > 399 - r) dx = -dx;
      if (y + dy < r || y + dy > 411 - r) dy = -dy;
      x += dx;
      y += dy;
      ball->SetX(x);
      ball->SetY(y);
      brett.NeuZeichen();
      brett.NaechstesBild();
    }
    std::cout << "fertig " << bilder << std::endl;
  });
}
