// Compiled with -std=c++17: the board refuses it.
#include "zeichenpult/Zeichenpult.h"

int main() {}
