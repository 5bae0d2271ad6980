// tabsolve: the cut loop. The new row is the generating row rounded down;
// the basis installation of the next SIMPLEX call subtracts the generating
// row from it, which leaves Gomory's fractional cut with its slack basic.
#include "tabsolve/gomory.hpp"

#include "console/errors.hpp"
#include "tabsolve/run_events.hpp"
#include "tabsolve/simplex.hpp"
#include "tabsolve/texts.hpp"
#include "tabsolve/tolerance.hpp"

namespace tabsolve {
namespace {

// The answer's first character is one of the yes letters of the run's
// language, in either case.
bool is_yes(char answer) {
  for (const char yes : text(Text::kYes)) {
    if (answer == yes || answer == static_cast<char>(yes - 'A' + 'a')) return true;
  }
  return false;
}

}  // namespace

void gomory_cuts(console::Console& con, Tabsolve& S) {
  Tableau& A = S.A;
  const double EPS = S.PRECISION.EPS;
  console::FreeRecord(con).text(text(Text::kAskCuts)).end();
  const std::string answer = con.read_line();
  S.RISP = answer.empty() ? ' ' : answer.front();
  if (!is_yes(S.RISP)) {
    S.events.get().outcome({S.ZSTAR <= -S.PRECISION.RINF ? Outcome::kUnbounded : Outcome::kOptimal, S});
    console::stop(kDone);
  }

  S.NART = 0;
  for (std::int32_t cut = 1;; ++cut) {
    if (S.ZSTAR >= S.PRECISION.RINF) {
      S.events.get().outcome({Outcome::kNoIntegerExists, S});
      console::stop(kNoIntegerSolution);
    }

    std::int32_t generating = 0;
    for (std::int32_t I = 1; I <= S.M; ++I) {
      const double b = A(I, 0);
      if (b - static_cast<double>(TRUNC(b, EPS)) > EPS) {
        generating = I;
        break;
      }
    }
    if (generating == 0) {
      console::FreeRecord(con).text(" INTEGER SOLUTION FOUND ").end();
      S.events.get().outcome({Outcome::kIntegerFound, S});
      console::stop();
    }
    console::FreeRecord(con).text(text(Text::kGeneratingRow)).integer(generating).end();

    S.M = S.M + 1;
    if (S.M > MMAX) console::stop(kTooManyRows);
    for (std::int32_t J = 0; J <= S.N; ++J) A(S.M, J) = static_cast<double>(TRUNC(A(generating, J), EPS));

    S.N = S.N + 1;
    for (std::int32_t J = 0; J <= S.M; ++J) A(J, S.N) = 0.0;
    A(S.M, S.N) = 1.0;
    S.BASIS(S.M) = S.N;

    S.PRIMAL = 0;
    S.events.get().cut_added({S.PRECISION, A, S.BASIS, cut, generating, S.M, S.N, method_of(S.PRIMAL)});
    SIMPLEX(con, S, S.NART);
  }
}

}  // namespace tabsolve
