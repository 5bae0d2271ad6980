// Measurements of how long the solvers run: pivots per simplex call, cuts
// per run and repeated bases for tabsolve; augmenting paths against the flow
// value for flowcut. Whole runs are made in-process on generated input text,
// and the run's state is read at each printed tableau.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace robustness {

// ---- tabsolve

// One generated problem: its family and the dialogue text typed in.
struct Problem {
  std::string family;
  std::string input;
};

// Generates `count` problems of every family, from `seed`; `large` adds
// full-size problems (50 rows, 100 columns).
std::vector<Problem> generate_problems(int count_per_family, std::uint64_t seed, bool large);

// Klee and Minty's cube of dimension d (d rows, 2d columns), slack basis,
// primal method.
Problem klee_minty_problem(int d);

// What one simplex call did.
struct CallStats {
  std::string kind;                // "phase I", "phase II" or "cut"
  std::int64_t pivots = 0;         // tableaux printed minus one
  std::int64_t degenerate = 0;     // pivots that left the objective value as it was
  std::int64_t longest_stall = 0;  // most degenerate pivots in a row
  bool repeated_basis = false;     // a basis (as a set of columns) came back
};

// What one whole run did.
struct RunStats {
  std::string family;
  std::vector<CallStats> calls;
  int cuts = 0;
  std::string end;       // the last line of the run, or the run-time error
  bool runaway = false;  // a call passed the pivot cap and was ended
  double seconds = 0.0;
};

// Runs one problem in-process. A call that passes `pivot_cap` pivots is
// ended (the run then ends with the write error report) and marked.
RunStats run_problem(const Problem& p, std::int64_t pivot_cap);

// The figures of many runs, as text: distributions of pivots per call (by
// kind), of degenerate pivots and stalls, of cuts per run, the ends of the
// runs, repeated bases and runaways.
std::string simplex_report(const std::vector<RunStats>& runs);

// ---- flowcut

struct FlowRun {
  std::int64_t iterations = 0;  // label tables printed: augmenting paths + 1
  std::int64_t max_flow = 0;    // the maximum flow, computed here (64 bits)
  bool capped = false;          // ended after `iteration_cap` iterations
  double seconds = 0.0;
};

// A network: source, sink and arcs (tail, head, capacity).
struct Network {
  int source = 1;
  int sink = 2;
  std::vector<std::array<std::int64_t, 3>> arcs;
  std::string text() const;
};

// Runs flowcut in-process on `net`; ends the run after `iteration_cap`
// iterations.
FlowRun run_network(const Network& net, std::int64_t iteration_cap);

// Maximum flow by a shortest-path augmenting method (the reference).
std::int64_t reference_max_flow(const Network& net);

// Searches, from `seed`, small networks whose capacities are `big` or 1 for
// the one that needs the most augmenting paths; gives it.
Network adversarial_network(std::uint64_t seed, std::int64_t big, int rounds);

// The same network with every capacity `big` replaced by `new_big`.
Network rescale(const Network& net, std::int64_t big, std::int64_t new_big);

}  // namespace robustness
