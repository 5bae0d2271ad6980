// Whole runs in-process: the terminal dialogue, and random hostile answers
// that must always end in a stop or a run-time error report.
#include "tabsolve/run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

namespace tabsolve {
namespace {

struct Result {
  int status;
  std::string out;
  std::string err;
};

Result run_on(const std::string& input, bool terminal) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = run({}, in, out, err, terminal);
  return {status, out.str(), err.str()};
}

// On a terminal every read ends the prompt's line itself, and the echo's
// first empty record then writes nothing in front: the bytes are those of
// the redirected run.
TEST(Run, TerminalDialogueGivesTheSameBytes) {
  for (const char* input : {"4\n2\n-1 -1 0 0\n2 2 1 0 7\n-2 2 0 1 1\n1\n0\ns\n", "2\n1\n1 0\n1 1 -1\n0\n2\n",
                            "5\n2\n-1 -1 0 0 0\n1 2 0 1 0 4\n3 1 0 0 1 6\n1\n5\n4\nn\n", "2\n1\n1 x\n"}) {
    const Result t = run_on(input, true);
    const Result r = run_on(input, false);
    EXPECT_EQ(t.out, r.out) << input;
    EXPECT_EQ(t.err, r.err) << input;
    EXPECT_EQ(t.status, r.status) << input;
  }
}

// A random value: mostly small numbers, now and then a huge, tiny,
// malformed or missing one, so that runs reach every stage of a run.
std::string value(std::mt19937& rng) {
  std::uniform_int_distribution<int> small(-9, 9);
  switch (std::uniform_int_distribution<int>(0, 59)(rng)) {
    case 0: return "1e300";
    case 1: return "-1e-300";
    case 2: return "2147483648";
    case 3: return "x";
    case 4: return "/";
    case 5: return ",";
    case 6: return "0.0037";
    case 7: return std::to_string(small(rng)) + ".5";
    case 8: return std::to_string(small(rng)) + "/3";
    default: return std::to_string(small(rng));
  }
}

// The answers of one run in the dialogue's shape: counts, costs, rows, the
// method, a basis (or 0), the cut answer; sometimes cut short.
std::string dialogue(std::mt19937& rng) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int n = pick(0, 9) == 0 ? pick(-2, 120) : pick(1, 6);
  const int m = pick(0, 9) == 0 ? pick(-2, 60) : pick(1, 4);
  std::string s = std::to_string(n) + "\n" + std::to_string(m) + "\n";
  const int rows = std::min(std::max(m, 0), 4);
  const int cols = std::min(std::max(n, 0), 6);
  for (int i = 0; i <= rows; ++i) {
    for (int j = 0; j < cols + (i > 0 ? 1 : 0); ++j) s += value(rng) + " ";
    s += "\n";
  }
  s += std::to_string(pick(0, 9) == 0 ? pick(-1, 3) : pick(0, 1)) + "\n";
  const int basis = pick(0, 2) == 0 ? 1 : rows;
  for (int i = 0; i < basis; ++i)
    s += std::to_string(pick(0, 3) == 0 ? pick(-1, cols + 2) : pick(0, cols)) + "\n";
  s += pick(0, 1) ? "S\n" : "N\n";
  if (pick(0, 9) == 0) s.resize(static_cast<std::size_t>(pick(0, static_cast<int>(s.size()))));
  return s;
}

// The checks here are weak on their own (every run ends with a stop or a
// report); the strength of this test is the sanitizer build, where an
// out-of-bounds access or undefined behaviour on any of these inputs fails.
TEST(Run, HostileAnswersAlwaysEndProperly) {
  std::mt19937 rng(7);
  int stops = 0;
  int reports = 0;
  for (int k = 0; k < 500; ++k) {
    const std::string input = dialogue(rng);
    const Result r = run_on(input, false);
    ASSERT_TRUE(r.status == 0 || r.status == 1) << input;
    if (r.status == 0) {
      ++stops;
      EXPECT_TRUE(r.err.empty()) << input;
    } else {
      ++reports;
      EXPECT_EQ(r.err.rfind("\r\nrun-time error F", 0), 0u) << input;
    }
    ASSERT_GE(r.out.size(), 2u);
    EXPECT_EQ(r.out.substr(r.out.size() - 2), "\r\n") << input;
  }
  EXPECT_GT(stops, 150);
  EXPECT_GT(reports, 50);
}

}  // namespace
}  // namespace tabsolve
