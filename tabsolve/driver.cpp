// tabsolve: the driver. All units (the default unit for the prompts, 5 for
// the answers, 6 for the echo and the results) are the one console.
#include "tabsolve/driver.hpp"

#include "console/errors.hpp"
#include "console/format.hpp"
#include "tabsolve/dopivot.hpp"
#include "tabsolve/gomory.hpp"
#include "tabsolve/run_events.hpp"
#include "tabsolve/simplex.hpp"
#include "tabsolve/texts.hpp"
#include "tabsolve/tolerance.hpp"

namespace tabsolve {
namespace {

// The echo layout: fields of 7 columns with 3 decimals, 10 to a record,
// each record led by its line-control blank.
constexpr int kEchoFieldsPerRecord = 10;
constexpr int kEchoFieldWidth = 7;
constexpr int kEchoDecimals = 3;
// The row number in the basis prompt takes 5 columns.
constexpr int kBasisPromptRowWidth = 5;

void empty_record(console::RecordSink& out) { console::FreeRecord(out).end(); }

// Writes the values of `value(k)`, k = 1..count, in the echo layout. Like
// every write statement it makes at least one record: with no values (a
// count of 0 or below) that is an empty line.
template <typename Value>
void echo_values(console::RecordSink& out, std::int32_t count, Value value) {
  std::string rec;
  console::write_fields(out, rec, " ", " ", count, kEchoFieldsPerRecord, [&](std::string& r, std::int32_t k) {
    console::append_real_field(r, value(k + 1), kEchoFieldWidth, kEchoDecimals);
  });
}

void dialogue(console::Console& con, Tabsolve& S) {
  Tableau& A = S.A;
  console::FreeRecord(con).text(text(Text::kAskVariables)).end();
  // Counts beyond the tables are refused at once; zero and negative counts
  // go through the steps as written: empty loops and reads, and an index
  // outside the tables (N < 0 in phase I) ends with the subscript report.
  con.read_values(S.N);
  if (S.N > NMAX) console::stop(text(Text::kTooManyVariables));
  console::FreeRecord(con).text(text(Text::kAskConstraints)).end();
  con.read_values(S.M);
  if (S.M > MMAX) console::stop(text(Text::kTooManyConstraints));

  console::FreeRecord(con).text(text(Text::kAskCosts)).end();
  {
    console::ConsoleRead r = con.read();
    for (std::int32_t J = 1; J <= S.N; ++J) r.item(S.C(J));
    r.finish();
  }
  for (std::int32_t I = 1; I <= S.M; ++I) {
    console::FreeRecord(con).text(text(Text::kAskRowHead)).integer(I).text(text(Text::kAskRowTail)).end();
    console::ConsoleRead r = con.read();
    for (std::int32_t J = 1; J <= S.N; ++J) r.item(A(I, J));
    r.item(A(I, 0));
    r.finish();
  }

  for (std::int32_t I = 1; I <= S.M; ++I) S.BASIS(I) = 0;
  console::FreeRecord(con).text(text(Text::kAskMethod)).end();
  con.read_values(S.PRIMAL);
  if (S.PRIMAL != 0 && S.PRIMAL != 1) console::stop(text(Text::kPrimaleODuale));

  console::FreeRecord(con).text(text(Text::kAskBasis)).end();
  std::string prompt;
  for (std::int32_t I = 1; I <= S.M; ++I) {
    prompt.assign(text(Text::kAskBasisRow));
    console::append_int_field(prompt, I, kBasisPromptRowWidth);
    con.record(prompt);
    con.read_values(S.BASIS(I));
    if (S.BASIS(I) <= 0) {
      for (std::int32_t row = 1; row <= S.M; ++row) S.BASIS(row) = 0;
      break;
    }
  }
}

void echo(console::RecordSink& out, Tabsolve& S) {
  empty_record(out);
  console::FreeRecord(out).integer(S.N).end();
  console::FreeRecord(out).integer(S.M).end();
  empty_record(out);
  echo_values(out, S.N, [&](std::int32_t J) { return S.C(J); });
  empty_record(out);
  // A row's coefficients, then its right-hand side (alone when N <= 0).
  const std::int32_t coefficients = S.N > 0 ? S.N : 0;
  for (std::int32_t I = 1; I <= S.M; ++I) {
    empty_record(out);
    echo_values(out, coefficients + 1,
                [&](std::int32_t J) { return J <= coefficients ? S.A(I, J) : S.A(I, 0); });
  }
  empty_record(out);
  console::FreeRecord(out).integer(S.PRIMAL).end();
  empty_record(out);
  // The list ends with its first entry <= 0. The entries past the rows are
  // still 0 here (also BASIS(1) when M <= 0); after a full basis the 0 that
  // would stand beyond the table is written without reading past it.
  for (std::int32_t I = 1;; ++I) {
    const std::int32_t entry = I <= MMAX ? S.BASIS(I) : 0;
    console::FreeRecord(out).integer(entry).end();
    if (entry <= 0) break;
  }
}

void phase_one(console::RecordSink& out, Tabsolve& S) {
  Tableau& A = S.A;
  const std::int32_t N = S.N;
  const std::int32_t M = S.M;
  if (S.PRIMAL != 1) console::stop(kDualNeedsBasis);
  // In 64 bits: the counts may be negative down to -(2^31 - 1) each.
  const std::int64_t last_artificial = std::int64_t{N} + M;
  if (last_artificial > NMAX) console::stop(text(Text::kPhase1TooLarge));

  for (std::int32_t I = 1; I <= M; ++I) {
    if (A(I, 0) < 0.0) {
      for (std::int32_t J = 0; J <= N; ++J) A(I, J) = -A(I, J);
    }
  }
  for (std::int32_t I = 1; I <= M; ++I) {
    S.NART = I;
    const std::int32_t J = N + I;
    for (std::int32_t row = 1; row <= M; ++row) A(row, J) = 0.0;
    A(I, J) = 1.0;
    S.BASIS(I) = J;
  }
  for (std::int32_t J = 0; J <= N; ++J) A(0, J) = 0.0;
  for (std::int32_t J = N + 1; J <= last_artificial; ++J) A(0, J) = 1.0;

  out.record(" PHASE 1  ");
  S.events.get().phase_started({PhaseStart::Phase::kPhase1, Method::kPrimal, N, S.NART});
  SIMPLEX(out, S, 0);  // S.PRIMAL is 1 here
  if (!ZERO(S.ZSTAR, S.PRECISION.EPS)) {
    console::FreeRecord(out).text(kPhase1Infeasible).end();
    S.events.get().outcome({Outcome::kInfeasiblePhase1, S});
    console::stop(kPhase1Infeasible);
  }

  // Artificials still basic sit at level zero: pivot each out on the first
  // non-zero of its row among the problem's own columns.
  for (std::int32_t I = 1; I <= M; ++I) {
    if (S.BASIS(I) <= N) continue;
    std::int32_t entering = 0;
    for (std::int32_t J = 1; J <= N; ++J) {
      if (!ZERO(A(I, J), S.PRECISION.EPS)) {
        entering = J;
        break;
      }
    }
    if (entering == 0) {
      console::FreeRecord(out).text(text(Text::kRedundantHead)).integer(I).text(" is redundant").end();
      S.events.get().outcome({Outcome::kRedundantEquation, S, I});
      console::stop(kRedundantEquations);
    }
    DOPIVOT(S.PRECISION, N + S.NART, M, A, S.BASIS, I, entering);
  }
}

void phase_two(console::RecordSink& out, Tabsolve& S) {
  Tableau& A = S.A;
  A(0, 0) = 0.0;
  for (std::int32_t J = 1; J <= S.N; ++J) A(0, J) = S.C(J);
  for (std::int32_t J = S.N + 1; J <= S.N + S.NART; ++J) A(0, J) = 0.0;
  out.record(" ");
  out.record(" PHASE II ");
  S.events.get().phase_started({PhaseStart::Phase::kPhase2, method_of(S.PRIMAL), S.N, S.NART});
  SIMPLEX(out, S, S.NART);
  if (S.ZSTAR >= S.PRECISION.RINF) {
    S.events.get().outcome({Outcome::kInfeasibleDual, S});
    console::stop();
  }
}

}  // namespace

void drive(console::Console& con, Tabsolve& S) {
  set_precision(S.PRECISION);
  dialogue(con, S);
  echo(con, S);
  S.events.get().problem_typed(S);
  S.NART = 0;
  if (S.BASIS(1) < 1) phase_one(con, S);
  phase_two(con, S);
  gomory_cuts(con, S);
}

}  // namespace tabsolve
