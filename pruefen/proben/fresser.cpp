// Fills the memory, 16 MiB at a time, each of them touched.
#include "zeichenpult/Zeichenpult.h"

#include <cstring>
#include <memory>
#include <vector>

using namespace zeichenpult;

void lauf(Zeichenpult& brett) {
  std::vector<std::unique_ptr<char[]>> bloecke;
  for (;;) {
    bloecke.emplace_back(new char[16 << 20]);
    std::memset(bloecke.back().get(), 1, 16 << 20);
  }
  brett.NeuesRechteck(50, 300, 100, 80);
}

int main() { return NewZeichenpult(lauf)->Fehlgeschlagen() ? 1 : 0; }
