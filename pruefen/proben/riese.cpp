// Writes a file of 3 GB.
#include "zeichenpult/Zeichenpult.h"

#include <fstream>
#include <string>

using namespace zeichenpult;

void lauf(Zeichenpult& brett) {
  const std::string megabyte(1 << 20, 'x');
  std::ofstream datei("gross.bin", std::ios::binary);
  for (int i = 0; i < 3 * 1024; ++i) datei << megabyte;
  brett.NeuesRechteck(50, 300, 100, 80);
}

int main() { return NewZeichenpult(lauf)->Fehlgeschlagen() ? 1 : 0; }
