// lp2tab: the legend.
#include "lp2tab/legend.hpp"

#include "lp2tab/number_text.hpp"

namespace lp2tab {
namespace {

// `text` with blanks after it up to `width` characters, and at least one.
std::string padded(const std::string& text, std::size_t width) {
  return text + std::string(text.size() < width ? width - text.size() : 1, ' ');
}

std::string column_name(int column) { return "x" + std::to_string(column); }

// "a - b + 3": signed unit terms, then the constant when it is not 0.
std::string expression(const std::vector<std::pair<std::string, double>>& terms, double constant) {
  std::string s;
  for (const auto& [name, sign] : terms) {
    if (s.empty()) {
      s = (sign < 0.0 ? "-" : "") + name;
    } else {
      s += (sign < 0.0 ? " - " : " + ") + name;
    }
  }
  if (s.empty()) return number_text(constant);
  if (constant != 0.0)
    s += (constant < 0.0 ? " - " : " + ") + number_text(constant < 0.0 ? -constant : constant);
  return s;
}

std::string start_text(const Problem& p, const Start& start) {
  switch (start.kind) {
    case StartKind::kPrimalSlackBasis:
      return "the primal method from the slack basis (one slack or surplus column for each row)";
    case StartKind::kDualSlackBasis: return "the dual method from the slack basis (--dual)";
    case StartKind::kPhaseOne: break;
  }
  std::string why;
  if (start.equation) {
    why = "row " + std::to_string(*start.equation + 1) + " is an equation, with no slack column";
  } else if (start.infeasible) {
    const Row& r = p.rows[*start.infeasible];
    why = "the slack basis is not feasible: row " + std::to_string(*start.infeasible + 1) + " would give " +
          column_name(r.slack) + " = -" + number_text(r.rhs);
  }
  return "the primal method with a phase I (basis answer 0): " + why;
}

// The model, the file and how tabsolve starts.
std::string heading(const Model& m, const Problem& p, const Start& start, bool cuts,
                    const ModelSource& source) {
  const std::string data = source.data ? " with the data of " + *source.data : "";
  return "lp2tab legend: model " + (m.name.empty() ? std::string("(no name)") : m.name) + ", read from " +
         source.path + data + " (" + std::string(format_name(source.format)) + ")\n" +
         "tabsolve problem: N = " + std::to_string(p.columns.size()) +
         " columns, M = " + std::to_string(p.rows.size()) + " rows; " + start_text(p, start) +
         "; cut question answered " + (cuts ? "S" : "N") + "\n";
}

std::string columns_section(const Model& m, const Problem& p) {
  std::string s = "\nColumns:\n";
  for (std::size_t j = 0; j < p.columns.size(); ++j) {
    const Column& c = p.columns[j];
    std::string what;
    if (c.role == ColumnRole::kSlack || c.role == ColumnRole::kSurplus) {
      what = std::string(c.role == ColumnRole::kSlack ? "slack" : "surplus") + " of row " +
             std::to_string(c.source + 1) + " (" +
             row_source_name(m, p.rows[static_cast<std::size_t>(c.source)]) + ")";
    } else {
      what = m.columns[static_cast<std::size_t>(c.source)].name;
      if (c.role == ColumnRole::kPositivePart) what += ", positive part";
      if (c.role == ColumnRole::kNegativePart) what += ", negative part";
      if (c.role == ColumnRole::kMirrored) what += ", mirrored";
      if (c.integer) what += " (integer)";
    }
    s += "  " + padded(column_name(static_cast<int>(j + 1)), 5) + what + "\n";
  }
  return s;
}

std::string rows_section(const Model& m, const Problem& p) {
  std::string s = "\nRows:\n";
  for (std::size_t i = 0; i < p.rows.size(); ++i) {
    const Row& r = p.rows[i];
    s += "  " + padded(std::to_string(i + 1), 4) + row_source_name(m, r) + " " + relation_text(r.relation) +
         " " + number_text(r.limit);
    if (r.role == RowRole::kRangeUpper) s += " (upper limit of a range)";
    if (r.role == RowRole::kRangeLower) s += " (lower limit of a range)";
    if (r.role == RowRole::kUpperBound) s += " (upper bound)";
    s += ": ";
    s += r.slack == 0
             ? std::string("equation")
             : std::string(r.relation == Relation::kLessEqual ? "slack " : "surplus ") + column_name(r.slack);
    if (r.shifted_rhs != r.limit)
      s += ", right-hand side " + number_text(r.shifted_rhs) + " after the shifts";
    if (r.negated) s += ", multiplied by -1";
    s += "\n";
  }
  return s;
}

std::string objective_section(const Model& m, const Problem& p) {
  const std::string objective = m.objective.empty() ? std::string("objective") : m.objective;
  std::string s =
      "\nObjective (z is tabsolve's objective; the last tableau shows -z in its top left cell):\n";
  s += "  " + objective + " = " + expression({{"z", p.maximise ? -1.0 : 1.0}}, p.constant) + "\n";
  if (m.maximise)
    s += "  (the model maximises " + objective + "; tabsolve minimises, so the costs are negated)\n";
  return s;
}

std::string variables_section(const Model& m, const Problem& p) {
  std::string s =
      "\nVariables (xj: in the last tableau, the right-hand side of the row whose basic variable is xj,\n"
      "labelled xj up to x9 and x* from x10 on, where column j holds the 1 of its unit column;\n"
      "0 when xj is not basic):\n";
  for (std::size_t j = 0; j < m.columns.size(); ++j) {
    std::vector<std::pair<std::string, double>> terms;
    for (const Term& t : p.readings[j].parts) terms.emplace_back(column_name(t.column), t.value);
    s += "  " + m.columns[j].name + " = " + expression(terms, p.readings[j].offset) + "\n";
  }
  return s;
}

// The reader's warnings, then what the conversion left out or substituted.
std::string notes_section(const Model& m, const Problem& p) {
  if (p.notes.empty() && m.reader_notes.empty()) return "";
  std::string s = "\nNotes:\n";
  for (const std::string& n : m.reader_notes) s += "  " + n + "\n";
  for (const std::string& n : p.notes) s += "  " + n + "\n";
  return s;
}

}  // namespace

std::string legend_text(const Model& m, const Problem& p, const Start& start, bool cuts,
                        const ModelSource& source) {
  return heading(m, p, start, cuts, source) + columns_section(m, p) + rows_section(m, p) +
         objective_section(m, p) + variables_section(m, p) + notes_section(m, p);
}

}  // namespace lp2tab
