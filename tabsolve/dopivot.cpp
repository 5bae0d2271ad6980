// tabsolve: DOPIVOT. The order of every division, multiply and add is part
// of the results: each update is A(IPIV,J)*FACT formed first, then added.
#include "tabsolve/dopivot.hpp"

#include "console/errors.hpp"
#include "tabsolve/tolerance.hpp"

namespace tabsolve {

void DOPIVOT(const Precision& PRECISION, std::int32_t N, std::int32_t M, Tableau& A, BasisList& BASIS,
             std::int32_t IPIV, std::int32_t JPIV) {
  const double VPIV = A(IPIV, JPIV);
  if (ZERO(VPIV, PRECISION.EPS)) console::stop(kPivotTooSmall);

  // The saved VPIV divides the whole row, also after column JPIV is passed.
  for (std::int32_t J = 0; J <= N; ++J) A(IPIV, J) = A(IPIV, J) / VPIV;
  A(IPIV, JPIV) = 1.0;

  for (std::int32_t I = 0; I <= M; ++I) {
    if (I == IPIV) continue;
    const double FACT = -A(I, JPIV);
    for (std::int32_t J = 0; J <= N; ++J) {
      const double product = A(IPIV, J) * FACT;
      A(I, J) = product + A(I, J);
    }
    if (!ZERO(A(I, JPIV), PRECISION.EPS)) console::stop(kPivotNotCleared);
  }
  BASIS(IPIV) = JPIV;
}

}  // namespace tabsolve
