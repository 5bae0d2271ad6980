// tabsolve: the document writer. Its words follow the run: the problem, each
// phase with its tableaux and the pivot chosen on each, each cut, then the
// outcome and how the run ended.
#include "tabsolve/documents/document.hpp"

#include <cmath>
#include <cstdio>
#include <utility>

#include "console/errors.hpp"
#include "console/shortest.hpp"
#include "tabsolve/putval.hpp"
#include "tabsolve/tolerance.hpp"

namespace tabsolve {
namespace {

// A fraction is shown as the value itself when it is the value but for the
// rounding of the tableau's arithmetic (residues of a few units in the last
// place): 0.49999999999999994 is 1/2, 0.00005 is not 0.
constexpr double kSameValue = 1.0e-9;
// Numerators and whole numbers of more digits are shown as decimals, so
// that no number of the document has more than 8 significant digits.
constexpr std::int64_t kWidestWhole = 100'000'000;
// The fixed form covers 10^kLowestFixed <= magnitude < 10^kHighestFixed.
constexpr int kLowestFixed = -5;
// The upper end is left out: 999999 has exponent 5 and is written in full, 1000000 has exponent 6
// and becomes a power of ten. At the lower end 0.00001, with exponent -5, is still in fixed form.
constexpr int kHighestFixed = 6;

Entry decimal_entry(double VAL) {
  Entry e;
  e.value = VAL;
  e.decimal = true;
  // A negative zero and a NaN whose sign bit is set get no minus sign, while minus infinity keeps
  // one. The value itself is stored with its sign; number_text takes the magnitude later.
  e.negative = std::signbit(VAL) && VAL != 0.0 && !std::isnan(VAL);
  return e;
}

// The significant digits of a finite magnitude above 0, d1 d2 ... with
// magnitude ~ d1.d2... x 10^exp10: those of its shortest text, or its
// rounding to `count` digits when that has more (then `rounded`).
std::string significant_digits(double magnitude, int count, int& exp10, bool& rounded) {
  const std::string exact = console::shortest_text(magnitude);
  std::string digits;
  const std::size_t e = exact.find('e');
  int point = -1;  // digits before the point
  for (std::size_t k = 0; k < exact.size() && k < e; ++k) {
    if (exact[k] == '.') {
      point = static_cast<int>(digits.size());
    } else {
      digits += exact[k];
    }
  }
  // A text without a point has it after its last digit: 1500 gives point = 4.
  if (point < 0) point = static_cast<int>(digits.size());
  int shift = e == std::string::npos ? 0 : std::atoi(exact.c_str() + e + 1);
  // The magnitude has to be above 0: a text of zeros alone would give npos here, which is why
  // decimal_text deals with 0 before it calls.
  const std::size_t lead = digits.find_first_not_of('0');
  shift -= static_cast<int>(lead);
  digits.erase(0, lead);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // A text of 0.00012 gives the digits 000012 with point = 1. The four leading zeros go, so shift
  // = -4, the digits are 12 and exp10 = 1 - 1 - 4 = -4, that is 1.2 x 10^-4.
  exp10 = point - 1 + shift;
  rounded = static_cast<int>(digits.size()) > count;
  if (!rounded) return digits;
  char buffer[64];
  // The rounding starts from the number, not from the digits above, and the exponent has to be
  // read again because a carry can raise it: with count = 3, 9.996 prints as 1.00e+01, which
  // leaves the digit 1 and exp10 = 1 where it was 0 before.
  std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, magnitude);
  digits.clear();
  const std::string_view s(buffer);
  const std::size_t at = s.find('e');
  for (std::size_t k = 0; k < at; ++k) {
    if (s[k] != '.') digits += s[k];
  }
  exp10 = std::atoi(buffer + at + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return digits;
}

void decimal_text(NumberText& n, double magnitude) {
  if (std::isnan(magnitude)) {
    n.form = NumberText::Form::kNotANumber;
    return;
  }
  if (std::isinf(magnitude)) {
    n.form = NumberText::Form::kInfinity;
    return;
  }
  n.form = NumberText::Form::kDecimal;
  if (magnitude == 0.0) {
    n.digits = "0";
    return;
  }
  int exp10 = 0;
  const std::string digits = significant_digits(magnitude, NumberText::kShownDigits, exp10, n.rounded);
  // The full shortest text goes along with a rounded number, so that the markup has the value that
  // the shown digits only approximate.
  if (n.rounded) n.exact = console::shortest_text(magnitude);
  const auto count = static_cast<int>(digits.size());
  // The exponent tested is the one after rounding, so a number that rounds up to 1000000 already
  // takes the power form. There the point follows the first digit, and a single digit gets no
  // point at all.
  if (exp10 >= kHighestFixed || exp10 < kLowestFixed) {
    n.form = NumberText::Form::kPower;
    n.digits = digits.substr(0, 1);
    if (count > 1) n.digits += "." + digits.substr(1);
    n.exponent = exp10;
  } else if (exp10 < 0) {
    // Digits 25 with exp10 = -3 need two zeros after the point: 0.0025.
    n.digits = "0." + std::string(static_cast<std::size_t>(-exp10 - 1), '0') + digits;
  } else if (count <= exp10 + 1) {
    // All the digits lie before the point, and the zeros that significant_digits cut off are put
    // back: 15 with exp10 = 3 becomes 1500.
    n.digits = digits + std::string(static_cast<std::size_t>(exp10 + 1 - count), '0');
  } else {
    // The point falls inside the digits: 1234 with exp10 = 1 becomes 12.34.
    n.digits = digits.substr(0, static_cast<std::size_t>(exp10 + 1)) + "." +
               digits.substr(static_cast<std::size_t>(exp10 + 1));
  }
}

Piece text(std::string words) { return Piece{Piece::Kind::kText, std::move(words), 0, {}}; }
Piece text(std::string_view words) { return text(std::string(words)); }
Piece variable(std::int32_t column) { return Piece{Piece::Kind::kVariable, {}, column, {}}; }
Piece number(const Entry& e) { return Piece{Piece::Kind::kNumber, {}, 0, e}; }
Piece objective() { return Piece{Piece::Kind::kObjective, {}, 0, {}}; }
Piece op(Piece::Kind kind) { return Piece{kind, {}, 0, {}}; }

// The pieces of `pattern` with args in the places of its "{}", in order.
Pieces fill(std::string_view pattern, std::initializer_list<Pieces> args = {}) {
  Pieces out;
  auto arg = args.begin();
  for (;;) {
    const std::size_t at = pattern.find("{}");
    if (!pattern.substr(0, at).empty()) out.push_back(text(pattern.substr(0, at)));
    if (at == std::string_view::npos) break;
    // A place without an argument left is filled with nothing, and arguments beyond the last place
    // are dropped. Only the pattern is searched for places, so a "{}" inside an argument, such as
    // a name from the model, stays as it is.
    if (arg != args.end()) {
      out.insert(out.end(), arg->begin(), arg->end());
      ++arg;
    }
    pattern.remove_prefix(at + 2);
  }
  return out;
}

Pieces piece(Piece p) { return {std::move(p)}; }
Pieces words(std::string s) { return {text(std::move(s))}; }

void append(Pieces& to, const Pieces& more) { to.insert(to.end(), more.begin(), more.end()); }

// "x5, x6 and x7" for the columns from..to, "x5 to x9" for more than three.
Pieces columns(const DocumentTexts& T, std::int32_t from, std::int32_t to) {
  Pieces p;
  // Four columns or more take the short form: 5 to 8 differ by 3 and give "x5 to x8", while 5 to 7
  // are listed one by one. When `to` is below `from` the loop does not run and the result is
  // empty.
  if (to - from >= 3) return {variable(from), text(T.list_to), variable(to)};
  for (std::int32_t J = from; J <= to; ++J) {
    if (J > from) p.push_back(text(J == to ? T.list_and : T.list_comma));
    p.push_back(variable(J));
  }
  return p;
}

// "rows 1 and 2", "rows 1 to 5": the first `count` rows, count >= 2.
Pieces rows_from_first(const DocumentTexts& T, std::int32_t count) {
  return fill(count == 2 ? T.rows_1_and : T.rows_1_to, {words(std::to_string(count))});
}

std::string_view method_name(const DocumentTexts& T, Method m) {
  return m == Method::kPrimal ? T.primal : T.dual;
}

}  // namespace

Entry cell_entry(const Precision& PRECISION, double VAL) {
  // The fraction that PUTVAL's search finds for the value (its cell is
  // put_cell of find_fraction), however wide: the console's field is no
  // bound here.
  const Fraction f = find_fraction(VAL, PRECISION.RINF);
  // A search that ends with a warning or with denominator 0 has no fraction to show, so the value
  // goes out as a decimal. So does a numerator from 100,000,000 on; 99,999,999 is still shown as
  // it is.
  if (f.warning || f.DEN == 0 || f.NUM >= kWidestWhole) return decimal_entry(VAL);
  Entry e;
  e.value = VAL;
  // The cell shows a sign only before a numerator other than 0.
  e.negative = f.negative && f.NUM != 0;
  e.NUM = f.NUM;
  e.DEN = f.DEN;
  return e;
}

// Stricter than cell_entry: the fraction is kept only if it is the value but for rounding. The
// cell of 0.3334 may read 1/3, but the two differ by about 0.00007, far more than kSameValue, so
// here the entry is the decimal 0.3334.
Entry value_entry(const Precision& PRECISION, double VAL) {
  const Entry e = cell_entry(PRECISION, VAL);
  if (e.decimal) return e;
  const double fraction = static_cast<double>(e.NUM) / static_cast<double>(e.DEN);
  const double magnitude = std::fabs(VAL);
  // The tolerance is absolute up to magnitude 1 and grows with the value above it, as the rounding
  // error of a double does: at 1000 a difference of 0.000001 still passes.
  if (std::fabs(fraction - magnitude) > kSameValue * std::fmax(1.0, magnitude)) return decimal_entry(VAL);
  return e;
}

Entry typed_entry(double VAL) {
  const double magnitude = std::fabs(VAL);
  // The comparison is negated so that a NaN, for which it is false, also ends up as a decimal.
  // Once past this test the magnitude is a whole number below 100,000,000, so the cast to an
  // integer further down is exact.
  if (!(magnitude < static_cast<double>(kWidestWhole)) || magnitude != std::floor(magnitude))
    return decimal_entry(VAL);
  Entry e;
  e.value = VAL;
  e.NUM = static_cast<std::int64_t>(magnitude);
  e.negative = e.NUM != 0 && VAL < 0.0;
  return e;
}

NumberText number_text(const Entry& e) {
  NumberText n;
  n.negative = e.negative;
  if (e.decimal) {
    decimal_text(n, std::fabs(e.value));
    return n;
  }
  // The digits carry no sign, for fractions and decimals alike; whoever lays out the number writes
  // the minus from n.negative.
  n.digits = std::to_string(e.NUM);
  if (e.DEN != 1) {
    n.form = NumberText::Form::kFraction;
    n.denominator = std::to_string(e.DEN);
  }
  return n;
}

Pieces equation_pieces(const Equation& e) {
  Pieces p;
  if (e.kind == Equation::Kind::kObjective) {
    p.push_back(objective());
    p.push_back(op(Piece::Kind::kEquals));
  }
  // With every coefficient zero the left side would be empty, so a single 0 stands for it.
  if (e.terms.empty()) p.push_back(number(Entry{}));
  for (std::size_t k = 0; k < e.terms.size(); ++k) {
    const Entry& c = e.terms[k].coefficient;
    // The sign of a later term becomes the operator between the terms, and only the first term can
    // carry a sign of its own: coefficients -2 and -3 give "-2 x1 - 3 x2". A coefficient of one is
    // left out, its sign having been written here.
    if (k > 0) {
      p.push_back(op(c.negative ? Piece::Kind::kMinus : Piece::Kind::kPlus));
    } else if (c.negative) {
      p.push_back(op(Piece::Kind::kNegate));
    }
    if (!c.one()) {
      Entry magnitude = c;
      // The sign has just been written as an operator, so leaving it on the coefficient would show
      // it twice. The right-hand side has no operator for its sign and keeps it.
      magnitude.negative = false;
      p.push_back(Piece{Piece::Kind::kCoefficient, {}, 0, magnitude});
    }
    p.push_back(variable(e.terms[k].column));
  }
  if (e.kind != Equation::Kind::kObjective) {
    p.push_back(op(e.kind == Equation::Kind::kEqual ? Piece::Kind::kEquals : Piece::Kind::kAtLeast));
    p.push_back(number(e.rhs));
  }
  return p;
}

double number_width(const Entry& e, const WidthMetrics& m) {
  // The width is worked out from the same NumberText that number_text gives for display, so a new
  // form or a change in the number of digits has to be matched in the switch below.
  const NumberText n = number_text(e);
  double w = (n.negative ? m.minus : 0.0) + (n.rounded ? m.approx : 0.0);
  const auto size = [](const std::string& s) { return static_cast<double>(s.size()); };
  switch (n.form) {
    case NumberText::Form::kWhole:
    case NumberText::Form::kDecimal: return w + m.digit * size(n.digits);
    case NumberText::Form::kFraction:
      // Stacked, the numerator and denominator share one width and the longer decides: 7/120 takes
      // three fraction digits. Side by side it takes four.
      if (m.stacked_fraction)
        return w + m.fraction_extra + m.fraction_digit * std::fmax(size(n.digits), size(n.denominator));
      return w + m.fraction_extra + m.fraction_digit * (size(n.digits) + size(n.denominator));
    case NumberText::Form::kPower:
      return w + m.digit * size(n.digits) + m.power_extra +
             m.exponent_digit * size(std::to_string(n.exponent));
    case NumberText::Form::kInfinity:
    case NumberText::Form::kNotANumber: return w + 3.0 * m.digit;
  }
  return w;
}

double name_width(std::int32_t J, const WidthMetrics& m, const ModelNames& names) {
  if (const std::string& given = names.variable(J); !given.empty())
    return m.digit * static_cast<double>(given.size());
  // Without a name from the model the variable is a letter with its number set small: column 12
  // counts one full digit and two exponent digits.
  return m.digit + m.exponent_digit * static_cast<double>(std::to_string(J).size());
}

std::vector<double> column_widths(const TableauModel& t, const WidthMetrics& m, double heading_value,
                                  const ModelNames& names, double& label) {
  const auto name = [&](std::int32_t J) { return name_width(J, m, names); };
  label = m.column_separation + m.minus + m.digit;  // "-z"
  for (std::int32_t I = 1; I <= t.M; ++I)
    label = std::fmax(label, m.column_separation + name(t.basis[static_cast<std::size_t>(I)]));
  std::vector<double> widths(static_cast<std::size_t>(t.columns()), 0.0);
  // Each column is as wide as its widest content: the heading, with room for one more small
  // character on an artificial variable, or an entry, with pivot_extra added for the marked one.
  // Column 0, the right-hand sides, has no variable and takes heading_value instead.
  for (std::int32_t J = 0; J < t.columns(); ++J) {
    double w = J == 0 ? heading_value : name(J) + (t.artificial(J) ? m.exponent_digit : 0.0);
    for (std::int32_t I = 0; I < t.rows(); ++I)
      w = std::fmax(w, number_width(t.at(I, J), m) + (t.pivot(I, J) ? m.pivot_extra : 0.0));
    widths[static_cast<std::size_t>(J)] = w + m.column_separation;
  }
  return widths;
}

std::vector<ColumnPiece> column_pieces(const std::vector<double>& widths, double label, double room) {
  std::vector<ColumnPiece> pieces;
  const auto count = static_cast<std::int32_t>(widths.size());
  std::int32_t from = 0;
  while (from < count) {
    // The first column of a piece is taken without asking whether it fits. A column wider than the
    // room thus gets a piece of its own, and `from` moves on in every round, so the loop ends.
    double used = label + widths[static_cast<std::size_t>(from)];
    std::int32_t to = from;
    // Each piece repeats the label column, so its width counts every time. With label 2, widths 3,
    // 3, 3 and room 8, the first piece holds columns 0 and 1 (2 + 3 + 3 = 8) and the second holds
    // column 2.
    while (to + 1 < count && used + widths[static_cast<std::size_t>(to + 1)] <= room) {
      ++to;
      used += widths[static_cast<std::size_t>(to)];
    }
    pieces.push_back({from, to});
    from = to + 1;
  }
  return pieces;
}

DocumentWriter::DocumentWriter(std::unique_ptr<Markup> markup, DocumentSink sink, const ModelNames& names,
                               const DocumentTexts& texts)
    : markup_(std::move(markup)), sink_(std::move(sink)), names_(names), T_(texts) {
  // The opening of the document goes to the sink at once, so the sink has to be ready to take
  // bytes before the writer is made.
  markup_->begin(out_, T_, names_);
  flush();
}

void DocumentWriter::flush() {
  // out_ is emptied after it is handed over, so each byte is sent once. The event methods end with
  // a flush, which leaves out_ empty between events.
  sink_(out_);
  out_.clear();
}

void DocumentWriter::heading(Pieces text, const std::string& anchor) {
  // The markup uses the text before it is moved into contents_. The new part is the one under
  // which tableau_ready lists its tableaux until the next heading.
  markup_->heading(out_, text, anchor);
  contents_.push_back(ContentsPart{std::move(text), anchor, {}});
}

void DocumentWriter::problem_typed(const Tabsolve& S) {
  // The number of typed variables is kept for later, when N may also count other columns: outcome
  // lists the values of these variables only, and cut_added uses it to tell whether a slack lies
  // beyond them. A negative N counts as none.
  n_typed_ = S.N < 0 ? 0 : S.N;
  method_ = method_of(S.PRIMAL);
  heading(words(std::string(T_.the_problem)), "problem");
  markup_->paragraph(out_, words(std::string(T_.minimise)));
  // The statement shows the values as typed: 0.3334 is not the 1/3 of the
  // console's cells.
  Equation z{Equation::Kind::kObjective, {}, {}, 0};
  for (std::int32_t J = 1; J <= S.N; ++J) {
    const Entry e = typed_entry(S.C(J));
    if (!e.zero()) z.terms.push_back(Term{e, J});
  }
  markup_->equations(out_, {z});
  if (S.M >= 1) {
    markup_->paragraph(out_, words(std::string(T_.subject_to)));
    std::vector<Equation> lines;
    for (std::int32_t I = 1; I <= S.M; ++I) {
      Equation row{Equation::Kind::kEqual, {}, typed_entry(S.A(I, 0)), I};
      for (std::int32_t J = 1; J <= S.N; ++J) {
        const Entry e = typed_entry(S.A(I, J));
        if (!e.zero()) row.terms.push_back(Term{e, J});
      }
      lines.push_back(std::move(row));
    }
    markup_->equations(out_, lines);
  } else {
    markup_->paragraph(out_, words(std::string(T_.no_equations)));
  }
  if (S.N >= 1) {
    markup_->paragraph(out_,
                       fill(S.N == 1 ? T_.one_non_negative : T_.all_non_negative, {columns(T_, 1, S.N)}));
  } else {
    markup_->paragraph(out_, words(std::string(T_.no_variables)));
  }

  Pieces method = fill(T_.method, {words(std::string(method_name(T_, method_)))});
  // A first basis entry below 1 means that no starting basis was given, so the method is announced
  // for after phase 1. M is tested first, since without rows there is no BASIS(1) to look at.
  if (S.M < 1 || S.BASIS(1) < 1) {
    method.push_back(text(T_.after_phase1));
  } else {
    Pieces basis;
    for (std::int32_t I = 1; I <= S.M; ++I) {
      if (I > 1) basis.push_back(text(T_.list_comma));
      basis.push_back(variable(S.BASIS(I)));
    }
    append(method, fill(T_.from_basis, {basis}));
    append(method,
           S.M == 1 ? words(std::string(T_.full_stop)) : fill(T_.basis_rows, {rows_from_first(T_, S.M)}));
  }
  markup_->paragraph(out_, method);
  flush();
}

void DocumentWriter::phase_started(const PhaseStart& phase) {
  method_ = phase.method;
  // (Column 0 is the right-hand sides, whatever N < 0 made of it.)
  first_artificial_ = phase.N + 1 < 1 ? 1 : phase.N + 1;
  // With N = 4 and NART = 2 the artificial columns are 5 and 6. With NART = 0 the last lies below
  // the first, and no column is marked.
  last_artificial_ = phase.N + phase.NART;
  if (phase.phase == PhaseStart::Phase::kPhase1) {
    stage_ = Stage::kPhase1;
    // Kept for cut_added, which compares the column of the first cut slack with the last column
    // that phase 1 had.
    phase1_columns_ = phase.N + phase.NART;
    heading(words(std::string(T_.phase1)), "phase1");
    Pieces p;
    if (phase.NART < 1) {
      p = words(std::string(T_.phase1_no_rows));
    } else {
      const Pieces artificial = columns(T_, phase.N + 1, phase.N + phase.NART);
      p = phase.NART == 1 ? fill(T_.phase1_one, {artificial})
                          : fill(T_.phase1_many, {artificial, rows_from_first(T_, phase.NART)});
      p.push_back(text(T_.phase1_rest));
    }
    markup_->paragraph(out_, p);
  } else {
    // The old stage has to be read before it is overwritten: it decides whether phase 2 is
    // introduced as following phase 1 or as starting from the given basis.
    const bool after_phase1 = stage_ == Stage::kPhase1;
    stage_ = Stage::kPhase2;
    heading(words(std::string(T_.phase2)), "phase2");
    Pieces p = words(std::string(after_phase1 ? T_.phase2_after_phase1 : T_.phase2_from_basis));
    append(p, fill(T_.phase2_method, {words(std::string(method_name(T_, method_)))}));
    if (phase.NART > 0) {
      append(p, fill(phase.NART == 1 ? T_.phase2_artificial_one : T_.phase2_artificial_many,
                     {columns(T_, phase.N + 1, phase.N + phase.NART)}));
    }
    p.push_back(text(T_.full_stop));
    markup_->paragraph(out_, p);
  }
  markup_->run_started();
  flush();
}

Pieces DocumentWriter::row(std::int32_t I) const {
  const std::string& name = names_.row(I);
  if (name.empty()) return words(std::to_string(I));
  return fill(T_.row_named, {words(std::to_string(I)), words(name)});
}

Pieces DocumentWriter::stage_name() const {
  switch (stage_) {
    case Stage::kPhase1: return words(std::string(T_.stage_phase1));
    case Stage::kPhase2: return words(std::string(T_.stage_phase2));
    // cuts_ has to hold the number of the current cut by now, which is why cut_added sets it
    // together with the stage.
    case Stage::kCut: return fill(T_.stage_cut, {words(std::to_string(cuts_))});
    case Stage::kBefore: break;
  }
  return {};
}

Pieces DocumentWriter::pivot_sentence(const TableauView& view, const TableauModel& t) const {
  const bool marked = t.IPIV >= 1;
  switch (view.CODE) {
    case PivotCode::kPivot:
      // Without a pivot position inside the tableau there is no entry to name. Leaving the switch
      // gives an empty result, for which tableau_ready writes no paragraph.
      if (!marked) break;
      return fill(T_.pivot,
                  {row(view.IPIV), piece(variable(view.JPIV)), piece(number(t.at(view.IPIV, view.JPIV))),
                   piece(variable(view.JPIV)), piece(variable(view.BASIS(view.IPIV)))});
    case PivotCode::kOptimal:
      // The same code has two wordings, chosen by the method last set by problem_typed,
      // phase_started or cut_added.
      return words(std::string(method_ == Method::kPrimal ? T_.optimal_primal : T_.optimal_dual));
    case PivotCode::kUnbounded: return fill(T_.unbounded_column, {piece(variable(view.JPIV))});
    case PivotCode::kInfeasible:
      if (view.IPIV < 1 || view.IPIV > view.M) break;
      return fill(T_.infeasible_row, {row(view.IPIV), piece(variable(view.BASIS(view.IPIV)))});
  }
  return {};
}

void DocumentWriter::tableau_ready(const TableauView& view) {
  ++tableaux_;
  TableauModel t;
  t.caption = fill(T_.tableau, {words(std::to_string(tableaux_)), stage_name()});
  t.anchor = "t" + std::to_string(tableaux_);
  t.M = view.M;
  t.N = view.N;
  t.basis.assign(static_cast<std::size_t>(t.rows()), 0);
  for (std::int32_t I = 1; I <= view.M; ++I) t.basis[static_cast<std::size_t>(I)] = view.BASIS(I);
  // Both the row and the column have to lie inside the tableau. A view that brings just one of
  // them, as an unbounded column or an infeasible row may, marks no entry.
  const bool marked = view.IPIV >= 1 && view.IPIV <= view.M && view.JPIV >= 1 && view.JPIV <= view.N;
  if (marked) {
    t.IPIV = view.IPIV;
    t.JPIV = view.JPIV;
  }
  t.entries.reserve(static_cast<std::size_t>(t.rows()) * static_cast<std::size_t>(t.columns()));
  // The entries are stored row by row, from the objective row 0 and the right-hand sides in column
  // 0 on, so this order of the loops has to stay as TableauModel reads it.
  for (std::int32_t I = 0; I < t.rows(); ++I) {
    for (std::int32_t J = 0; J < t.columns(); ++J) {
      // The pivot is named by its value, in the sentence below too.
      t.entries.push_back(t.pivot(I, J) ? value_entry(view.PRECISION, view.A(I, J))
                                        : cell_entry(view.PRECISION, view.A(I, J)));
    }
  }
  // After a cut no column is marked as artificial, since a cut slack can take over the number of
  // an artificial column.
  if (stage_ != Stage::kCut) {
    t.first_artificial = first_artificial_;
    t.last_artificial = last_artificial_;
  }
  // The sentence is written before the first tableau after a cut and then switched off, so the
  // later tableaux of that cut do not repeat it.
  if (announce_dual_) markup_->paragraph(out_, words(std::string(T_.dual_goes_on)));
  announce_dual_ = false;
  markup_->tableau(out_, t);
  if (!contents_.empty()) contents_.back().tableaux.emplace_back(tableaux_, t.anchor);
  // Kept for outcome, whose sentence on an unbounded problem names this column. Any other tableau
  // resets it, so the last tableau before the outcome has to be the one with kUnbounded.
  unbounded_column_ = view.CODE == PivotCode::kUnbounded ? view.JPIV : -1;
  const Pieces p = pivot_sentence(view, t);
  if (!p.empty()) markup_->paragraph(out_, p);
  flush();
}

void DocumentWriter::cut_added(const CutView& cut) {
  cuts_ = cut.number;
  stage_ = Stage::kCut;
  method_ = cut.method;
  const Tableau& A = cut.A;
  // The terms of the cut and, with J = 0, its right-hand side are all the difference between the
  // generating row and the cut row, so both rows must still be in the tableau when this event
  // comes.
  const auto fractional = [&](std::int32_t J) { return A(cut.generating, J) - A(cut.row, J); };
  heading(fill(T_.cut, {words(std::to_string(cut.number))}), "cut" + std::to_string(cut.number));
  markup_->paragraph(out_,
                     fill(T_.cut_from, {row(cut.generating), piece(variable(cut.BASIS(cut.generating))),
                                        piece(number(value_entry(cut.PRECISION, A(cut.generating, 0))))}));
  // Each term by its value: a fractional part too small for the console's
  // fractions is not "0".
  Equation e{Equation::Kind::kAtLeast, {}, value_entry(cut.PRECISION, fractional(0)), 0};
  for (std::int32_t J = 1; J < cut.slack; ++J) {
    // Differences that count as zero within EPS are left out, so that residues of the arithmetic
    // do not show up as terms.
    if (ZERO(fractional(J), cut.PRECISION.EPS)) continue;
    e.terms.push_back(Term{value_entry(cut.PRECISION, fractional(J)), J});
  }
  markup_->equations(out_, {e});
  Pieces p = fill(T_.cut_slack, {piece(variable(cut.slack)), row(cut.row)});
  // The console does not say it: the first cut slack takes the column of
  // the first artificial variable.
  if (cut.number == 1 && cut.slack > n_typed_ && cut.slack <= phase1_columns_)
    p.push_back(text(T_.cut_slack_artificial));
  markup_->paragraph(out_, p);
  // Whether the dual simplex method goes on is known at its first tableau:
  // a basis that is not dual feasible stops the run before it.
  announce_dual_ = true;
  markup_->run_started();
  flush();
}

void DocumentWriter::outcome(const OutcomeView& o) {
  const Tabsolve& S = o.S;
  const Precision& P = S.PRECISION;
  outcome_written_ = true;
  heading(words(std::string(T_.outcome)), "outcome");
  const auto solution = [&] {
    Solution s;
    // z as the -z cell shows it, the sign turned: the cell of -A(0,0)
    // itself might not fit where that of A(0,0) does (-143/20).
    s.z = cell_entry(P, S.A(0, 0));
    s.z.value = -s.z.value;
    if (!s.z.zero()) s.z.negative = !s.z.negative;
    // Each typed variable starts at 0, the value of a nonbasic one, and the basic ones are then
    // filled in from column 0. With n_typed_ = 3 and the basis 2, 5, x2 takes A(1,0), column 5 is
    // passed over, and x1 and x3 stay 0.
    s.values.assign(static_cast<std::size_t>(n_typed_), cell_entry(P, 0.0));
    for (std::int32_t I = 1; I <= S.M; ++I) {
      const std::int32_t J = S.BASIS(I);
      if (J >= 1 && J <= n_typed_) s.values[static_cast<std::size_t>(J - 1)] = cell_entry(P, S.A(I, 0));
    }
    return s;
  };
  switch (o.result) {
    case Outcome::kOptimal:
      markup_->paragraph(out_, words(std::string(T_.optimal)));
      markup_->solution(out_, solution());
      break;
    case Outcome::kIntegerFound:
      markup_->paragraph(out_, cuts_ == 0   ? words(std::string(T_.integral_at_once))
                               : cuts_ == 1 ? words(std::string(T_.integral_after_one))
                                            : fill(T_.integral_after_many, {words(std::to_string(cuts_))}));
      markup_->solution(out_, solution());
      break;
    case Outcome::kUnbounded:
      markup_->paragraph(out_, fill(T_.unbounded, {piece(objective()), piece(variable(unbounded_column_))}));
      break;
    case Outcome::kInfeasiblePhase1:
      markup_->paragraph(out_, words(std::string(T_.phase1_infeasible)));
      break;
    case Outcome::kInfeasibleDual: markup_->paragraph(out_, words(std::string(T_.dual_infeasible))); break;
    case Outcome::kNoIntegerExists:
      markup_->paragraph(out_, fill(T_.no_integer, {words(std::to_string(cuts_))}));
      break;
    case Outcome::kRedundantEquation:
      markup_->paragraph(out_, fill(T_.redundant, {row(o.row), piece(variable(S.BASIS(o.row)))}));
      break;
  }
  flush();
}

void DocumentWriter::run_ended(const RunEnd& end) {
  // A run that stops before any outcome gets the heading here, so the closing sentence does not
  // land under the last phase or cut. After an outcome the heading is there already and is not
  // repeated.
  if (!outcome_written_) heading(words(std::string(T_.outcome)), "outcome");
  // An error goes before a stop text when both are present. A stop text of blanks alone is treated
  // like none and gives the plain sentence.
  if (end.error) {
    const console::RuntimeError& e = *end.error;
    markup_->paragraph(out_, fill(T_.runtime_error, {words(console::report_summary(e))}));
  } else if (end.stop_text && end.stop_text->find_first_not_of(' ') != std::string::npos) {
    // Some stop texts are padded with blanks for the console's layout.
    const std::string& s = *end.stop_text;
    // The test above makes sure that there is a character other than a blank, so both searches
    // succeed. Four letters after two blanks have first = 2 and last = 5, which gives a length of
    // 4.
    const std::size_t first = s.find_first_not_of(' ');
    markup_->paragraph(out_,
                       fill(T_.stopped_with, {words(s.substr(first, s.find_last_not_of(' ') - first + 1))}));
  } else {
    markup_->paragraph(out_, words(std::string(T_.stopped)));
  }
  // The list of headings and tableaux is complete only now, so the markup gets it with the end of
  // the document. Nothing may be written after this.
  markup_->end(out_, contents_);
  flush();
}

}  // namespace tabsolve
