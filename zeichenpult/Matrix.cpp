/*
 * Supplies fresh all-white boards, each a separate heap copy of one constant template.
 */
#include "zeichenpult/Matrix.h"

#include <type_traits>

namespace zeichenpult {

static_assert(std::is_trivially_copyable_v<Matrix>, "a fresh matrix is one block copy of basis");

const Matrix basis{};

std::unique_ptr<Matrix> NewMatrix() { return std::make_unique<Matrix>(basis); }

}  // namespace zeichenpult
