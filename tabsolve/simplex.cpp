// tabsolve: SIMPLEX. Installation pivots every row in order 1..M on the
// first remaining basis entry with a non-zero in that row, so row 0 becomes
// reduced costs and an appended row loses its multiples of earlier rows,
// whatever they held on entry.
#include "tabsolve/simplex.hpp"

#include <cmath>
#include <cstring>

#include "console/errors.hpp"
#include "tabsolve/basis_watch.hpp"
#include "tabsolve/dopivot.hpp"
#include "tabsolve/findpivot.hpp"
#include "tabsolve/run_events.hpp"
#include "tabsolve/tabprint.hpp"
#include "tabsolve/texts.hpp"
#include "tabsolve/tolerance.hpp"

namespace tabsolve {
namespace {

void install_basis(Tabsolve& S, std::int32_t N, std::int32_t M) {
  Tableau& A = S.A;
  BasisList& BASIS = S.BASIS;
  for (std::int32_t I = 1; I <= M; ++I) {
    std::int32_t K = I;
    for (;;) {
      const std::int32_t candidate = BASIS(K);
      if (candidate < 1 || candidate > N) console::stop(kBasisNotSeen);
      if (!ZERO(A(I, candidate), S.PRECISION.EPS)) break;
      K = K + 1;
      if (K > M) console::stop(kAdvancedBasisError);
    }
    const std::int32_t APP = BASIS(I);
    BASIS(I) = BASIS(K);
    BASIS(K) = APP;
    DOPIVOT(S.PRECISION, N, M, A, BASIS, I, BASIS(I));
  }
}

}  // namespace

namespace {

// True when every entry of rows 0..rows of the column is within EPS of the
// unit column of row `unit_row`, as the check below tests each of them
// (ZERO(x, EPS) is |x| < EPS, also for infinities and NaN): one pass without
// branches over a column that is nearly always fine. The pass counts the
// entries within EPS of 0, two at a time in the lanes of vector registers
// (the magnitude is the value without its sign bit, as fabs gives it), and
// the unit row's own count is taken off again: the column is a unit column
// when that row is within EPS of 1 and every other row counted.
bool is_unit_column(const double* column, std::int32_t rows, std::int32_t unit_row, double EPS) {
  using Doubles = double __attribute__((vector_size(16)));
  using Words = std::int64_t __attribute__((vector_size(16)));
  constexpr std::int64_t kNoSign = 0x7FFFFFFFFFFFFFFF;
  const Doubles eps = {EPS, EPS};
  Words within = {0, 0};  // each lane: minus its count
  std::int32_t i = 0;
  for (; i + 1 <= rows; i += 2) {
    Doubles v;
    std::memcpy(&v, column + i, sizeof v);
    const auto magnitude = reinterpret_cast<Doubles>(reinterpret_cast<Words>(v) & kNoSign);
    within += magnitude < eps;  // all ones (minus one) where within
  }
  std::int64_t count = -(within[0] + within[1]);
  if (i <= rows) count += std::fabs(column[i]) < EPS ? 1 : 0;
  count -= std::fabs(column[unit_row]) < EPS ? 1 : 0;
  return std::fabs(column[unit_row] - 1.0) < EPS && count == rows;
}

}  // namespace

void check_tableau(console::RecordSink& out, const Precision& PRECISION, std::int32_t N, std::int32_t M,
                   const Tableau& A, const BasisList& BASIS, std::int32_t PRIMAL, std::int32_t NART) {
  const double EPS = PRECISION.EPS;
  if (PRIMAL == 1) {
    for (std::int32_t I = 1; I <= M; ++I) {
      if (A(I, 0) < -EPS) console::stop(kNotPrimalFeasible);
    }
  } else {
    for (std::int32_t J = 1; J <= N - NART; ++J) {
      if (A(0, J) < -EPS) console::stop(kNotDualFeasible);
    }
  }
  // A row past MMAX gets the subscript report of A(I, J), after the rows
  // within the bounds were checked.
  const std::int32_t rows = Tableau::rows_within(M);
  for (std::int32_t II = 1; II <= M; ++II) {
    const std::int32_t J = BASIS(II);
    const double* column = A.column(J);
    if (II <= rows && is_unit_column(column, rows, II, EPS)) {
      if (M > MMAX) A.report_if_outside(MMAX + 1, J);
      continue;
    }
    for (std::int32_t I = 0; I <= rows; ++I) {
      const double VAL = I == II ? 1.0 : 0.0;
      const double deviation = column[I] - VAL;
      if (!ZERO(deviation, EPS)) {
        console::FreeRecord(out)
            .text(" numerical error: i,j, err=")
            .integer(I)
            .integer(J)
            .real(deviation)
            .end();
      }
    }
    if (M > MMAX) A.report_if_outside(MMAX + 1, J);
  }
}

void SIMPLEX(console::RecordSink& out, Tabsolve& S, std::int32_t NART) {
  // The procedure's own counts: N the active columns, the artificial ones
  // included; M the rows; PRIMAL the method.
  const std::int32_t N = S.N + S.NART;
  const std::int32_t M = S.M;
  const std::int32_t PRIMAL = S.PRIMAL;
  double& ZSTAR = S.ZSTAR;
  set_precision(S.PRECISION);
  install_basis(S, N, M);
  BasisWatch watch;
  watch.start(S.BASIS, M);

  PivotCode CODE = PivotCode::kPivot;
  std::int32_t IPIV = -1;
  std::int32_t JPIV = -1;
  for (;;) {
    // The consistency checks run before every selection, always.
    check_tableau(out, S.PRECISION, N, M, S.A, S.BASIS, PRIMAL, NART);
    FINDPIVOT(S.PRECISION, N - NART, M, S.A, S.BASIS, PRIMAL, CODE, IPIV, JPIV);
    TABPRINT(out, S.PRECISION, S.print, M, N, S.A, S.BASIS, IPIV, JPIV);
    S.events.get().tableau_ready({S.PRECISION, S.A, S.BASIS, M, N, CODE, IPIV, JPIV});
    if (CODE != PivotCode::kPivot) break;
    if (watch.pivot_returns(S.BASIS, M, IPIV, JPIV)) console::stop(text(Text::kSimplexCycles));
    DOPIVOT(S.PRECISION, N, M, S.A, S.BASIS, IPIV, JPIV);
  }

  ZSTAR = -S.A(0, 0);
  if (CODE == PivotCode::kUnbounded) {
    console::FreeRecord(out).text(kUnboundedRecord).end();
    ZSTAR = -S.PRECISION.RINF;
  } else if (CODE == PivotCode::kInfeasible) {
    console::FreeRecord(out).text(kInfeasibleRecord).end();
    ZSTAR = S.PRECISION.RINF;
  }
}

}  // namespace tabsolve
