// lp2tab: how the solver starts (method and basis), its capacity, and the
// conditions of the Gomory cuts.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "lp2tab/convert.hpp"
#include "lp2tab/model.hpp"

namespace lp2tab {

// The solver's tables: rows 1..50 and columns 1..100; a phase I adds one
// artificial column per row.
inline constexpr int kMaxRows = 50;
inline constexpr int kMaxColumns = 100;

enum class StartKind {
  kPrimalSlackBasis,  // the slack and surplus columns are a feasible basis
  kDualSlackBasis,    // they are a dual feasible basis, and the dual method was asked for
  kPhaseOne,          // no feasible slack basis: the solver's phase I
};

struct Start {
  StartKind kind;
  std::vector<int> basis;  // the basic column of each row; empty for a phase I
  // Why the slack basis is no primal start, when it is not: the first
  // equation (no slack column), and the first row whose slack or surplus
  // would be basic below 0; tableau rows counted from 0.
  std::optional<std::size_t> equation;
  std::optional<std::size_t> infeasible;
};

// The start for `p`: the slack basis, primal, when every row has a slack or
// surplus column whose basic solution is >= 0; otherwise a phase I. With
// `dual`, the slack basis and the dual method, refused unless every row has
// a slack or surplus column and every cost is >= 0.
Start choose_start(const Model& m, const Problem& p, bool dual);

// The size of a model's conversion, counted before it is built.
struct ConvertedSize {
  long long columns;
  long long rows;
};

// Refuses a conversion of this size that the solver cannot hold whatever
// its start, in the words of check_capacity (which alone knows whether a
// phase I is needed).
void check_size(const ConvertedSize& size);

// Refuses a problem the solver cannot hold with this start, giving its
// sizes and the limits.
void check_capacity(const Problem& p, const Start& start);

// Refuses the Gomory cuts unless every tableau column, slacks included, is
// integer and every coefficient and right-hand side is integral (the cuts
// come from the constraint rows and take every variable as integer).
void check_cuts(const Model& m, const Problem& p);

}  // namespace lp2tab
