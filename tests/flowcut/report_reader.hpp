// Test helper: runs flowcut in-process on a text and reads back what its
// report states: the flow value, the cut, the arc list, the path deltas and
// the totals; and the trace: the echo of the network, each iteration's
// labels and augmenting path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace flowcut_test {

struct ArcLine {
  int i = 0;
  int j = 0;
  std::int64_t flow = 0;
  bool saturated = false;
};

struct Run {
  int status = -1;
  std::string out;
  std::string err;
};

struct ParsedReport {
  bool ok = false;  // every part was found and well formed
  std::string problem;
  std::int64_t flow_value = 0;
  std::vector<int> cut;
  std::vector<ArcLine> arcs;
  std::vector<std::int64_t> deltas;
  int iterations = 0;  // the totals line
  int backward = 0;
};

// One arc of the echo, or one line of an augmenting path.
struct EchoArc {
  int i = 0;
  int j = 0;
  std::int64_t cap = 0;
};
struct PathLine {
  bool backward = false;
  int tail = 0;
  int head = 0;
  std::int64_t new_flow = 0;
};

struct TraceIteration {
  int iter = 0;
  std::vector<int> p;    // p[0] is node 1
  std::vector<int> eps;  // as the table shows it, 999 for the source
  std::int64_t delta = 0;
  std::vector<PathLine> path;  // empty in the last iteration
};

struct Trace {
  bool ok = false;
  std::string problem;
  int source = 0;
  int sink = 0;
  std::vector<EchoArc> echo;
  std::vector<TraceIteration> iterations;
};

Run run_flowcut(const std::string& input, bool terminal = false, const std::vector<std::string>& args = {});

// The records of `out`, split at CR LF, without the last CR LF.
std::vector<std::string> lines_of(const std::string& out);

ParsedReport parse_report(const std::string& out);

// The trace of a run whose numbers all fit their columns.
Trace parse_trace(const std::string& out);

}  // namespace flowcut_test
