// Starts 300 processes that sleep, waits a moment, and draws the right
// picture.
#include "zeichenpult/Zeichenpult.h"

#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

using namespace zeichenpult;

void lauf(Zeichenpult& brett) {
  for (int i = 0; i < 300; ++i)
    if (fork() == 0) {
      sleep(600);
      _exit(0);
    }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  brett.NeuesRechteck(50, 300, 100, 80);
  brett.NeueLinie(50, 300, 100, 250);
  brett.NeueLinie(100, 250, 150, 300);
  auto kasten = NewRechteckflaeche(220, 110, 20, 20);
  brett.Hinzu(kasten);
  while (brett.Offen()) brett.NaechstesBild();
}

int main() { return NewZeichenpult(lauf)->Fehlgeschlagen() ? 1 : 0; }
