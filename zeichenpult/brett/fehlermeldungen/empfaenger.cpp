// A receiver function of the wrong form: (int, int) instead of (name, x, y).
#include "zeichenpult/Zeichenpult.h"

int main() { zeichenpult::NewEmpfaenger(nullptr, [](int x, int y) { return x < y; }); }
