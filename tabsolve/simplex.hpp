// tabsolve: the simplex procedure, one run of the primal or the dual method
// from a given basis: installation, checks, selection, printing, pivots.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.hpp"
#include "tabsolve/tableau.hpp"

namespace tabsolve {

inline constexpr std::string_view kBasisNotSeen = "Simplex: basis not seen ???";
inline constexpr std::string_view kAdvancedBasisError = "Simplex: advanced basis error ??";
inline constexpr std::string_view kNotPrimalFeasible = "The Basis is not primal feasible";
inline constexpr std::string_view kNotDualFeasible = "The Basis is not dual feasible";
inline constexpr std::string_view kUnboundedRecord = "  THE PROBLEM IS UNBOUNDED";
inline constexpr std::string_view kInfeasibleRecord = "  THE PROBLEM IS INFEASIBLE";

// Solves the program in S.A over rows 0..M and columns 0..N (artificial
// columns included, the last NART of them may not enter) from the basis
// S.BASIS(1..M), with the primal (PRIMAL = 1) or the dual (0) method. Every
// tableau is printed on `out`. ZSTAR gets the objective value -A(0,0), or
// -RINF after "  THE PROBLEM IS UNBOUNDED", +RINF after "  THE PROBLEM IS
// INFEASIBLE". A basis that cannot be installed, or that does not suit the
// method, stops the run.
void SIMPLEX(console::RecordSink& out, Tabsolve& S, std::int32_t N, std::int32_t M, std::int32_t PRIMAL,
             std::int32_t NART, double& ZSTAR);

// The checks made before every selection: primal or dual feasibility (a
// stop when it fails), then one " numerical error: i,j, err=" warning for
// every entry of a basic column that is off its unit value by EPS or more.
void check_tableau(console::RecordSink& out, const Precision& PRECISION, std::int32_t N, std::int32_t M,
                   const Tableau& A, const BasisList& BASIS, std::int32_t PRIMAL, std::int32_t NART);

}  // namespace tabsolve
