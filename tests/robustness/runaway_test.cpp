// Runs generated problems and networks through the whole programs and holds
// them to finite, cycle-free runs (robustness_measure prints the figures).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "robustness/measure.hpp"
#include "tabsolve/texts.hpp"

namespace {

TEST(Robustness, SimplexRunsEndWithoutRepeatedBases) {
  const auto problems = robustness::generate_problems(50, 20261223, false);
  std::vector<robustness::RunStats> runs;
  for (const auto& p : problems) {
    runs.push_back(robustness::run_problem(p, 100000));
    const auto& r = runs.back();
    EXPECT_FALSE(r.runaway) << r.family << "\n" << p.input;
    for (const auto& c : r.calls)
      EXPECT_FALSE(c.repeated_basis) << r.family << " (" << c.kind << ")\n" << p.input;
    EXPECT_EQ(r.end.find("run-time error"), std::string::npos) << r.end << "\n" << p.input;
  }
}

TEST(Robustness, EveryAugmentingPathCarriesAtLeastOne) {
  const robustness::Network net = robustness::adversarial_network(7, 100, 300);
  for (std::int64_t big : {10, 100, 1000}) {
    const auto r = robustness::run_network(robustness::rescale(net, 100, big), 1000000);
    EXPECT_FALSE(r.capped);
    EXPECT_LE(r.iterations - 1, r.max_flow) << net.text();
  }
}

}  // namespace

// Dialogues on which a simplex call cycles: found by fuzzing, each would
// bring a basis back for ever. Each must end with the cycling stop, after
// its last tableau and before any basis has come back.
TEST(Robustness, KnownCyclingDialoguesEnd) {
  int dialogues = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ROBUSTNESS_DIR "/cycling")) {
    ++dialogues;
    std::ifstream f(entry.path(), std::ios::binary);
    const std::string input((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const auto r = robustness::run_problem({entry.path().filename().string(), input}, 100000);
    for (const auto& c : r.calls) EXPECT_FALSE(c.repeated_basis) << entry.path() << " (" << c.kind << ")";
    EXPECT_FALSE(r.runaway) << entry.path();
    EXPECT_EQ(r.end, tabsolve::text(tabsolve::Text::kSimplexCycles)) << entry.path();
  }
  EXPECT_GE(dialogues, 3);
}

// A Klee-Minty cube takes 1219 pivots in one call, far more than the bases
// the cycling watch keeps, and none comes back: it ends at its optimum.
TEST(Robustness, LongCallsThatDoNotCycleAreNotStopped) {
  const auto r = robustness::run_problem(robustness::klee_minty_problem(14), 100000);
  ASSERT_FALSE(r.calls.empty());
  EXPECT_EQ(r.calls.back().pivots, 1219);
  EXPECT_NE(r.end, tabsolve::text(tabsolve::Text::kSimplexCycles));
  EXPECT_EQ(r.end.find("run-time error"), std::string::npos) << r.end;
}
