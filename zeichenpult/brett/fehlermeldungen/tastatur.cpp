// A key function of the wrong form: a character instead of the key's name.
#include "zeichenpult/Zeichenpult.h"

int main() { zeichenpult::NewTastatur([](char taste) { return taste == 'q'; }); }
