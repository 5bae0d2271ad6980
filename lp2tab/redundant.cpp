// lp2tab: redundant and contradictory equations, by exact elimination.
#include "lp2tab/redundant.hpp"

#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "lp2tab/number_text.hpp"
#include "lp2tab/texts.hpp"

namespace lp2tab {
namespace {

// An equation reduced by the ones kept before it: its coefficients (column
// j at j - 1) and right-hand side, and which multiple of each equation it
// is made of (by their places among the equations).
struct Reduced {
  std::vector<mpq_class> coefficients;
  mpq_class rhs;
  std::vector<mpq_class> made_of;
  std::size_t pivot = 0;  // its first column that is not 0, once kept
};

// " + 2 NAME", " - 1/2 NAME", or the first term alone: "NAME", "-NAME".
std::string term_text(const mpq_class& multiple, const std::string& name, bool first) {
  const bool negative = sgn(multiple) < 0;
  const mpq_class magnitude = abs(multiple);
  const std::string factor = magnitude == 1 ? "" : magnitude.get_str() + " ";
  if (first) return (negative ? "-" : "") + factor + name;
  return (negative ? " - " : " + ") + factor + name;
}

}  // namespace

void leave_out_redundant_equations(const Model& m, Problem& p) {
  std::vector<std::size_t> equations;  // tableau rows, from 0
  std::size_t columns = 0;
  for (std::size_t i = 0; i < p.rows.size(); ++i) {
    if (p.rows[i].relation == Relation::kEqual) equations.push_back(i);
    for (const Term& t : p.rows[i].terms) columns = std::max(columns, static_cast<std::size_t>(t.column));
  }
  if (equations.size() < 2) return;

  std::vector<Reduced> kept;
  std::vector<bool> left_out(p.rows.size(), false);
  for (std::size_t e = 0; e < equations.size(); ++e) {
    const Row& row = p.rows[equations[e]];
    Reduced r{.coefficients = std::vector<mpq_class>(columns),
              .rhs = mpq_class(row.rhs),
              .made_of = std::vector<mpq_class>(equations.size()),
              .pivot = 0};
    for (const Term& t : row.terms)
      r.coefficients[static_cast<std::size_t>(t.column - 1)] += mpq_class(t.value);
    r.made_of[e] = 1;
    for (const Reduced& k : kept) {
      if (sgn(r.coefficients[k.pivot]) == 0) continue;
      const mpq_class f = r.coefficients[k.pivot] / k.coefficients[k.pivot];
      for (std::size_t j = 0; j < columns; ++j) r.coefficients[j] -= f * k.coefficients[j];
      r.rhs -= f * k.rhs;
      for (std::size_t q = 0; q < equations.size(); ++q) r.made_of[q] -= f * k.made_of[q];
    }
    std::size_t pivot = 0;
    while (pivot < columns && sgn(r.coefficients[pivot]) == 0) ++pivot;
    if (pivot < columns) {
      r.pivot = pivot;
      kept.push_back(std::move(r));
      continue;
    }
    // 0 = the row less its combination: the row is the combination, said in
    // the model's rows (a negated row counts with the opposite sign).
    std::string combination;
    const double sign_of_row = row.negated ? -1.0 : 1.0;
    for (std::size_t q = 0; q < e; ++q) {
      if (sgn(r.made_of[q]) == 0) continue;
      const Row& other = p.rows[equations[q]];
      const mpq_class multiple = -r.made_of[q] * (other.negated ? -1 : 1) * sign_of_row;
      combination += term_text(multiple, row_source_name(m, other), combination.empty());
    }
    const std::string equation = text(
        Text::kEquationNamed, {row_source_name(m, row), relation_text(row.relation), number_text(row.limit)});
    if (sgn(r.rhs) == 0) {
      p.notes.push_back(text(Text::kRedundantEquation, {equation, combination}));
      left_out[equations[e]] = true;
    } else {
      p.notes.push_back(text(Text::kContradictingEquation, {equation, combination}));
    }
  }
  std::vector<Row> rows;
  for (std::size_t i = 0; i < p.rows.size(); ++i) {
    if (!left_out[i]) rows.push_back(std::move(p.rows[i]));
  }
  p.rows = std::move(rows);
}

}  // namespace lp2tab
