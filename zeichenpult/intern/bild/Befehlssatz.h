#pragma once

// Where the x86-64 vector paths exist: GCC and Clang, whose target
// attributes compile a function for instructions the rest of the build
// does not assume.
#if defined(__x86_64__) && defined(__GNUC__)
#define ZEICHENPULT_X86_VEKTOREN 1
#endif

namespace zeichenpult {

// The widest vector instructions the pixel paths use, in rising order: the
// build's own (SSE2 on x86-64), AVX2, AVX-512 (F and BW). The processor is
// asked once; any thread may ask what is in use.
enum class Befehlssatz { Grund, Avx2, Avx512 };

Befehlssatz befehlssatz();  // what the processor has, up to the limit below

// Uses no more than `hoechstens` from now on, so that tests and benchmarks
// run each path on one machine. Not meant for a running window.
void befehlssatzBegrenzen(Befehlssatz hoechstens);

}  // namespace zeichenpult
