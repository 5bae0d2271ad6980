// tabsolve: pivot selection by the primal or the dual rule, lowest index
// first, each rule with its own tie-break.
#pragma once

#include <cstdint>
#include <string_view>

#include "tabsolve/tableau.hpp"

namespace tabsolve {

// Outcome of a selection; the values are those of the selection's contract.
enum class PivotCode : std::int32_t {
  kPivot = 0,       // a pivot was found
  kOptimal = 1,     // no improving column (primal) or no infeasible row (dual)
  kUnbounded = 2,   // primal: the entering column has no entry above EPS
  kInfeasible = 3,  // dual: the leaving row has no entry below -EPS
};

inline constexpr std::string_view kPrimalOrDual = "Primal or Dual simplex ???";

// Examines the canonical tableau over columns 1..N (the columns that may
// enter) and rows 1..M. Writes CODE and the pair (IPIV, JPIV), -1 meaning
// none: optimal primal gives (-1, N+1), optimal dual (-1, -1), unbounded
// (-1, entering column), infeasible (leaving row, -1). PRIMAL other than 1
// or 0 stops the run with kPrimalOrDual.
void FINDPIVOT(const Precision& PRECISION, std::int32_t N, std::int32_t M, const Tableau& A,
               const BasisList& BASIS, std::int32_t PRIMAL, PivotCode& CODE, std::int32_t& IPIV,
               std::int32_t& JPIV);

}  // namespace tabsolve
