// tabsolve: the document writer. Its words follow the run: the problem, each
// phase with its tableaux and the pivot chosen on each, each cut, then the
// outcome and how the run ended.
#include "tabsolve/documents/document.hpp"

#include <cmath>
#include <cstring>
#include <utility>

#include "console/errors.hpp"
#include "console/shortest.hpp"
#include "tabsolve/putval.hpp"
#include "tabsolve/tolerance.hpp"

namespace tabsolve {

Entry entry_of(const Precision& PRECISION, double VAL) {
  // The fraction of the console's cell of the value (PUTVAL's cell is
  // put_cell of find_fraction): the document shows it, or the value itself
  // where the cell shows asterisks or the console writes a warning.
  const Fraction f = find_fraction(VAL, PRECISION.RINF);
  char cell[kCellWidth + 1];
  put_cell(cell, f, ' ');
  Entry e;
  e.value = VAL;
  e.decimal = f.warning || std::string_view(cell, kCellWidth).find('*') != std::string_view::npos;
  if (e.decimal) {
    e.negative = std::signbit(VAL) && VAL != 0.0 && !std::isnan(VAL);
    return e;
  }
  // The cell shows a sign only before a numerator other than 0.
  e.negative = f.negative && f.NUM != 0;
  e.NUM = f.NUM;
  e.DEN = f.DEN;
  return e;
}

std::string decimal_text(const Entry& e) { return console::shortest_text(std::fabs(e.value)); }

namespace {

Piece text(std::string words) { return Piece{Piece::Kind::kText, std::move(words), 0, {}}; }
Piece variable(std::int32_t column) { return Piece{Piece::Kind::kVariable, {}, column, {}}; }
Piece number(const Entry& e) { return Piece{Piece::Kind::kNumber, {}, 0, e}; }
Piece objective() { return Piece{Piece::Kind::kObjective, {}, 0, {}}; }

std::string row_number(std::int32_t I) { return std::to_string(I); }

// "rows 1 and 2", "rows 1 to 5": the first `count` rows, count >= 2.
std::string rows_from_first(std::int32_t count) {
  return std::string("rows 1 ") + (count == 2 ? "and " : "to ") + row_number(count);
}

// "x5, x6" for the columns from..to, "x5 to x9" for more than three.
void add_columns(Pieces& p, std::int32_t from, std::int32_t to) {
  if (to - from >= 3) {
    p.push_back(variable(from));
    p.push_back(text(" to "));
    p.push_back(variable(to));
    return;
  }
  for (std::int32_t J = from; J <= to; ++J) {
    if (J > from) p.push_back(text(J == to ? " and " : ", "));
    p.push_back(variable(J));
  }
}

Terms terms_of(const Precision& PRECISION, std::int32_t from, std::int32_t to,
               const std::function<double(std::int32_t)>& coefficient) {
  Terms t;
  for (std::int32_t J = from; J <= to; ++J) {
    const Entry e = entry_of(PRECISION, coefficient(J));
    if (!e.zero()) t.push_back(Term{e, J});
  }
  return t;
}

std::string method_name(bool primal) { return primal ? "primal" : "dual"; }

}  // namespace

DocumentWriter::DocumentWriter(std::unique_ptr<Markup> markup, DocumentSink sink)
    : markup_(std::move(markup)), sink_(std::move(sink)) {
  markup_->begin(out_);
  flush();
}

void DocumentWriter::flush() {
  sink_(out_);
  out_.clear();
}

void DocumentWriter::problem_typed(const Tabsolve& S) {
  precision_ = S.PRECISION;
  n_typed_ = S.N;
  primal_ = S.PRIMAL == 1;
  markup_->heading(out_, {text("The problem")});
  markup_->paragraph(out_, {text("Minimise")});
  std::vector<Equation> lines;
  lines.push_back(Equation{
      Equation::Kind::kObjective, terms_of(precision_, 1, S.N, [&](std::int32_t J) { return S.C(J); }), {}});
  markup_->equations(out_, lines);
  markup_->paragraph(out_, {text("subject to")});
  lines.clear();
  for (std::int32_t I = 1; I <= S.M; ++I) {
    lines.push_back(Equation{Equation::Kind::kEqual,
                             terms_of(precision_, 1, S.N, [&](std::int32_t J) { return S.A(I, J); }),
                             entry_of(precision_, S.A(I, 0))});
  }
  markup_->equations(out_, lines);
  Pieces bounds{text("and ")};
  add_columns(bounds, 1, S.N);
  bounds.push_back(text(S.N == 1 ? " non-negative." : " all non-negative."));
  markup_->paragraph(out_, bounds);

  Pieces method{text("Method: the " + method_name(primal_) + " simplex method")};
  if (S.BASIS(1) < 1) {
    method.push_back(text(", after a phase I on artificial variables (no starting basis given)."));
  } else {
    method.push_back(text(", from the starting basis "));
    for (std::int32_t I = 1; I <= S.M; ++I) {
      if (I > 1) method.push_back(text(", "));
      method.push_back(variable(S.BASIS(I)));
    }
    method.push_back(text(S.M == 1 ? "." : " (for " + rows_from_first(S.M) + " in this order)."));
  }
  markup_->paragraph(out_, method);
  flush();
}

void DocumentWriter::phase_started(std::int32_t phase, std::int32_t N, std::int32_t NART) {
  if (phase == 1) {
    stage_ = Stage::kPhase1;
    primal_ = true;
    markup_->heading(out_, {text("Phase I")});
    Pieces p{text("Each row gets an artificial variable, ")};
    add_columns(p, N + 1, N + NART);
    if (NART == 1) {
      p.push_back(text(", which starts as the basis"));
    } else {
      p.push_back(text(" for " + rows_from_first(NART) + ", which start as the basis"));
    }
    p.push_back(
        text(" (a row with a negative right-hand side has its signs changed first). Phase I "
             "minimises the sum of the artificial variables with the primal simplex method."));
    markup_->paragraph(out_, p);
  } else {
    const bool after_phase1 = stage_ == Stage::kPhase1;
    stage_ = Stage::kPhase2;
    markup_->heading(out_, {text("Phase II")});
    Pieces p{text("The problem's own objective")};
    p.push_back(text(after_phase1 ? ", from the basis phase I found" : ", from the starting basis"));
    p.push_back(text(", with the " + method_name(primal_) + " simplex method"));
    if (NART > 0) {
      p.push_back(text(NART == 1 ? "; the artificial column " : "; the artificial columns "));
      add_columns(p, N + 1, N + NART);
      p.push_back(text(NART == 1 ? " stays in the tableau but may not enter the basis"
                                 : " stay in the tableau but may not enter the basis"));
    }
    p.push_back(text("."));
    markup_->paragraph(out_, p);
  }
  flush();
}

void DocumentWriter::pivot_chosen(PivotCode CODE, std::int32_t IPIV, std::int32_t JPIV) {
  code_ = CODE;
  ipiv_ = IPIV;
  jpiv_ = JPIV;
}

std::string DocumentWriter::stage_name() const {
  switch (stage_) {
    case Stage::kPhase1: return "phase I";
    case Stage::kPhase2: return "phase II";
    case Stage::kCut: return "after cut " + std::to_string(cuts_);
    case Stage::kBefore: break;
  }
  return {};
}

void DocumentWriter::tableau_ready(const TableauView& view) {
  precision_ = view.PRECISION;
  ++tableaux_;
  TableauModel t;
  t.caption = {text("Tableau " + std::to_string(tableaux_) + ", " + stage_name())};
  t.M = view.M;
  t.N = view.N;
  t.basis.assign(static_cast<std::size_t>(view.M) + 1, 0);
  for (std::int32_t I = 1; I <= view.M; ++I) t.basis[static_cast<std::size_t>(I)] = view.BASIS(I);
  t.entries.reserve(static_cast<std::size_t>(view.M + 1) * static_cast<std::size_t>(view.N + 1));
  for (std::int32_t I = 0; I <= view.M; ++I) {
    for (std::int32_t J = 0; J <= view.N; ++J) t.entries.push_back(entry_of(view.PRECISION, view.A(I, J)));
  }
  const bool marked = view.IPIV >= 1 && view.IPIV <= view.M && view.JPIV >= 1 && view.JPIV <= view.N;
  if (marked) {
    t.IPIV = view.IPIV;
    t.JPIV = view.JPIV;
  }
  markup_->tableau(out_, t);

  Pieces p;
  if (code_ == PivotCode::kPivot && marked) {
    p = {text("Pivot on row " + row_number(view.IPIV) + ", column "),
         variable(view.JPIV),
         text(" (the entry "),
         number(t.at(view.IPIV, view.JPIV)),
         text("): "),
         variable(view.JPIV),
         text(" enters the basis, "),
         variable(view.BASIS(view.IPIV)),
         text(" leaves it.")};
  } else if (code_ == PivotCode::kOptimal) {
    p = {text(primal_ ? "No reduced cost is negative: the tableau is optimal."
                      : "No basic variable is negative: the tableau is optimal.")};
  } else if (code_ == PivotCode::kUnbounded) {
    p = {text("Column "), variable(jpiv_),
         text(" has a negative reduced cost and no positive entry: the problem is unbounded.")};
  } else if (code_ == PivotCode::kInfeasible && ipiv_ >= 1 && ipiv_ <= view.M) {
    p = {text("Row " + row_number(ipiv_) + " ("), variable(view.BASIS(ipiv_)),
         text(" negative) has no negative entry: the problem is infeasible.")};
  }
  if (!p.empty()) markup_->paragraph(out_, p);
  flush();
}

void DocumentWriter::cut_added(const CutView& cut) {
  precision_ = cut.PRECISION;
  cuts_ = cut.number;
  stage_ = Stage::kCut;
  primal_ = false;
  const Tableau& A = cut.A;
  const auto fractional = [&](std::int32_t J) { return A(cut.generating, J) - A(cut.row, J); };
  const Entry value = entry_of(cut.PRECISION, A(cut.generating, 0));
  const Entry part = entry_of(cut.PRECISION, fractional(0));
  markup_->heading(out_, {text("Cut " + std::to_string(cut.number))});
  markup_->paragraph(out_,
                     {text("Row " + row_number(cut.generating) + " is the first with a fractional value, "),
                      variable(cut.BASIS(cut.generating)), text(" = "), number(value),
                      text(". The fractional parts of its entries give the cut")});
  Terms terms;
  for (std::int32_t J = 1; J < cut.slack; ++J) {
    if (ZERO(fractional(J), cut.PRECISION.EPS)) continue;
    terms.push_back(Term{entry_of(cut.PRECISION, fractional(J)), J});
  }
  markup_->equations(out_, {Equation{Equation::Kind::kAtLeast, std::move(terms), part}});
  markup_->paragraph(out_, {text("Its slack "), variable(cut.slack),
                            text(" is the basic variable of the new row " + row_number(cut.row) +
                                 "; the dual simplex method goes on.")});
  flush();
}

void DocumentWriter::outcome(Outcome result, const Tabsolve& S) {
  precision_ = S.PRECISION;
  outcome_written_ = true;
  markup_->heading(out_, {text("Outcome")});
  const auto solution = [&] {
    Solution s;
    // z as the -z cell shows it, the sign turned: the cell of -A(0,0)
    // itself might not fit where that of A(0,0) does (-143/20).
    s.z = entry_of(precision_, S.A(0, 0));
    s.z.value = -s.z.value;
    if (!s.z.zero()) s.z.negative = !s.z.negative;
    s.values.assign(static_cast<std::size_t>(n_typed_), entry_of(precision_, 0.0));
    for (std::int32_t I = 1; I <= S.M; ++I) {
      const std::int32_t J = S.BASIS(I);
      if (J >= 1 && J <= n_typed_)
        s.values[static_cast<std::size_t>(J - 1)] = entry_of(precision_, S.A(I, 0));
    }
    return s;
  };
  switch (result) {
    case Outcome::kOptimal:
      markup_->paragraph(out_, {text("The optimal solution, from the last tableau:")});
      markup_->solution(out_, solution());
      break;
    case Outcome::kIntegerFound:
      markup_->paragraph(
          out_, {text(cuts_ == 0 ? "The optimal solution is already integral:"
                                 : "Every basic variable is integral after " + std::to_string(cuts_) +
                                       (cuts_ == 1 ? " cut" : " cuts") + ": the integer solution is")});
      markup_->solution(out_, solution());
      break;
    case Outcome::kUnbounded:
      markup_->paragraph(out_, {text("The problem is unbounded: "), objective(),
                                text(" decreases without limit as "), variable(jpiv_), text(" grows.")});
      break;
    case Outcome::kInfeasible:
      markup_->paragraph(out_,
                         {text(stage_ == Stage::kPhase1
                                   ? "The problem is infeasible: phase I ends with the sum of the artificial "
                                     "variables above zero."
                                   : "The problem is infeasible.")});
      break;
    case Outcome::kNoIntegerExists:
      markup_->paragraph(out_, {text("No integer solution exists: with cut " + std::to_string(cuts_) +
                                     " the problem is infeasible.")});
      break;
  }
  flush();
}

void DocumentWriter::run_ended(const RunEnd& end) {
  if (!outcome_written_) markup_->heading(out_, {text("Outcome")});
  if (end.error) {
    const console::RuntimeError& e = *end.error;
    markup_->paragraph(
        out_,
        {text("The run ended with the run-time error F" + std::to_string(static_cast<int>(e.code)) + ": " +
              e.statement + "(" + e.unit_name + ") - " + std::string(console::error_message(e.code)) + ".")});
  } else if (end.stop_text && end.stop_text->find_first_not_of(' ') != std::string::npos) {
    // Some stop texts are padded with blanks for the console's layout.
    const std::string& s = *end.stop_text;
    const std::size_t first = s.find_first_not_of(' ');
    const std::string message = s.substr(first, s.find_last_not_of(' ') - first + 1);
    markup_->paragraph(out_, {text("The run stopped with the message \"" + message + "\".")});
  } else {
    markup_->paragraph(out_, {text("The run stopped.")});
  }
  markup_->end(out_);
  flush();
}

}  // namespace tabsolve
