// tabsolve: the whole state of a run, one instance per run, handed to every
// step: the solver's tables (tableau.hpp) and, apart from them, what the
// tableau printer keeps from one tableau to the next (tabprint.hpp).
#pragma once

#include <cstdint>
#include <functional>

#include "tabsolve/tableau.hpp"
#include "tabsolve/tabprint.hpp"

namespace tabsolve {

class RunObserver;
// The observer of every run that has no other: it does nothing.
RunObserver& quiet_observer();

struct Tabsolve {
  Precision PRECISION;
  Tableau A;
  BasisList BASIS{"BASIS"};
  CostList C{"C"};
  std::int32_t N = 0;       // the problem's own columns (one more per cut)
  std::int32_t M = 0;       // constraint rows (one more per cut)
  std::int32_t PRIMAL = 0;  // 1 = primal simplex, 0 = dual simplex
  std::int32_t NART = 0;    // artificial columns, always N+1..N+NART
  double ZSTAR = 0.0;       // objective value returned by SIMPLEX
  char RISP = ' ';          // answer to the cut question
  PrintScratch print;       // the printer's, read and written by TABPRINT alone
  // Told of each event of the run (run_events.hpp).
  std::reference_wrapper<RunObserver> events{quiet_observer()};
};

}  // namespace tabsolve
