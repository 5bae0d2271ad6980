// tabsolve: the run as a document (--html, --latex): what the document says
// at each event of the run and in which order. The two formats share this
// writer and differ only in their markup (html_writer.cpp, latex_writer.cpp);
// what a number shows and how a linear form is walked is decided here, once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tabsolve/documents/names.hpp"
#include "tabsolve/documents/texts.hpp"
#include "tabsolve/run_events.hpp"
#include "tabsolve/run_state.hpp"

namespace tabsolve {

// A number as a document shows it: a fraction (a whole number when DEN is
// 1) or the value in decimal.
struct Entry {
  bool negative = false;
  bool decimal = false;
  std::int64_t NUM = 0;  // of the magnitude
  std::int32_t DEN = 1;
  double value = 0.0;
  bool zero() const { return !decimal && NUM == 0; }
  bool one() const { return !decimal && NUM == 1 && DEN == 1; }
};

// A tableau entry: the console's fraction of the value wherever the search
// of its cell found one within PREC, also where the console's field is too
// narrow for it and shows asterisks; otherwise (a convert-warning, or no
// fraction at all) the value in decimal.
Entry cell_entry(const Precision& PRECISION, double VAL);

// An entry named by its value: the console's fraction where it is the
// value (to the last few bits), the value in decimal where the fraction
// only comes near it (0.00005 is not "0").
Entry value_entry(const Precision& PRECISION, double VAL);

// A value as the user typed it: a whole number, or the decimal (the text
// that reads back as the value, 0.3334 rather than 1/3).
Entry typed_entry(double VAL);

// A number as both formats write it: a whole number, a fraction, a decimal
// of at most kShownDigits significant digits (marked as rounded where the
// value has more; fixed from 0.0001 up to 10^6) or mantissa times a power of
// ten beyond, infinity, or not a number.
struct NumberText {
  static constexpr int kShownDigits = 6;
  enum class Form { kWhole, kFraction, kDecimal, kPower, kInfinity, kNotANumber };
  Form form = Form::kWhole;
  bool negative = false;
  bool rounded = false;
  std::string digits;       // the whole number, the numerator or the mantissa ("0.429578", "1.3")
  std::string denominator;  // of a fraction
  int exponent = 0;         // of 10, for kPower
  std::string exact;        // of a rounded value: the shortest text that reads back as it
};
NumberText number_text(const Entry& e);

// A piece of running text or of a formula: words, a variable x_column, a
// signed number, the objective's name z, an operator between the terms of a
// formula, or a coefficient (a magnitude before its variable).
struct Piece {
  enum class Kind {
    kText,
    kVariable,
    kNumber,
    kObjective,
    kPlus,    // between two terms
    kMinus,   // between two terms
    kNegate,  // before the first term
    kEquals,
    kAtLeast,
    kCoefficient,  // the magnitude of a term's coefficient, before its variable
  };
  Kind kind = Kind::kText;
  std::string text;
  std::int32_t column = 0;
  Entry entry;
};
using Pieces = std::vector<Piece>;

// A linear form over the variables: its terms with non-zero coefficients.
struct Term {
  Entry coefficient;
  std::int32_t column = 0;
};
using Terms = std::vector<Term>;

// "z = terms" (objective), "terms = rhs" or "terms >= rhs", shown apart;
// `number` is the equation's number in the problem (0: none).
struct Equation {
  enum class Kind { kObjective, kEqual, kAtLeast };
  Kind kind = Kind::kEqual;
  Terms terms;
  Entry rhs;
  std::int32_t number = 0;
};

// The pieces of an equation, its terms walked once for both formats: a sign
// before each term but a first positive one, no coefficient 1, 0 for an
// empty form.
Pieces equation_pieces(const Equation& e);

// A tableau as the document shows it, entries row by row, rows 0..M and
// columns 0..N (none where M or N is below 0, as on the console).
struct TableauModel {
  Pieces caption;
  std::string anchor;  // the id of the tableau in the document
  std::int32_t M = -1;
  std::int32_t N = -1;
  std::vector<std::int32_t> basis;  // basis[I], I = 1..M
  std::vector<Entry> entries;       // rows() * columns()
  std::int32_t IPIV = -1;           // the boxed entry, when a pivot follows
  std::int32_t JPIV = -1;
  std::int32_t first_artificial = 0;  // columns first..last are artificial (none when first is 0)
  std::int32_t last_artificial = -1;
  std::int32_t rows() const { return M < 0 ? 0 : M + 1; }
  std::int32_t columns() const { return N < 0 ? 0 : N + 1; }
  const Entry& at(std::int32_t I, std::int32_t J) const {
    return entries[static_cast<std::size_t>(I) * static_cast<std::size_t>(columns()) +
                   static_cast<std::size_t>(J)];
  }
  bool pivot(std::int32_t I, std::int32_t J) const { return I == IPIV && J == JPIV; }
  bool artificial(std::int32_t J) const { return J >= first_artificial && J <= last_artificial; }
};

// The widths a format gives the parts of a number and of a tableau, in its
// own unit, for estimating how wide a column is printed.
struct WidthMetrics {
  double digit;              // a digit, the point, a letter
  double minus;              // a minus sign before a number
  double approx;             // the mark of a rounded number
  double fraction_extra;     // beside the digits of a fraction
  double fraction_digit;     // a digit of a numerator or denominator
  bool stacked_fraction;     // numerator over denominator (else side by side, a slash between)
  double power_extra;        // " x 10" of a power of ten
  double exponent_digit;     // a digit of an exponent
  double column_separation;  // between two columns
  double pivot_extra;        // the frame of the pivot
};

// The estimated width of a number.
double number_width(const Entry& e, const WidthMetrics& m);

// The estimated width of variable J's name: the model's, or the letter and
// its number in script size.
double name_width(std::int32_t J, const WidthMetrics& m, const ModelNames& names);

// The estimated width of each column 0..N of `t` (its name or heading and
// its entries, the separation included), and of the label column.
std::vector<double> column_widths(const TableauModel& t, const WidthMetrics& m, double heading_value,
                                  const ModelNames& names, double& label);

// Columns first..last of a tableau that go into one table of a page.
struct ColumnPiece {
  std::int32_t first;
  std::int32_t last;
};

// Columns 0..widths.size()-1 cut into pieces that each fit `room` beside
// the labels (`label` wide), the right-hand side in the first; each piece
// holds at least one column.
std::vector<ColumnPiece> column_pieces(const std::vector<double>& widths, double label, double room);

// The objective value and x_1..x_N (values[J - 1]).
struct Solution {
  Entry z;
  std::vector<Entry> values;
};

// A part of the document in its table of contents: its heading, its anchor
// and the tableaux it holds (their numbers and anchors).
struct ContentsPart {
  Pieces heading;
  std::string anchor;
  std::vector<std::pair<std::int32_t, std::string>> tableaux;
};

// The markup of one format. Every method appends to `out`.
class Markup {
 public:
  virtual ~Markup() = default;
  // The head, with the model's names for what follows.
  virtual void begin(std::string& out, const DocumentTexts& texts, const ModelNames& names) = 0;
  // The end, with the contents of the whole document (a format that places
  // them at the top shows them there).
  virtual void end(std::string& out, const std::vector<ContentsPart>& contents) = 0;
  // The heading of a part of the run, with its anchor.
  virtual void heading(std::string& out, const Pieces& text, const std::string& anchor) = 0;
  virtual void paragraph(std::string& out, const Pieces& text) = 0;
  // Equations shown apart, one to a line.
  virtual void equations(std::string& out, const std::vector<Equation>& lines) = 0;
  virtual void tableau(std::string& out, const TableauModel& t) = 0;
  virtual void solution(std::string& out, const Solution& s) = 0;
  // A run of the simplex procedure starts: its tableaux share one layout.
  virtual void run_started() {}
};

std::unique_ptr<Markup> html_markup();
std::unique_ptr<Markup> latex_markup();

// Where the document's bytes go, piece by piece as the run goes.
using DocumentSink = std::function<void(std::string_view)>;

// Writes the document of a run in one format: the head at once, then a
// part for each event, the end at run_ended. Each event's text goes to
// the sink when the event is done.
class DocumentWriter : public RunObserver {
 public:
  // `names` must outlive the writer.
  DocumentWriter(std::unique_ptr<Markup> markup, DocumentSink sink, const ModelNames& names = kNoNames,
                 const DocumentTexts& texts = kEnglish);

  void problem_typed(const Tabsolve& S) override;
  void phase_started(const PhaseStart& phase) override;
  void tableau_ready(const TableauView& view) override;
  void cut_added(const CutView& cut) override;
  void outcome(const OutcomeView& outcome) override;
  void run_ended(const RunEnd& end) override;

 private:
  enum class Stage { kBefore, kPhase1, kPhase2, kCut };
  void flush();
  void heading(Pieces text, const std::string& anchor);
  Pieces stage_name() const;
  Pieces pivot_sentence(const TableauView& view, const TableauModel& t) const;
  Pieces row(std::int32_t I) const;

  std::unique_ptr<Markup> markup_;
  DocumentSink sink_;
  const ModelNames& names_;
  const DocumentTexts& T_;
  std::string out_;
  std::int32_t n_typed_ = 0;  // the problem's own variables
  Method method_ = Method::kPrimal;
  Stage stage_ = Stage::kBefore;
  std::int32_t phase1_columns_ = 0;  // the last artificial column of phase I, 0 without one
  std::int32_t first_artificial_ = 0;
  std::int32_t last_artificial_ = -1;
  std::int32_t cuts_ = 0;
  std::int32_t tableaux_ = 0;
  bool announce_dual_ = false;  // the next tableau is the first of a cut's simplex run
  std::int32_t unbounded_column_ = -1;
  bool outcome_written_ = false;
  std::vector<ContentsPart> contents_;
};

}  // namespace tabsolve
