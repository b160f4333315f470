#include "zeichenpult/Matrix.h"

#include <cstdlib>
#include <new>
#include <type_traits>

namespace zeichenpult {

static_assert(std::is_trivially_copyable_v<Matrix>, "copying a matrix is one block copy");

const Matrix basis{};

void* Matrix::operator new(std::size_t groesse) {
  if (void* speicher = std::malloc(groesse)) return speicher;
  throw std::bad_alloc();
}

void Matrix::operator delete(void* speicher) noexcept { std::free(speicher); }

// A copy of basis is all zero bytes. calloc takes a block this large fresh
// from the system, whose pages are zero until written, and writes none of
// them; a copy would write all 49 at once, each costing a page fault. The
// optimiser drops the matrix's own zeroing of memory calloc cleared.
std::unique_ptr<Matrix> NewMatrix() {
  void* speicher = std::calloc(1, sizeof(Matrix));
  if (!speicher) throw std::bad_alloc();
  return std::unique_ptr<Matrix>(::new (speicher) Matrix);
}

}  // namespace zeichenpult
