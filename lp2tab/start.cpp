// lp2tab: the start, the capacity and the cut conditions.
#include "lp2tab/start.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "lp2tab/failure.hpp"
#include "lp2tab/number_text.hpp"

namespace lp2tab {
namespace {

std::string row_label(const Model& m, const Problem& p, std::size_t i) {
  return "row " + std::to_string(i + 1) + " (" + row_source_name(m, p.rows[i]) + ")";
}

bool integral(double v) { return std::floor(v) == v; }

[[noreturn]] void refuse_size(long long N, long long M, bool phase_one) {
  const std::string sizes = "after the conversion it has N = " + std::to_string(N) +
                            " columns and M = " + std::to_string(M) + " rows" +
                            (phase_one ? " and needs a phase I (N + M = " + std::to_string(N + M) + ")" : "");
  const std::string limits = "tabsolve holds at most " + std::to_string(kMaxRows) + " rows and " +
                             std::to_string(kMaxColumns) +
                             " columns, and a phase I needs N + M <= " + std::to_string(kMaxColumns);
  refuse("the model does not fit tabsolve: " + sizes + "; " + limits);
}

}  // namespace

Start choose_start(const Model& m, const Problem& p, bool dual) {
  Start s{StartKind::kPhaseOne, {}, std::nullopt, std::nullopt};
  for (std::size_t i = 0; i < p.rows.size(); ++i) {
    const Row& r = p.rows[i];
    if (r.slack == 0) {
      if (!s.equation) s.equation = i;
    } else if (r.slack_value < 0.0 && r.rhs != 0.0) {
      // The basic slack takes rhs / -1 < 0.
      if (!s.infeasible) s.infeasible = i;
    }
  }
  if (dual) {
    if (s.equation)
      refuse("--dual: the dual method starts from the slack basis, and " + row_label(m, p, *s.equation) +
             " is an equation, with no slack column");
    for (std::size_t j = 0; j < p.columns.size(); ++j) {
      if (p.columns[j].cost < 0.0)
        refuse("--dual: the slack basis is not dual feasible: x" + std::to_string(j + 1) + " costs " +
               number_text(p.columns[j].cost) + " (below 0)");
    }
    s.kind = StartKind::kDualSlackBasis;
  } else if (!s.equation && !s.infeasible) {
    s.kind = StartKind::kPrimalSlackBasis;
  } else {
    return s;
  }
  for (const Row& r : p.rows) s.basis.push_back(r.slack);
  return s;
}

void check_size(const ConvertedSize& size) {
  if (size.columns > kMaxColumns || size.rows > kMaxRows) refuse_size(size.columns, size.rows, false);
}

void check_capacity(const Problem& p, const Start& start) {
  const int N = static_cast<int>(p.columns.size());
  const int M = static_cast<int>(p.rows.size());
  const bool phase_one = start.kind == StartKind::kPhaseOne;
  if (N < 1 || M < 1)
    refuse("after the conversion the model has N = " + std::to_string(N) +
           " columns and M = " + std::to_string(M) +
           " rows: tabsolve needs at least one of each (here every column is fixed, or "
           "every row is free or holds for 0 without a coefficient left)");
  if (N > kMaxColumns || M > kMaxRows || (phase_one && N + M > kMaxColumns)) refuse_size(N, M, phase_one);
}

void check_cuts(const Model& m, const Problem& p) {
  const std::string why = "--gomory: the cuts need every column integer, slacks included, and integral data";
  for (const Column& c : p.columns) {
    if ((c.role != ColumnRole::kSlack && c.role != ColumnRole::kSurplus) && !c.integer)
      refuse(why + "; " + m.columns[static_cast<std::size_t>(c.source)].name + " is not integer");
  }
  // An integer column shifted by a fractional bound would be whole in the
  // tableau but not in the model.
  for (std::size_t j = 0; j < m.columns.size(); ++j) {
    const double offset = p.readings[j].offset;
    if (m.columns[j].integer && !integral(offset))
      refuse(why + "; " + m.columns[j].name + " is integer and is shifted by its bound " +
             number_text(offset) + ", which is not a whole number");
  }
  for (std::size_t i = 0; i < p.rows.size(); ++i) {
    const Row& r = p.rows[i];
    for (const Term& t : r.terms) {
      if (!integral(t.value))
        refuse(why + "; " + row_label(m, p, i) + " has the coefficient " + number_text(t.value) + " for x" +
               std::to_string(t.column));
    }
    if (!integral(r.rhs))
      refuse(why + "; " + row_label(m, p, i) + " has the right-hand side " + number_text(r.shifted_rhs) +
             " after the conversion");
  }
}

}  // namespace lp2tab
