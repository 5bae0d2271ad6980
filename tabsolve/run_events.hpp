// tabsolve: the events of a run, for what follows it beside the console
// (the documents of --html and --latex). The driver, the simplex procedure
// and the cut loop report each event where it happens, with the facts it
// concerns, to the run's observer (Tabsolve::events), which always exists:
// without documents it is one that does nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "console/errors.hpp"
#include "tabsolve/findpivot.hpp"
#include "tabsolve/run_state.hpp"

namespace tabsolve {

enum class Method { kPrimal, kDual };

// The method of a PRIMAL value that the dialogue let through (1 or 0).
inline Method method_of(std::int32_t PRIMAL) { return PRIMAL == 1 ? Method::kPrimal : Method::kDual; }

// A run of the simplex procedure that the driver starts: phase I (always
// primal, over the problem's N columns and NART artificial ones after them)
// or phase II (the user's method; NART artificial columns that may not
// enter).
struct PhaseStart {
  enum class Phase { kPhase1, kPhase2 };
  Phase phase;
  Method method;
  std::int32_t N;
  std::int32_t NART;
};

// A tableau as the console prints it: rows 0..M, columns 0..N of A, the
// basic column of each row, the pivot selection's result and the entry
// marked as the next pivot (IPIV, JPIV; outside the table when there is
// none).
struct TableauView {
  const Precision& PRECISION;
  const Tableau& A;
  const BasisList& BASIS;
  std::int32_t M;
  std::int32_t N;
  PivotCode CODE;
  std::int32_t IPIV;
  std::int32_t JPIV;
};

// A Gomory cut once its row and its slack column stand in the tableau, before
// the simplex run (with `method`) that installs it: row `row` holds the
// generating row rounded down, so the fractional part of column J
// (0..slack-1) is A(generating, J) - A(row, J).
struct CutView {
  const Precision& PRECISION;
  const Tableau& A;
  const BasisList& BASIS;
  std::int32_t number;      // 1 for the first cut of the run
  std::int32_t generating;  // the row the cut comes from
  std::int32_t row;         // the cut's row
  std::int32_t slack;       // the cut's slack column, basic in `row`
  Method method;            // of the simplex run that follows
};

// The result a run reached, reported just before the stop that ends it.
enum class Outcome {
  kOptimal,            // phase II optimal, no cuts asked for
  kUnbounded,          // phase II unbounded, no cuts asked for
  kInfeasiblePhase1,   // phase I ends above zero
  kInfeasibleDual,     // the dual method found no entering column in phase II
  kRedundantEquation,  // phase I leaves an artificial basic in a row of zeros
  kIntegerFound,       // every right-hand side integral (" INTEGER SOLUTION FOUND ")
  kNoIntegerExists,    // the dual method found a cut problem infeasible
};

// An outcome with the state holding the last tableau; `row` is the
// redundant equation's (0 for the other outcomes).
struct OutcomeView {
  Outcome result;
  const Tabsolve& S;
  std::int32_t row = 0;
};

// How the run ended: a stop (its text, none for the stop without text) or a
// run-time error report.
struct RunEnd {
  std::optional<console::RuntimeError> error;
  std::optional<std::string> stop_text;
};

class RunObserver {
 public:
  virtual ~RunObserver() = default;
  // The problem as typed, after the echo: S.N, S.M, S.C, rows 1..M of S.A,
  // S.PRIMAL, S.BASIS (S.BASIS(1) < 1: a phase I).
  virtual void problem_typed(const Tabsolve& S) = 0;
  virtual void phase_started(const PhaseStart& phase) = 0;
  // A tableau, right after the console has printed it.
  virtual void tableau_ready(const TableauView& view) = 0;
  virtual void cut_added(const CutView& cut) = 0;
  virtual void outcome(const OutcomeView& outcome) = 0;
  // The last event of every run that reached the dialogue.
  virtual void run_ended(const RunEnd& end) = 0;
};

// The observer of a run without documents: it does nothing.
class QuietObserver final : public RunObserver {
 public:
  void problem_typed(const Tabsolve&) override {}
  void phase_started(const PhaseStart&) override {}
  void tableau_ready(const TableauView&) override {}
  void cut_added(const CutView&) override {}
  void outcome(const OutcomeView&) override {}
  void run_ended(const RunEnd&) override {}
};

}  // namespace tabsolve
