// The yardstick for the run without a window: a program linked with the
// board library, as the chart program is, that does nothing. It names the
// board's constructor, so that the linker keeps the library and all it
// loads, but never calls it.
#include "zeichenpult/Zeichenpult.h"

int main(int argc, char**) {
  if (argc < 0) zeichenpult::NewZeichenpult(nullptr);
  return 0;
}
