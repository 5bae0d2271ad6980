// lp2tab: the legend.
#include "lp2tab/legend.hpp"

#include <algorithm>

#include "lp2tab/number_text.hpp"
#include "lp2tab/read_refusal.hpp"
#include "lp2tab/texts.hpp"

namespace lp2tab {
namespace {

// `text` with blanks after it up to `width` characters, and at least one.
std::string padded(const std::string& text, std::size_t width) {
  // At width 5, "x1" gets three blanks; a text that already fills the width still gets one, so it
  // never runs into what follows.
  return text + std::string(text.size() < width ? width - text.size() : 1, ' ');
}

// How the legend writes tabsolve's names, x1 to xN and z: plainly, unless a
// name of the model reads the same (a model of columns x1, x2 would show
// "x1 = x1 - x2"); then in brackets, unless a name reads so too; then with
// a blank inside, which no name GLPK reads from an MPS or LP file has (and a
// MathProg name only within its subscript).
struct TabsolveNames {
  std::string open;
  std::string close;
  std::string column(int j) const { return open + "x" + std::to_string(j) + close; }
  std::string z() const { return open + "z" + close; }
  bool plain() const { return open.empty(); }
};

TabsolveNames tabsolve_names(const Model& m, const Problem& p) {
  std::vector<const std::string*> model_names{&m.objective};
  for (const ModelRow& r : m.rows) model_names.push_back(&r.name);
  for (const ModelColumn& c : m.columns) model_names.push_back(&c.name);
  const TabsolveNames kStyles[] = {{"", ""}, {"[", "]"}};
  for (const TabsolveNames& style : kStyles) {
    bool clash = false;
    for (const std::string* name : model_names) {
      for (std::size_t j = 1; j <= p.columns.size() && !clash; ++j)
        clash = *name == style.column(static_cast<int>(j));
      clash = clash || *name == style.z();
      if (clash) break;
    }
    if (!clash) return style;
  }
  return {"(tabsolve ", ")"};
}

// "a - b + 3": signed unit terms, then the constant when it is not 0.
std::string expression(const std::vector<std::pair<std::string, double>>& terms, double constant) {
  // Only the sign of a term is used, not its size. Terms x1 with 1 and x2 with -1 and constant 0
  // give "x1 - x2"; x3 with -1 and constant 8 gives "-x3 + 8".
  std::string s;
  for (const auto& [name, sign] : terms) {
    if (s.empty()) {
      s = (sign < 0.0 ? "-" : "") + name;
    } else {
      s += (sign < 0.0 ? " - " : " + ") + name;
    }
  }
  // No terms means a fixed column, whose value is the constant; it is printed even when it is 0.
  if (s.empty()) return number_text(constant);
  // The sign becomes the operator, so the number is written without it: -3 appears as " - 3".
  if (constant != 0.0)
    s += (constant < 0.0 ? " - " : " + ") + number_text(constant < 0.0 ? -constant : constant);
  return s;
}

std::string start_text(const Problem& p, const Start& start, const TabsolveNames& t) {
  switch (start.kind) {
    case StartKind::kPrimalSlackBasis: return std::string(text(Text::kStartPrimalSlack));
    case StartKind::kDualSlackBasis: return std::string(text(Text::kStartDualSlack));
    case StartKind::kPhaseOne: break;
  }
  std::string why;
  if (start.equation) {
    why = text(Text::kWhyEquation, {std::to_string(*start.equation + 1)});
  } else if (start.infeasible) {
    const Row& r = p.rows[*start.infeasible];
    why = text(Text::kWhyInfeasible,
               {std::to_string(*start.infeasible + 1), t.column(r.slack), number_text(r.rhs)});
  }
  return text(Text::kStartPhaseOne, {why});
}

// The model, the file and how tabsolve starts.
std::string heading(const Model& m, const Problem& p, const Start& start, bool cuts,
                    const ModelSource& source, const TabsolveNames& t) {
  const std::string data = source.data ? text(Text::kWithData, {*source.data}) : "";
  // The answer is tabsolve's, which an Italian and an English run both read.
  return text(Text::kLegendHead, {m.name.empty() ? text(Text::kNoName) : std::string_view(m.name),
                                  source.path, data, format_name(source.format)}) +
         text(Text::kProblemHead, {std::to_string(p.columns.size()), std::to_string(p.rows.size()),
                                   start_text(p, start, t), cuts ? "S" : "N"}) +
         (t.plain() ? std::string()
                    : text(Text::kNamesWritten,
                           {t.column(1), t.column(static_cast<int>(p.columns.size())), t.z()}));
}

// What tableau column j (from 0) stands for: "X3, positive part",
// "slack of row 1 (CAP1)".
std::string column_text(const Model& m, const Problem& p, std::size_t j) {
  const Column& c = p.columns[j];
  if (c.role == ColumnRole::kSlack || c.role == ColumnRole::kSurplus) {
    return text(
        c.role == ColumnRole::kSlack ? Text::kSlackOfRow : Text::kSurplusOfRow,
        {std::to_string(c.source + 1), row_source_name(m, p.rows[static_cast<std::size_t>(c.source)])});
  }
  std::string what = m.columns[static_cast<std::size_t>(c.source)].name;
  if (c.role == ColumnRole::kPositivePart) what += text(Text::kPositivePart);
  if (c.role == ColumnRole::kNegativePart) what += text(Text::kNegativePart);
  if (c.role == ColumnRole::kMirrored) what += text(Text::kMirrored);
  if (c.integer) what += text(Text::kIntegerColumn);
  return what;
}

// What tableau row i (from 0) is: "RNG <= 20 (upper limit of a range)".
std::string row_text(const Model& m, const Problem& p, std::size_t i) {
  const Row& r = p.rows[i];
  std::string s = row_source_name(m, r) + " " + relation_text(r.relation) + " " + number_text(r.limit);
  if (r.role == RowRole::kRangeUpper) s += text(Text::kRangeUpper);
  if (r.role == RowRole::kRangeLower) s += text(Text::kRangeLower);
  if (r.role == RowRole::kUpperBound) s += text(Text::kUpperBoundRow);
  return s;
}

std::string columns_section(const Model& m, const Problem& p, const TabsolveNames& t) {
  // Five characters hold x1 to x100; the written forms may need more.
  const std::size_t width = std::max<std::size_t>(5, t.column(static_cast<int>(p.columns.size())).size() + 1);
  std::string s(text(Text::kColumns));
  for (std::size_t j = 0; j < p.columns.size(); ++j) {
    const std::string what = column_text(m, p, j);
    s += "  " + padded(t.column(static_cast<int>(j + 1)), width) + what + "\n";
  }
  return s;
}

std::string rows_section(const Model& m, const Problem& p, const TabsolveNames& t) {
  std::string s(text(Text::kRows));
  for (std::size_t i = 0; i < p.rows.size(); ++i) {
    const Row& r = p.rows[i];
    s += "  " + padded(std::to_string(i + 1), 4) + row_text(m, p, i) + ": ";
    s += r.slack == 0 ? std::string(text(Text::kEquationRow))
                      : text(r.relation == Relation::kLessEqual ? Text::kSlackColumn : Text::kSurplusColumn,
                             {t.column(r.slack)});
    if (r.shifted_rhs != r.limit) s += text(Text::kShifted, {number_text(r.shifted_rhs)});
    if (r.negated) s += text(Text::kNegated);
    s += "\n";
  }
  return s;
}

std::string objective_section(const Model& m, const Problem& p, const TabsolveNames& t) {
  const std::string objective = m.objective.empty() ? std::string(text(Text::kObjectiveWord)) : m.objective;
  std::string s(text(Text::kObjectiveHead));
  s += "  " + objective + " = " + expression({{t.z(), p.maximise ? -1.0 : 1.0}}, p.constant) + "\n";
  if (m.maximise) s += text(Text::kMaximises, {objective});
  return s;
}

std::string variables_section(const Model& m, const Problem& p, const TabsolveNames& t) {
  std::string s(text(Text::kVariablesHead));
  for (std::size_t j = 0; j < m.columns.size(); ++j) {
    std::vector<std::pair<std::string, double>> terms;
    for (const Term& term : p.readings[j].parts) terms.emplace_back(t.column(term.column), term.value);
    s += "  " + m.columns[j].name + " = " + expression(terms, p.readings[j].offset) + "\n";
  }
  return s;
}

// The reader's warnings, then what the conversion left out or substituted.
std::string notes_section(const Model& m, const Problem& p) {
  if (p.notes.empty() && m.reader_notes.empty()) return "";
  std::string s(text(Text::kNotes));
  for (const std::string& n : m.reader_notes) s += "  " + n + "\n";
  for (const std::string& n : p.notes) s += "  " + n + "\n";
  return s;
}

}  // namespace

std::string legend_text(const Model& m, const Problem& p, const Start& start, bool cuts,
                        const ModelSource& source) {
  const TabsolveNames t = tabsolve_names(m, p);
  return heading(m, p, start, cuts, source, t) + columns_section(m, p, t) + rows_section(m, p, t) +
         objective_section(m, p, t) + variables_section(m, p, t) + notes_section(m, p);
}

namespace {

// A name or title as tabsolve's names file takes it: control bytes shown
// as \xHH, at most kNameBytes bytes, cut before a UTF-8 sequence that
// would not fit.
constexpr std::size_t kNameBytes = 64;

std::string name_field(const std::string& name) {
  std::string s = visible(name);
  if (s.size() <= kNameBytes) return s;
  std::size_t end = kNameBytes;
  while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0U) == 0x80U) --end;
  return s.substr(0, end);
}

// A column's name in tabsolve's documents, short enough for a term of an
// equation: the model column's name, with + and - for the two parts of a
// free one and ' for a mirrored one; s and the row's number for a slack or
// surplus column.
std::string column_symbol(const Model& m, const Problem& p, std::size_t j) {
  const Column& c = p.columns[j];
  if (c.role == ColumnRole::kSlack || c.role == ColumnRole::kSurplus)
    return "s" + std::to_string(c.source + 1);
  const std::string& name = m.columns[static_cast<std::size_t>(c.source)].name;
  switch (c.role) {
    case ColumnRole::kPositivePart: return name + "+";
    case ColumnRole::kNegativePart: return name + "-";
    case ColumnRole::kMirrored: return name + "'";
    default: return name;
  }
}

// A row's name in the documents: the model row's, with its relation where
// the row is one limit of a range or a column's upper bound.
std::string row_symbol(const Model& m, const Row& r) {
  const std::string& name = row_source_name(m, r);
  return r.role == RowRole::kRow ? name : name + " " + relation_text(r.relation);
}

}  // namespace

std::string names_text(const Model& m, const Problem& p) {
  const std::string shown = m.name.empty() ? std::string(text(Text::kNoName)) : name_field(m.name);
  std::string s = text(Text::kNamesComment, {shown});
  if (!m.name.empty()) s += "title " + name_field(m.name) + "\n";
  s += "variables " + std::to_string(p.columns.size()) + "\nrows " + std::to_string(p.rows.size()) + "\n";
  for (std::size_t j = 0; j < p.columns.size(); ++j)
    s += "x" + std::to_string(j + 1) + " " + name_field(column_symbol(m, p, j)) + "\n";
  for (std::size_t i = 0; i < p.rows.size(); ++i)
    s += "row" + std::to_string(i + 1) + " " + name_field(row_symbol(m, p.rows[i])) + "\n";
  return s;
}

}  // namespace lp2tab
