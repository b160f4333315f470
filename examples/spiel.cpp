// A small game: a ball bounces in a box, and a paddle at the bottom, moved
// with Left and Right held down, sends it back. Each return scores a point;
// a ball that gets past the paddle starts again at the top. Escape closes the
// window. The loop draws one frame per NaechstesBild, 60 a second.
#include "zeichenpult/Zeichenpult.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using namespace zeichenpult;

// The box's inner edges; the outline lies one pixel outside them.
constexpr std::int64_t links = 21, oben = 41, rechts = 378, unten = 478;
constexpr std::int64_t ballRadius = 5;
constexpr std::int64_t ballStartX = 200, ballStartY = 120;
constexpr std::int64_t schlaegerBreite = 60, schlaegerHoehe = 5;
constexpr std::int64_t schlaegerY = unten - 20;  // its top row
constexpr std::int64_t schlaegerStartX = 200 - schlaegerBreite / 2;
constexpr std::int64_t schlaegerSchritt = 4;  // pixels per frame while a key is held

std::string punkteText(int punkte) {
  char ziffern[12];
  const auto ende = std::to_chars(ziffern, ziffern + sizeof ziffern, punkte).ptr;
  return "Punkte: " + std::string(ziffern, ende);
}

void spielen(Zeichenpult& brett) {
  brett.NeuesRechteck(links - 1, oben - 1, rechts - links + 2, unten - oben + 2);
  const auto ball = NewKreisflaeche(ballStartX, ballStartY, ballRadius);
  const auto schlaeger = NewRechteckflaeche(schlaegerStartX, schlaegerY, schlaegerBreite, schlaegerHoehe);
  const auto anzeige = NewText(links, oben - 12, punkteText(0));
  brett.Hinzu(ball);
  brett.Hinzu(schlaeger);
  brett.Hinzu(anzeige);
  brett.TastaturHinzu(NewTastatur([&brett](const std::string& taste) {
    if (taste == "Escape") brett.Schliessen();
  }));

  std::int64_t dx = 3, dy = 2;  // the ball's step per frame
  int punkte = 0;
  while (brett.Offen()) {
    // The paddle: a held key moves it every frame, as far as the box allows.
    std::int64_t x = schlaeger->GetX();
    if (brett.TasteGehalten("Left")) x -= schlaegerSchritt;
    if (brett.TasteGehalten("Right")) x += schlaegerSchritt;
    schlaeger->SetX(std::clamp(x, links, rechts - schlaegerBreite));

    // The ball: one step, then back off each wall it touches.
    ball->Verschieben(dx, dy);
    const std::int64_t bx = ball->GetX(), by = ball->GetY();
    if (bx - ballRadius <= links) dx = 3;
    if (bx + ballRadius >= rechts) dx = -3;
    if (by - ballRadius <= oben) dy = 2;
    // The paddle sends back a ball that has just reached its top row.
    const bool aufSchlaeger = bx >= schlaeger->GetX() && bx <= schlaeger->GetX() + schlaegerBreite;
    if (dy > 0 && aufSchlaeger && by + ballRadius >= schlaegerY && by + ballRadius - dy < schlaegerY) {
      dy = -2;
      anzeige->SetInhalt(punkteText(++punkte));
    }
    if (by + ballRadius >= unten) {  // missed: the ball starts again
      ball->SetX(ballStartX);
      ball->SetY(ballStartY);
      dy = 2;
    }
    brett.NeuZeichen();
    brett.NaechstesBild();
  }
}

}  // namespace

int main() { return NewZeichenpult(spielen)->Fehlgeschlagen() ? 1 : 0; }
