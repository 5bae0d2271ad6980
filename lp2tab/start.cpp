// lp2tab: the start, the capacity and the cut conditions.
#include "lp2tab/start.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "lp2tab/failure.hpp"
#include "lp2tab/number_text.hpp"
#include "lp2tab/texts.hpp"

namespace lp2tab {
namespace {

std::string row_label(const Model& m, const Problem& p, std::size_t i) {
  return text(Text::kRowLabel, {std::to_string(i + 1), row_source_name(m, p.rows[i])});
}

bool integral(double v) { return std::floor(v) == v; }

[[noreturn]] void refuse_size(long long N, long long M, bool phase_one) {
  const std::string sizes = text(Text::kSizes, {std::to_string(N), std::to_string(M)}) +
                            (phase_one ? text(Text::kSizesPhaseOne, {std::to_string(N + M)}) : "");
  const std::string limits = text(
      Text::kLimits, {std::to_string(kMaxRows), std::to_string(kMaxColumns), std::to_string(kMaxColumns)});
  refuse(text(Text::kTooLarge, {sizes, limits}));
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
    if (s.equation) refuse(text(Text::kDualEquation, {row_label(m, p, *s.equation)}));
    for (std::size_t j = 0; j < p.columns.size(); ++j) {
      if (p.columns[j].cost < 0.0)
        refuse(text(Text::kDualInfeasible, {std::to_string(j + 1), number_text(p.columns[j].cost)}));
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
  if (N < 1 || M < 1) refuse(text(Text::kEmptyProblem, {std::to_string(N), std::to_string(M)}));
  if (N > kMaxColumns || M > kMaxRows || (phase_one && N + M > kMaxColumns)) refuse_size(N, M, phase_one);
}

void check_cuts(const Model& m, const Problem& p) {
  const std::string_view why = text(Text::kCutsNeed);
  for (const Column& c : p.columns) {
    if ((c.role != ColumnRole::kSlack && c.role != ColumnRole::kSurplus) && !c.integer)
      refuse(text(Text::kNotInteger, {why, m.columns[static_cast<std::size_t>(c.source)].name}));
  }
  // An integer column shifted by a fractional bound would be whole in the
  // tableau but not in the model.
  for (std::size_t j = 0; j < m.columns.size(); ++j) {
    const double offset = p.readings[j].offset;
    if (m.columns[j].integer && !integral(offset))
      refuse(text(Text::kShiftedBound, {why, m.columns[j].name, number_text(offset)}));
  }
  for (std::size_t i = 0; i < p.rows.size(); ++i) {
    const Row& r = p.rows[i];
    for (const Term& t : r.terms) {
      if (!integral(t.value))
        refuse(text(Text::kFractionalCoefficient,
                    {why, row_label(m, p, i), number_text(t.value), std::to_string(t.column)}));
    }
    if (!integral(r.rhs))
      refuse(text(Text::kFractionalRhs, {why, row_label(m, p, i), number_text(r.shifted_rhs)}));
  }
}

}  // namespace lp2tab
