// The smallest client: it draws a few rectangles and texts and then returns,
// while the window stays open until it is closed.
#include "zeichenpult/Zeichenpult.h"

namespace {

void zeichne(zeichenpult::Zeichenpult& brett) {
  brett.NeuesRechteck(20, 20, 100, 60);
  brett.NeuesRechteck(60, 50, 200, 120);
  brett.NeuesRechteck(300, 400, 80, 80);
  brett.NeuerText(30, 40, "Zeichenpult");
  brett.NeuerText(70, 190, "Hallo, Welt!");
  brett.NeuerText(305, 445, "x = 300");
}

}  // namespace

int main() { zeichenpult::NewZeichenpult(zeichne); }
