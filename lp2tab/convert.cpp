// lp2tab: the conversion to the solver's form.
#include "lp2tab/convert.hpp"

#include <cmath>

#include "lp2tab/failure.hpp"
#include "lp2tab/number_text.hpp"
#include "lp2tab/redundant.hpp"
#include "lp2tab/texts.hpp"

namespace lp2tab {
namespace {

// A row of the model's rows after the substitution of its columns.
struct Substituted {
  // Filled while convert walks the model columns in order, so the terms come in increasing tableau
  // column number.
  std::vector<Term> terms;
  double shift = 0.0;  // the constant the offsets contribute
};

void check_finite(double v, const std::string& where) {
  if (!std::isfinite(v)) refuse(text(Text::kOverflow, {where}));
}

}  // namespace

std::string relation_text(Relation relation) {
  switch (relation) {
    case Relation::kLessEqual: return "<=";
    case Relation::kGreaterEqual: return ">=";
    case Relation::kEqual: break;
  }
  return "=";
}

bool zero_satisfies(Relation relation, double rhs) {
  switch (relation) {
    case Relation::kLessEqual: return 0.0 <= rhs;
    case Relation::kGreaterEqual: return 0.0 >= rhs;
    case Relation::kEqual: break;
  }
  return rhs == 0.0;
}

// `source` indexes the model's columns for an upper-bound row and its rows for the other roles.
// The result refers into `m`, which must outlive it.
const std::string& row_source_name(const Model& m, const Row& r) {
  return r.role == RowRole::kUpperBound ? m.columns[static_cast<std::size_t>(r.source)].name
                                        : m.rows[static_cast<std::size_t>(r.source)].name;
}

namespace {

// The sign by which the model's costs enter tabsolve's minimisation.
double cost_sign(const Problem& p) { return p.maximise ? -1.0 : 1.0; }

// The variable columns, and how each model column is read back from them:
// a free column split in two, one with only an upper bound mirrored, one
// with a lower bound shifted by it, a fixed one substituted.
void add_variable_columns(const Model& m, Problem& p) {
  p.readings.resize(m.columns.size());
  for (std::size_t j = 0; j < m.columns.size(); ++j) {
    const ModelColumn& c = m.columns[j];
    Reading& r = p.readings[j];
    const int source = static_cast<int>(j);
    auto add = [&](ColumnRole role, double sign) {
      p.columns.push_back({role, source, cost_sign(p) * sign * c.cost, c.integer});
      r.parts.push_back({static_cast<int>(p.columns.size()), sign});
    };
    switch (c.bounds.kind) {
      case BoundKind::kFree:
        r.offset = 0.0;
        add(ColumnRole::kPositivePart, 1.0);
        add(ColumnRole::kNegativePart, -1.0);
        break;
      case BoundKind::kLower:
      case BoundKind::kDouble:
        r.offset = c.bounds.lo;
        add(ColumnRole::kVariable, 1.0);
        break;
      case BoundKind::kUpper:
        r.offset = c.bounds.up;
        add(ColumnRole::kMirrored, -1.0);
        break;
      case BoundKind::kFixed:
        r.offset = c.bounds.lo;
        p.notes.push_back(text(Text::kFixedColumn, {c.name, number_text(c.bounds.lo)}));
        break;
    }
    p.constant += c.cost * r.offset;
    check_finite(p.constant, text(Text::kAtConstant, {c.name}));
  }
}

// The model's rows over the tableau columns, column after column.
std::vector<Substituted> substituted_rows(const Model& m, const Problem& p) {
  std::vector<Substituted> sub(m.rows.size());
  for (std::size_t j = 0; j < m.columns.size(); ++j) {
    const Reading& r = p.readings[j];
    for (const Entry& e : m.columns[j].entries) {
      Substituted& s = sub[static_cast<std::size_t>(e.row)];
      for (const Term& part : r.parts) s.terms.push_back({part.column, e.value * part.value});
      s.shift += e.value * r.offset;
      check_finite(s.shift,
                   text(Text::kAtRow, {m.rows[static_cast<std::size_t>(e.row)].name, m.columns[j].name}));
    }
  }
  return sub;
}

// One tableau row, negated when its right-hand side is below 0; a row
// without a term that 0 satisfies is left out with a note.
void add_row(Problem& p, RowRole role, int source, const std::string& name, Relation relation, double limit,
             std::vector<Term> terms, double shift) {
  const double rhs = limit - shift;
  check_finite(rhs, text(Text::kAtRhs, {name}));
  if (terms.empty() && zero_satisfies(relation, rhs)) {
    p.notes.push_back(text(role == RowRole::kUpperBound ? Text::kEmptyBound : Text::kEmptyRow,
                           {name, relation_text(relation), number_text(limit)}));
    return;
  }
  Row row{.role = role,
          .source = source,
          .relation = relation,
          .limit = limit,
          .terms = std::move(terms),
          .rhs = rhs,
          .negated = false,
          .shifted_rhs = rhs,
          .slack = 0,
          .slack_value = relation == Relation::kLessEqual      ? 1.0
                         : relation == Relation::kGreaterEqual ? -1.0
                                                               : 0.0};
  if (rhs < 0.0) {
    row.negated = true;
    row.rhs = -rhs;
    for (Term& t : row.terms) t.value = -t.value;
    row.slack_value = -row.slack_value;
  }
  p.rows.push_back(std::move(row));
}

// The model's rows: one tableau row per limit, a free row left out.
void add_model_rows(const Model& m, const std::vector<Substituted>& sub, Problem& p) {
  for (std::size_t i = 0; i < m.rows.size(); ++i) {
    const ModelRow& r = m.rows[i];
    const int source = static_cast<int>(i);
    const Substituted& s = sub[i];
    switch (r.bounds.kind) {
      case BoundKind::kFree: p.notes.push_back(text(Text::kFreeRow, {r.name})); break;
      case BoundKind::kUpper:
        add_row(p, RowRole::kRow, source, r.name, Relation::kLessEqual, r.bounds.up, s.terms, s.shift);
        break;
      case BoundKind::kLower:
        add_row(p, RowRole::kRow, source, r.name, Relation::kGreaterEqual, r.bounds.lo, s.terms, s.shift);
        break;
      case BoundKind::kFixed:
        add_row(p, RowRole::kRow, source, r.name, Relation::kEqual, r.bounds.lo, s.terms, s.shift);
        break;
      case BoundKind::kDouble:
        add_row(p, RowRole::kRangeUpper, source, r.name, Relation::kLessEqual, r.bounds.up, s.terms, s.shift);
        add_row(p, RowRole::kRangeLower, source, r.name, Relation::kGreaterEqual, r.bounds.lo, s.terms,
                s.shift);
        break;
    }
  }
}

// The upper bound of each column with two bounds, over its shifted column.
void add_upper_bound_rows(const Model& m, Problem& p) {
  for (std::size_t j = 0; j < m.columns.size(); ++j) {
    const ModelColumn& c = m.columns[j];
    if (c.bounds.kind != BoundKind::kDouble) continue;
    // The row is kept: phase I finds the problem infeasible, and the note
    // says which column is to blame before anyone reads the outcome.
    if (c.bounds.lo > c.bounds.up)
      p.notes.push_back(
          text(Text::kCrossedBounds, {c.name, number_text(c.bounds.lo), number_text(c.bounds.up)}));
    const Reading& r = p.readings[j];
    add_row(p, RowRole::kUpperBound, static_cast<int>(j), c.name, Relation::kLessEqual, c.bounds.up,
            {{r.parts[0].column, 1.0}}, c.bounds.lo);
  }
}

// The slack and surplus columns, in row order, after the variables.
void add_slack_columns(Problem& p) {
  for (std::size_t i = 0; i < p.rows.size(); ++i) {
    Row& row = p.rows[i];
    if (row.relation == Relation::kEqual) continue;
    p.columns.push_back({row.relation == Relation::kLessEqual ? ColumnRole::kSlack : ColumnRole::kSurplus,
                         static_cast<int>(i), 0.0, false});
    row.slack = static_cast<int>(p.columns.size());
  }
}

}  // namespace

Problem convert(const Model& m) {
  Problem p;
  p.maximise = m.maximise;
  p.constant = m.constant;
  add_variable_columns(m, p);
  add_model_rows(m, substituted_rows(m, p), p);
  add_upper_bound_rows(m, p);
  leave_out_redundant_equations(m, p);
  add_slack_columns(p);
  for (const Column& c : p.columns) check_finite(c.cost, std::string(text(Text::kAtCost)));
  return p;
}

}  // namespace lp2tab
