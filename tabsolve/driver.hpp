// tabsolve: the driver, the main program of a run: the dialogue and its
// echo, the phase I on artificial columns, the phase II, then the cut loop.
#pragma once

#include <string_view>

#include "console/console.hpp"
#include "tabsolve/run_state.hpp"

namespace tabsolve {

inline constexpr std::string_view kDualNeedsBasis = " Dual simplex needs an advanced basis !!!";
inline constexpr std::string_view kPhase1Infeasible = "   THE PROBLEM IS INFEASIBLE     ";
inline constexpr std::string_view kRedundantEquations = "PHASE I error: redundant equations";

// Runs the whole program on `con` with the state S, from the first prompt to
// the stop that ends the run (raised as console::Stop) or a run-time error
// (console::RuntimeError). On a stop S holds the last tableau and basis.
void drive(console::Console& con, Tabsolve& S);

}  // namespace tabsolve
