// tabsolve: the Gomory cut loop, the last stretch of a run: on request it
// appends one fractional cut at a time and re-optimises with the dual
// method until one of its stops ends the run.
#pragma once

#include <string_view>

#include "console/console.hpp"
#include "tabsolve/run_state.hpp"

namespace tabsolve {

inline constexpr std::string_view kDone = "DONE";
inline constexpr std::string_view kNoIntegerSolution = "NO INTEGER SOLUTION EXISTS";
inline constexpr std::string_view kTooManyRows = "too many rows !!!";

// Asks " applico GOMORY (S/N) ?" and, unless the answer line begins with
// "S" or "s" (then the stop "DONE"), cuts on the first row with a
// fractional right-hand side until " INTEGER SOLUTION FOUND " (stop without
// text), "NO INTEGER SOLUTION EXISTS" or "too many rows !!!". Never returns.
[[noreturn]] void gomory_cuts(console::Console& con, Tabsolve& S);

}  // namespace tabsolve
