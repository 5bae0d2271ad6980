// lp2tab: the equations of the converted problem that the others imply,
// found in exact arithmetic on its coefficients.
#pragma once

#include "lp2tab/convert.hpp"
#include "lp2tab/model.hpp"

namespace lp2tab {

// Takes each equation of `p` in row order (after the shifts and any
// negation, before the slack columns are numbered) and, in exact rational
// arithmetic on its doubles, writes it as a combination of the equations
// before it where it is one. An equation that is such a combination, right-
// hand side included, is left out with a note naming the combination (the
// solver's phase I would stop on it as redundant). One whose left-hand side
// is a combination and whose right-hand side is not stays, with a note that
// the equations contradict each other: phase I finds the model infeasible.
// Only equations can depend on each other: every other row holds its own
// slack or surplus column.
void leave_out_redundant_equations(const Model& m, Problem& p);

}  // namespace lp2tab
