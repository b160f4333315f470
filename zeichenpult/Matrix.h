#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace zeichenpult {

/// @name The board
/// x is the column (0 at the left), y the row (0 at the top).
/// A pixel is on the board when 0 <= x < Breite and 0 <= y < Hoehe.
/// @{
inline constexpr std::int64_t Breite = 400;  ///< the board's columns
inline constexpr std::int64_t Hoehe = 500;   ///< the board's rows
/// @}

/// The board's picture: 400 columns of 500 cells each, true = black. One plain
/// value with no further parts, so copying a matrix copies the whole picture.
/// Owned by the surface that shows it; figures only get it while they draw.
struct Matrix {
  std::array<std::array<bool, Hoehe>, Breite> Punkte{};  ///< Punkte[x][y], column-major

  /// Sets pixel (x, y) black when it lies on the board, else does nothing.
  /// The only way figures change a matrix. Board-internal by convention.
  void setzePunkt(std::int64_t x, std::int64_t y) noexcept {
    // A negative coordinate read as unsigned is larger than either bound.
    if (static_cast<std::uint64_t>(x) < static_cast<std::uint64_t>(Breite) &&
        static_cast<std::uint64_t>(y) < static_cast<std::uint64_t>(Hoehe))
      Punkte[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
  }

  /// A matrix on the heap lives in memory from `std::malloc`, and NewMatrix
  /// takes its fresh one zeroed from `std::calloc`: both are given back with
  /// `std::free`.
  static void* operator new(std::size_t groesse);
  static void operator delete(void* speicher) noexcept;  ///< gives back what operator new or NewMatrix took
};

extern const Matrix basis;  ///< the all-white template; nothing changes it

/// A fresh all-white matrix, equal to basis. It lies in zeroed memory that
/// the system hands out untouched: a page of it costs only once a figure
/// draws on it.
std::unique_ptr<Matrix> NewMatrix();

}  // namespace zeichenpult
