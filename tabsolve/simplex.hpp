// tabsolve: the simplex procedure, one run of the primal or the dual method
// from a given basis: installation, checks, selection, printing, pivots.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.hpp"
#include "tabsolve/run_state.hpp"

namespace tabsolve {

inline constexpr std::string_view kBasisNotSeen = "Simplex: basis not seen ???";
inline constexpr std::string_view kAdvancedBasisError = "Simplex: advanced basis error ??";
inline constexpr std::string_view kNotPrimalFeasible = "The Basis is not primal feasible";
inline constexpr std::string_view kNotDualFeasible = "The Basis is not dual feasible";
inline constexpr std::string_view kUnboundedRecord = "  THE PROBLEM IS UNBOUNDED";
inline constexpr std::string_view kInfeasibleRecord = "  THE PROBLEM IS INFEASIBLE";

// Solves the program in S.A over rows 0..S.M and the active columns
// 0..S.N + S.NART (the problem's own and the cut slacks, then the
// artificial ones) from the basis S.BASIS(1..S.M), with the method of
// S.PRIMAL (1 primal, 0 dual). NART is the number of trailing active
// columns that may not enter: S.NART in phase II, 0 in phase I (where the
// artificial columns enter and leave like any other) and after a cut. Every
// tableau is printed on `out`. S.ZSTAR gets the objective value -A(0,0), or
// -RINF after "  THE PROBLEM IS UNBOUNDED", +RINF after "  THE PROBLEM IS
// INFEASIBLE". A basis that cannot be installed, or that does not suit the
// method, stops the run, and so does a pivot that would bring back a basis
// of this call (Text::kSimplexCycles). The column layout is in
// docs/tabsolve-design.md.
void SIMPLEX(console::RecordSink& out, Tabsolve& S, std::int32_t NART);

// The checks made before every selection: primal or dual feasibility (a
// stop when it fails), then one " numerical error: i,j, err=" warning for
// every entry of a basic column that is off its unit value by EPS or more.
void check_tableau(console::RecordSink& out, const Precision& PRECISION, std::int32_t N, std::int32_t M,
                   const Tableau& A, const BasisList& BASIS, std::int32_t PRIMAL, std::int32_t NART);

}  // namespace tabsolve
