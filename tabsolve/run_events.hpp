// tabsolve: the events of a run, for what follows it beside the console
// (the documents of --html and --latex). The driver, the simplex procedure
// and the cut loop report each event where it happens, with the state it
// concerns; a run without an observer (Tabsolve::events null) only tests
// the pointer at each event.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "console/errors.hpp"
#include "tabsolve/findpivot.hpp"
#include "tabsolve/run_state.hpp"

namespace tabsolve {

// A tableau as the console prints it: rows 0..M, columns 0..N of A, the
// basic column of each row, and the entry marked as the next pivot
// (IPIV, JPIV; outside the table when there is none).
struct TableauView {
  const Precision& PRECISION;
  const Tableau& A;
  const BasisList& BASIS;
  std::int32_t M;
  std::int32_t N;
  std::int32_t IPIV;
  std::int32_t JPIV;
};

// A Gomory cut once its row and its slack column stand in the tableau, before
// the dual simplex run that installs it: row `row` holds the generating row
// rounded down, so the fractional part of column J (0..slack-1) is
// A(generating, J) - A(row, J).
struct CutView {
  const Precision& PRECISION;
  const Tableau& A;
  const BasisList& BASIS;
  std::int32_t number;      // 1 for the first cut of the run
  std::int32_t generating;  // the row the cut comes from
  std::int32_t row;         // the cut's row
  std::int32_t slack;       // the cut's slack column, basic in `row`
};

// The result a run reached, reported just before the stop that ends it.
enum class Outcome {
  kOptimal,          // phase II optimal, no cuts asked for
  kUnbounded,        // phase II unbounded, no cuts asked for
  kInfeasible,       // phase I above zero, or the dual method found no entering column
  kIntegerFound,     // every right-hand side integral (" INTEGER SOLUTION FOUND ")
  kNoIntegerExists,  // the dual method found a cut problem infeasible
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
  // A phase starts (1 or 2) over the problem's N columns and NART
  // artificial columns after them.
  virtual void phase_started(std::int32_t phase, std::int32_t N, std::int32_t NART) = 0;
  // The pivot selection's result, before the tableau it was made on.
  virtual void pivot_chosen(PivotCode CODE, std::int32_t IPIV, std::int32_t JPIV) = 0;
  // A tableau, right after the console has printed it.
  virtual void tableau_ready(const TableauView& view) = 0;
  virtual void cut_added(const CutView& cut) = 0;
  // The result, with the state holding the last tableau.
  virtual void outcome(Outcome result, const Tabsolve& S) = 0;
  // The last event of every run that reached the dialogue.
  virtual void run_ended(const RunEnd& end) = 0;
};

}  // namespace tabsolve
