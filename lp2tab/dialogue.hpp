// lp2tab: the answers of the solver's dialogue.
#pragma once

#include <string>

#include "lp2tab/convert.hpp"
#include "lp2tab/start.hpp"

namespace lp2tab {

// The answers, in the order the dialogue asks: N, M, the N costs, each
// row's N coefficients and its right-hand side, the method (1 primal, 0
// dual), the basic column of each row or 0 for a phase I, and the answer to
// the cut question (S with `cuts`, N without). At most 10 values to a line,
// every answer ending its line; lines end in LF.
std::string dialogue_text(const Problem& p, const Start& start, bool cuts);

}  // namespace lp2tab
