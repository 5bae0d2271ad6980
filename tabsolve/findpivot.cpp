// tabsolve: FINDPIVOT. The primal ratio test compares ratios exactly and
// breaks exact ties by the smaller basic column; the dual ratio test keeps
// the earlier column unless a later one beats it by more than EPS.
#include "tabsolve/findpivot.hpp"

#include "console/errors.hpp"

namespace tabsolve {
namespace {

// Relies on FINDPIVOT having set JPIV to -1, which here means no column found yet. The entering
// column is the first one below -EPS, not the most negative: with -1 and -5 in columns 1 and 2 of
// row 0, column 1 enters. Together with the tie-break on the smaller basic column this is Bland's
// rule.
void primal_rule(const Precision& PRECISION, std::int32_t N, std::int32_t M, const Tableau& A,
                 const BasisList& BASIS, PivotCode& CODE, std::int32_t& IPIV, std::int32_t& JPIV) {
  for (std::int32_t J = 1; J <= N; ++J) {
    if (A(0, J) < -PRECISION.EPS) {
      JPIV = J;
      break;
    }
  }
  if (JPIV == -1) {
    CODE = PivotCode::kOptimal;
    IPIV = -1;
    JPIV = N + 1;
    return;
  }
  double MIN = PRECISION.RINF;
  IPIV = -1;
  for (std::int32_t I = 1; I <= M; ++I) {
    double VAL = A(I, JPIV);
    // Written as a negated comparison so that a NaN entry is skipped too.
    if (!(VAL > PRECISION.EPS)) continue;
    VAL = A(I, 0) / VAL;
    // With ratios 6/2 and 9/3 in rows 1 and 2 and basic columns 7 and 4, both give 3 and row 2 is
    // taken, since 4 < 7. The test on IPIV keeps BASIS from being read at -1 when a ratio equals
    // the starting RINF.
    if (VAL < MIN || (VAL == MIN && IPIV != -1 && BASIS(I) < BASIS(IPIV))) {
      MIN = VAL;
      IPIV = I;
    }
  }
  CODE = IPIV == -1 ? PivotCode::kUnbounded : PivotCode::kPivot;
}

// The leaving row is the infeasible one with the smallest basic column, however negative the
// others are: right-hand sides -1 and -8 with basic columns 3 and 5 give the first row.
void dual_rule(const Precision& PRECISION, std::int32_t N, std::int32_t M, const Tableau& A,
               const BasisList& BASIS, PivotCode& CODE, std::int32_t& IPIV, std::int32_t& JPIV) {
  for (std::int32_t I = 1; I <= M; ++I) {
    if (A(I, 0) < -PRECISION.EPS && (IPIV == -1 || BASIS(I) < BASIS(IPIV))) IPIV = I;
  }
  if (IPIV == -1) {
    CODE = PivotCode::kOptimal;
    return;
  }
  double MIN = PRECISION.RINF;
  JPIV = -1;
  for (std::int32_t J = 1; J <= N; ++J) {
    double VAL = A(IPIV, J);
    if (!(VAL < -PRECISION.EPS)) continue;
    // The entry is negative here, so the ratio divides by its magnitude. Costs 4 and 3 over
    // entries -2 and -3 give 2 and 1, and the second column enters.
    VAL = A(0, J) / (-VAL);
    if (VAL < MIN - PRECISION.EPS) {
      MIN = VAL;
      JPIV = J;
    }
  }
  CODE = JPIV == -1 ? PivotCode::kInfeasible : PivotCode::kPivot;
}

}  // namespace

void FINDPIVOT(const Precision& PRECISION, std::int32_t N, std::int32_t M, const Tableau& A,
               const BasisList& BASIS, std::int32_t PRIMAL, PivotCode& CODE, std::int32_t& IPIV,
               std::int32_t& JPIV) {
  // Both rules read -1 as nothing chosen yet, so without this reset the pair left by an earlier
  // call would pass for a choice.
  CODE = PivotCode::kPivot;
  IPIV = -1;
  JPIV = -1;
  if (PRIMAL == 1) {
    primal_rule(PRECISION, N, M, A, BASIS, CODE, IPIV, JPIV);
  } else if (PRIMAL == 0) {
    dual_rule(PRECISION, N, M, A, BASIS, CODE, IPIV, JPIV);
  } else {
    console::stop(kPrimalOrDual);
  }
}

}  // namespace tabsolve
