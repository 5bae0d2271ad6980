// Test helper: runs flowcut in-process on a text and reads back what its
// report states: the flow value, the cut, the arc list, the path deltas and
// the totals.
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

Run run_flowcut(const std::string& input, bool terminal = false);

// The records of `out`, split at CR LF, without the last CR LF.
std::vector<std::string> lines_of(const std::string& out);

ParsedReport parse_report(const std::string& out);

}  // namespace flowcut_test
