// tabsolve: the pivot operation, one Gauss-Jordan pivot on the whole active
// tableau, objective row and right-hand sides included.
#pragma once

#include <cstdint>
#include <string_view>

#include "tabsolve/tableau.hpp"

namespace tabsolve {

inline constexpr std::string_view kPivotTooSmall = " dopivot: error 1 ?????";
inline constexpr std::string_view kPivotNotCleared = " dopiv: error 2 ????";

// Pivots on A(IPIV,JPIV) over rows 0..M and columns 0..N and records JPIV as
// the basic column of row IPIV. Stops with kPivotTooSmall (tableau untouched)
// when the pivot element is zero within EPS, and with kPivotNotCleared when
// an eliminated row keeps a non-zero entry in the pivot column.
void DOPIVOT(const Precision& PRECISION, std::int32_t N, std::int32_t M, Tableau& A, BasisList& BASIS,
             std::int32_t IPIV, std::int32_t JPIV);

}  // namespace tabsolve
