// tabsolve: DOPIVOT. The order of every division, multiply and add is part
// of the results: each update is A(IPIV,J)*FACT formed first, then added.
//
// The tableau is stored column by column, so the rows are updated a column
// at a time; every entry gets the same operations as row by row, since an
// update reads only its own entry, the pivot row (divided before) and the
// row's factor (read before its row is touched). The checks and reports
// keep their row order: a subscript past the bounds is reported where the
// row-by-row order first reaches it, and the pivot column is checked row
// after row once the rows within the bounds are done. The shortcuts and
// their invariants are in docs/tabsolve-design.md.
#include "tabsolve/dopivot.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "console/errors.hpp"
#include "tabsolve/tolerance.hpp"

namespace tabsolve {
namespace {

// True when the row updates, the pivot row being divided already, would
// give every entry its own value: every other row has an exact zero (of
// either sign) in the pivot column, and the pivot row is finite. Each
// update then adds a zero product to its entry, which keeps the entry (a
// zero may only change its sign, which no later step and no printed form
// tells apart). The basis installation pivots on columns that are mostly
// unit columns already; those pivots cost a scan instead of the updates.
bool updates_change_nothing(const Tableau& A, std::int32_t N, std::int32_t rows, std::int32_t IPIV,
                            std::int32_t JPIV) {
  const double* pivot_column = A.column(JPIV);
  for (std::int32_t i = 0; i <= rows; ++i) {
    if (i != IPIV && pivot_column[i] != 0.0) return false;
  }
  for (std::int32_t j = 0; j <= N; ++j) {
    if (!std::isfinite(A.column(j)[IPIV])) return false;
  }
  return true;
}

// True when rows 0..rows of column J are all finite.
bool column_is_finite(const Tableau& A, std::int32_t rows, std::int32_t J) {
  const double* column = A.column(J);
  bool finite = true;
  for (std::int32_t i = 0; i <= rows; ++i) finite = finite && std::isfinite(column[i]);
  return finite;
}

// Sets kept[J], for the columns 0..columns, to whether this pivot leaves
// every value of column J as it is, so that the column may be written
// without a new change stamp (Tableau::column_keeping_stamp). The invariant
// the printer's kept cells rest on: kept[J] only if every entry of column J
// after the pivot equals the one before (a zero may change its sign, which
// no printed form shows). It holds for a column with an exact zero in the
// pivot row when the pivot value and the pivot column are finite: the
// division gives a zero, and each update adds a zero product. The pivot
// column itself is never one of them: its pivot entry is not zero.
void columns_keeping_values(const Tableau& A, std::int32_t rows, std::int32_t columns, std::int32_t IPIV,
                            std::int32_t JPIV, double VPIV, std::array<bool, NMAX + 1>& kept) {
  kept.fill(false);
  if (!std::isfinite(VPIV) || !column_is_finite(A, rows, JPIV)) return;
  for (std::int32_t J = 0; J <= columns; ++J) kept[static_cast<std::size_t>(J)] = A.column(J)[IPIV] == 0.0;
}

}  // namespace

void DOPIVOT(const Precision& PRECISION, std::int32_t N, std::int32_t M, Tableau& A, BasisList& BASIS,
             std::int32_t IPIV, std::int32_t JPIV) {
  const double VPIV = A(IPIV, JPIV);
  if (ZERO(VPIV, PRECISION.EPS)) console::stop(kPivotTooSmall);

  const std::int32_t columns = Tableau::columns_within(N);
  const std::int32_t rows = Tableau::rows_within(M);
  std::array<bool, NMAX + 1> kept;
  columns_keeping_values(A, rows, columns, IPIV, JPIV, VPIV, kept);
  auto writable = [&A, &kept](std::int32_t J) {
    return kept[static_cast<std::size_t>(J)] ? A.column_keeping_stamp(J) : A.column(J);
  };

  // The saved VPIV divides the whole row, also after column JPIV is passed.
  for (std::int32_t J = 0; J <= columns; ++J) {
    double* column = writable(J);
    column[IPIV] = column[IPIV] / VPIV;
  }
  if (N > NMAX) A.report_if_outside(IPIV, NMAX + 1);
  A(IPIV, JPIV) = 1.0;

  const double* pivot_column = std::as_const(A).column(JPIV);
  if (M <= MMAX && updates_change_nothing(A, N, rows, IPIV, JPIV)) {
    BASIS(IPIV) = JPIV;
    return;
  }
  std::array<double, MMAX + 1> FACT{};
  for (std::int32_t I = 0; I <= rows; ++I) FACT[static_cast<std::size_t>(I)] = -pivot_column[I];

  // The rows above and below the pivot row, as two plain runs that the
  // compiler can turn into vector operations (each entry still gets its own
  // multiply, then its own add).
  const std::int32_t above = IPIV <= rows ? IPIV : rows + 1;
  for (std::int32_t J = 0; J <= N; ++J) {
    double* column = J <= NMAX ? writable(J) : A.column(J);
    const double pivot_row_value = column[IPIV];
    for (std::int32_t I = 0; I < above; ++I) {
      const double product = pivot_row_value * FACT[static_cast<std::size_t>(I)];
      column[I] = product + column[I];
    }
    for (std::int32_t I = IPIV + 1; I <= rows; ++I) {
      const double product = pivot_row_value * FACT[static_cast<std::size_t>(I)];
      column[I] = product + column[I];
    }
  }
  for (std::int32_t I = 0; I <= rows; ++I) {
    if (I != IPIV && !ZERO(pivot_column[I], PRECISION.EPS)) console::stop(kPivotNotCleared);
  }
  if (M > MMAX) A.report_if_outside(MMAX + 1, JPIV);
  BASIS(IPIV) = JPIV;
}

}  // namespace tabsolve
