/*
 * Checks that pixels off the board are dropped, that new matrices are blank and share no cells,
 * and that the cells form one plain block, column after column.
 */
#include "zeichenpult/Matrix.h"

#include "zeichenpult/figuren/Figuren.testhilfe.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace zeichenpult {
namespace {

using test::schwarzePixel;

TEST(Matrix, SetzePunktClipsEachCoordinateOnItsOwn) {
  auto m = NewMatrix();
  // Each point has one coordinate on the board, so the other alone must cause it to be dropped.
  for (auto [x, y] : {test::Pixel{-1, 0}, {400, 0}, {0, 500}, {0, -1}, {INT64_MIN, 0}, {0, INT64_MAX}})
    m->setzePunkt(x, y);
  EXPECT_TRUE(schwarzePixel(*m).empty());
  m->setzePunkt(399, 499);
  m->setzePunkt(0, 0);
  EXPECT_EQ(schwarzePixel(*m), (std::set<test::Pixel>{{0, 0}, {399, 499}}));
}

TEST(Matrix, NewMatrixIsBlankAndIndependent) {
  auto a = NewMatrix();
  a->setzePunkt(5, 6);
  auto b = NewMatrix();
  EXPECT_TRUE(schwarzePixel(*b).empty());
  EXPECT_TRUE(schwarzePixel(basis).empty());
  EXPECT_EQ(schwarzePixel(*a).size(), 1u);
  // The memory of a drawn matrix given back comes white again.
  for (int i = 0; i < 3; ++i) {
    // Freed before the next request, so that the allocator can hand out the same drawn block
    // again.
    a.reset();
    a = NewMatrix();
    EXPECT_TRUE(schwarzePixel(*a).empty());
    a->setzePunkt(5, 6);
  }
}

TEST(Matrix, IsOnePlainColumnMajorValue) {
  static_assert(std::is_trivially_copyable_v<Matrix>);
  static_assert(sizeof(Matrix) == 400 * 500);
  Matrix m{};
  m.setzePunkt(1, 2);
  // Column 1, row 2 is cell 502 of the block.
  EXPECT_TRUE(reinterpret_cast<const bool*>(&m)[1 * 500 + 2]);  // the 500 cells of a column lie together
  Matrix kopie = m;
  kopie.setzePunkt(3, 3);
  EXPECT_FALSE(m.Punkte[3][3]);
}

}  // namespace
}  // namespace zeichenpult
