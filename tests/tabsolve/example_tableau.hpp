// The example tableau of the printer's and the documents' tests: basis x1
// and x3, two rows, four columns.
#pragma once

#include <cstdint>
#include <memory>

#include "tabsolve/run_state.hpp"

namespace tabsolve {

inline std::unique_ptr<Tabsolve> example_tableau() {
  auto S = std::make_unique<Tabsolve>();
  const double rows[3][5] = {{-3.5, 0, -0.5, 0, 1.5}, {2, 1, 0.5, 0, 0}, {1.5, 0, 1, 1, -0.25}};
  for (std::int32_t I = 0; I <= 2; ++I) {
    for (std::int32_t J = 0; J <= 4; ++J) S->A(I, J) = rows[I][J];
  }
  S->BASIS(1) = 1;
  S->BASIS(2) = 3;
  return S;
}

}  // namespace tabsolve
