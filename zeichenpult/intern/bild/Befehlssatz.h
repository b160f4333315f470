#pragma once

// Where the x86-64 vector paths exist: GCC and Clang, whose target
// attributes compile a function for instructions the rest of the build
// does not assume.
#if defined(__x86_64__) && defined(__GNUC__)
#define ZEICHENPULT_X86_VEKTOREN 1
#endif

#include <cstddef>

namespace zeichenpult {

// The widest vector instructions the pixel paths use, in rising order: the
// build's own (SSE2 on x86-64), AVX2, AVX-512 (F and BW). The processor is
// asked once; any thread may ask what is in use.
enum class Befehlssatz { Grund, Avx2, Avx512 };

Befehlssatz befehlssatz();  // what the processor has, up to the limit below

// The fastest path for a frame of `bytes` bytes of device pixels on this
// processor: AVX-512's stores while the frame stays in the caches, the
// library's copies with AVX2 and the string copy beyond (measured on an AMD
// EPYC: AVX-512 1.3x a memset of the frame at 1920 x 1080, AVX2 1.5x; at
// 3840 x 2160 AVX-512 2.8x, AVX2 2.2x, and 1.4x with the string copy). ZEICHENPULT_BEFEHLSSATZ=grund, avx2 or avx512 in the
// environment sets the widest path for every size instead.
Befehlssatz befehlssatzFuer(std::size_t bytes);

// Whether rows are copied by the processor's string copy (`rep movsb`):
// where it says that copy is fast (ERMS) and the path is not limited to
// the build's own. A long copy that way writes whole cache lines without
// reading them first, which a loop of vector stores does: 3840 x 2160
// pixels of repeated rows take 1.2x a memset of their bytes so, 2.1x by rows.
bool zeichenkettenKopie();

// Uses no more than `hoechstens` from now on, so that tests and benchmarks
// run each path on one machine. Not meant for a running window.
void befehlssatzBegrenzen(Befehlssatz hoechstens);

}  // namespace zeichenpult
