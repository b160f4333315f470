#include "zeichenpult/Geo.h"

#include "zeichenpult/Matrix.h"
#include "zeichenpult/figuren/Kasten.h"

#include <memory>
#include <optional>

namespace zeichenpult {
namespace {

// Two pictures kept per thread: a fresh pair would cost several times more
// (fresh pages from the system, given back again).
struct Bildpaar {
  std::unique_ptr<Matrix> a = NewMatrix(), b = NewMatrix();
  bool belegt = false;  // a figure's Zeichnen that asks Beruehren itself gets a pair of its own
};

}  // namespace

bool Beruehren(const Geo& a, const Geo& b) {
  const Kasten gemeinsam = umriss(a).geschnitten(umriss(b)).geschnitten(brettKasten);
  if (gemeinsam.leer()) return false;
  thread_local Bildpaar vorrat;
  std::optional<Bildpaar> eigenes;
  Bildpaar& paar = vorrat.belegt ? eigenes.emplace() : vorrat;
  paar.belegt = true;
  // White again afterwards, the whole of each: a figure that another thread
  // moves meanwhile may draw beyond the box it had.
  struct Aufraeumen {
    Bildpaar& paar;
    ~Aufraeumen() {
      *paar.a = basis;
      *paar.b = basis;
      paar.belegt = false;
    }
  } aufraeumen{paar};
  a.Zeichnen(*paar.a);
  b.Zeichnen(*paar.b);
  for (std::int64_t x = gemeinsam.links; x <= gemeinsam.rechts; ++x) {
    const auto& spalteA = paar.a->Punkte[static_cast<std::size_t>(x)];
    const auto& spalteB = paar.b->Punkte[static_cast<std::size_t>(x)];
    for (std::int64_t y = gemeinsam.oben; y <= gemeinsam.unten; ++y)
      if (spalteA[static_cast<std::size_t>(y)] && spalteB[static_cast<std::size_t>(y)]) return true;
  }
  return false;
}

}  // namespace zeichenpult
