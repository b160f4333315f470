// Two boards one after the other in one process, each shown until the user
// closes it: after each it prints "weg N" when no window of the board is
// left (FindWindowW), or "da N" when one is. A message box after the two
// (with ZEICHENPULT_MELDUNG set) stays until it is answered.
#include "zeichenpult/Zeichenpult.h"

#include <windows.h>

#include <cstdlib>
#include <iostream>

int main() {
  for (int brett = 1; brett <= 2; ++brett) {
    const auto b = zeichenpult::NewZeichenpult([brett](zeichenpult::Zeichenpult& z) {
      z.NeuesRechteck(10 * brett, 20, 30, 40);
      std::cout << "offen " << brett << " " << z.Offen() << std::endl;
    });
    const bool weg = !FindWindowW(L"Zeichenpult", nullptr);
    std::cout << (weg ? "weg " : "da ") << brett << std::endl;
  }
  if (std::getenv("ZEICHENPULT_MELDUNG")) {
    const int antwort = MessageBoxW(nullptr, L"Fertig", L"Zweibretter", MB_OK);
    std::cout << "Meldung " << antwort << std::endl;
  }
  return 0;
}
