// Runs generated problems and networks through the whole programs and holds
// them to finite, cycle-free runs; prints the figures.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "robustness/measure.hpp"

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
  std::fputs(robustness::simplex_report(runs).c_str(), stdout);
}

TEST(Robustness, EveryAugmentingPathCarriesAtLeastOne) {
  const robustness::Network net = robustness::adversarial_network(7, 100, 300);
  for (std::int64_t big : {10, 100, 1000}) {
    const auto r = robustness::run_network(robustness::rescale(net, 100, big), 1000000);
    EXPECT_FALSE(r.capped);
    EXPECT_LE(r.iterations - 1, r.max_flow) << net.text();
    std::printf("big=%lld max flow=%lld augmenting paths=%lld\n", static_cast<long long>(big),
                static_cast<long long>(r.max_flow), static_cast<long long>(r.iterations - 1));
  }
}

}  // namespace

// Dialogues on which a simplex call cycles: the basis comes back and the run
// would go on for ever. The simplex procedure has no iteration limit and no
// rule against cycling in floating point; whether to add one is open. Once it
// is settled, this test is enabled and every file here must end.
TEST(Robustness, DISABLED_KnownCyclingDialoguesEnd) {
  for (const auto& entry : std::filesystem::directory_iterator(ROBUSTNESS_DIR "/cycling")) {
    std::ifstream f(entry.path(), std::ios::binary);
    const std::string input((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const auto r = robustness::run_problem({entry.path().filename().string(), input}, 100000);
    for (const auto& c : r.calls) EXPECT_FALSE(c.repeated_basis) << entry.path() << " (" << c.kind << ")";
    EXPECT_FALSE(r.runaway) << entry.path();
  }
}
