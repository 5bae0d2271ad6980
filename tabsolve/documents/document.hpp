// tabsolve: the run as a document (--html, --latex): what the document says
// at each event of the run and in which order. The two formats share this
// writer and differ only in their markup (html_writer.cpp, latex_writer.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tabsolve/run_events.hpp"
#include "tabsolve/run_state.hpp"

namespace tabsolve {

// A number as a document shows it: the fraction of the console's cell for the
// value; where that cell shows asterisks or has a convert-warning, the value
// itself in decimal.
struct Entry {
  bool negative = false;
  bool decimal = false;
  std::int64_t NUM = 0;  // of the magnitude
  std::int32_t DEN = 1;  // 1 for a whole number
  double value = 0.0;
  bool zero() const { return !decimal && NUM == 0; }
  bool one() const { return !decimal && NUM == 1 && DEN == 1; }
};

Entry entry_of(const Precision& PRECISION, double VAL);

// The magnitude of a decimal entry, the shortest text that reads back as it
// ("0.0037", "1e+12", "inf", "nan").
std::string decimal_text(const Entry& e);

// A piece of running text: words, a variable x_column, a number, or the
// objective's name z.
struct Piece {
  enum class Kind { kText, kVariable, kNumber, kObjective };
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

// "z = terms" (objective), "terms = rhs" or "terms >= rhs".
struct Equation {
  enum class Kind { kObjective, kEqual, kAtLeast };
  Kind kind = Kind::kEqual;
  Terms terms;
  Entry rhs;
};

// A tableau as the document shows it, entries row by row.
struct TableauModel {
  Pieces caption;
  std::int32_t M = 0;
  std::int32_t N = 0;
  std::vector<std::int32_t> basis;  // basis[I], I = 1..M
  std::vector<Entry> entries;       // (M + 1) * (N + 1)
  std::int32_t IPIV = -1;           // the boxed entry, when a pivot follows
  std::int32_t JPIV = -1;
  const Entry& at(std::int32_t I, std::int32_t J) const {
    return entries[static_cast<std::size_t>(I) * static_cast<std::size_t>(N + 1) +
                   static_cast<std::size_t>(J)];
  }
  bool pivot(std::int32_t I, std::int32_t J) const { return I == IPIV && J == JPIV; }
};

// The objective value and x_1..x_N (values[J - 1]).
struct Solution {
  Entry z;
  std::vector<Entry> values;
};

// The markup of one format. Every method appends to `out`.
class Markup {
 public:
  virtual ~Markup() = default;
  virtual void begin(std::string& out) = 0;
  virtual void end(std::string& out) = 0;
  // The heading of a part of the run.
  virtual void heading(std::string& out, const Pieces& text) = 0;
  virtual void paragraph(std::string& out, const Pieces& text) = 0;
  // Equations shown apart, one to a line.
  virtual void equations(std::string& out, const std::vector<Equation>& lines) = 0;
  virtual void tableau(std::string& out, const TableauModel& t) = 0;
  virtual void solution(std::string& out, const Solution& s) = 0;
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
  DocumentWriter(std::unique_ptr<Markup> markup, DocumentSink sink);

  void problem_typed(const Tabsolve& S) override;
  void phase_started(std::int32_t phase, std::int32_t N, std::int32_t NART) override;
  void pivot_chosen(PivotCode CODE, std::int32_t IPIV, std::int32_t JPIV) override;
  void tableau_ready(const TableauView& view) override;
  void cut_added(const CutView& cut) override;
  void outcome(Outcome result, const Tabsolve& S) override;
  void run_ended(const RunEnd& end) override;

 private:
  enum class Stage { kBefore, kPhase1, kPhase2, kCut };
  void flush();
  std::string stage_name() const;

  std::unique_ptr<Markup> markup_;
  DocumentSink sink_;
  std::string out_;
  Precision precision_;       // the settings of the last event that had them
  std::int32_t n_typed_ = 0;  // the problem's own variables
  bool primal_ = true;        // the method of the phase running
  Stage stage_ = Stage::kBefore;
  std::int32_t cuts_ = 0;
  std::int32_t tableaux_ = 0;
  PivotCode code_ = PivotCode::kOptimal;
  std::int32_t ipiv_ = -1;
  std::int32_t jpiv_ = -1;
  bool outcome_written_ = false;
};

}  // namespace tabsolve
