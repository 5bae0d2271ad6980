// The measurements by hand, with larger budgets than the tests:
//   robustness_measure simplex [problems per family] [seed]
//   robustness_measure flow [search rounds] [seed]
//   robustness_measure gadget
//   robustness_measure klee [dimension]
//   robustness_measure file DIALOGUE-FILE
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "robustness/measure.hpp"

namespace {

int simplex(int count, std::uint64_t seed) {
  const auto problems = robustness::generate_problems(count, seed, true);
  std::vector<robustness::RunStats> runs;
  runs.reserve(problems.size());
  for (const auto& p : problems) {
    runs.push_back(robustness::run_problem(p, 1000000));
    bool repeated = false;
    for (const auto& c : runs.back().calls) repeated = repeated || c.repeated_basis;
    if (runs.back().runaway || repeated) {
      std::printf("=== %s:\n%s\n", runs.back().family.c_str(), p.input.c_str());
    }
  }
  std::fputs(robustness::simplex_report(runs).c_str(), stdout);
  for (const auto& r : runs) {
    if (r.family.rfind("Klee-Minty", 0) == 0) {
      std::printf("%s: %lld pivots\n", r.family.c_str(), static_cast<long long>(r.calls.back().pivots));
    }
  }
  return 0;
}

int flow_table(const robustness::Network& net, std::int64_t big);

int flow(int rounds, std::uint64_t seed) {
  const std::int64_t big = 100;
  return flow_table(robustness::adversarial_network(seed, big, rounds), big);
}

// The zig-zag gadget of the augmenting-path method (a middle arc of
// capacity 1 between two routes of capacity `big`), each route through a
// node of its own, under every numbering of its 8 nodes: the numbering that
// needs the most augmenting paths.
robustness::Network gadget(std::int64_t big) {
  // nodes: 0 s, 1 t, 2 a, 3 b, 4 x, 5 y, 6 w, 7 z
  const int arcs[][3] = {{0, 4, 0}, {4, 2, 0}, {0, 5, 0}, {5, 3, 0}, {2, 6, 0},
                         {6, 1, 0}, {3, 7, 0}, {7, 1, 0}, {2, 3, 1}};
  std::array<int, 8> label = {1, 2, 3, 4, 5, 6, 7, 8};
  robustness::Network best;
  std::int64_t best_iterations = -1;
  do {
    robustness::Network n;
    n.source = label[0];
    n.sink = label[1];
    for (const auto& a : arcs) n.arcs.push_back({label[a[0]], label[a[1]], a[2] == 1 ? 1 : big});
    const auto r = robustness::run_network(n, 1000000);
    if (r.iterations > best_iterations) {
      best_iterations = r.iterations;
      best = n;
    }
  } while (std::next_permutation(label.begin(), label.end()));
  return best;
}

int flow_table(const robustness::Network& net, std::int64_t big) {
  std::printf("network (capacities %lld or 1):\n%s", static_cast<long long>(big), net.text().c_str());
  for (std::int64_t c : {10LL, 100LL, 1000LL, 10000LL, 100000LL, 1000000LL, 1073741823LL, 2147483647LL}) {
    const auto n = robustness::rescale(net, big, c);
    const auto r = robustness::run_network(n, 2000000);
    std::printf(
        "big=%-10lld max flow=%-11lld iterations=%-8lld%s paths/flow=%.4f  %.3f s (%.2f us/iteration)\n",
        static_cast<long long>(c), static_cast<long long>(r.max_flow), static_cast<long long>(r.iterations),
        r.capped ? " (capped)" : "",
        r.max_flow > 0 ? static_cast<double>(r.iterations - 1) / static_cast<double>(r.max_flow) : 0.0,
        r.seconds, 1e6 * r.seconds / static_cast<double>(r.iterations));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "simplex";
  const int count = argc > 2 ? std::atoi(argv[2]) : 200;
  const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  if (mode == "simplex") return simplex(count, seed);
  if (mode == "flow") return flow(count, seed);
  if (mode == "file" && argc > 2) {
    // One dialogue from a file: what each simplex call did.
    std::FILE* f = std::fopen(argv[2], "rb");
    if (f == nullptr) return 2;
    std::string input;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) input.append(buf, n);
    std::fclose(f);
    const auto r = robustness::run_problem({"file", input}, 1000000);
    for (const auto& c : r.calls) {
      std::printf("%-8s pivots=%lld degenerate=%lld longest stall=%lld%s\n", c.kind.c_str(),
                  static_cast<long long>(c.pivots), static_cast<long long>(c.degenerate),
                  static_cast<long long>(c.longest_stall), c.repeated_basis ? " REPEATED BASIS" : "");
    }
    std::printf("cuts=%d end: %s%s\n", r.cuts, r.end.c_str(), r.runaway ? " (runaway)" : "");
    return 0;
  }
  if (mode == "klee") {
    // Klee and Minty's cube of dimension `count`: pivots and time.
    const auto r = robustness::run_problem(robustness::klee_minty_problem(count), 100000000);
    std::printf("Klee-Minty d=%d: %lld pivots, %.2f s, %.1f us/pivot\n", count,
                static_cast<long long>(r.calls.back().pivots), r.seconds,
                1e6 * r.seconds / static_cast<double>(r.calls.back().pivots));
    return 0;
  }
  if (mode == "gadget") return flow_table(gadget(100), 100);
  std::fprintf(stderr, "usage: robustness_measure simplex|flow [count] [seed]\n");
  return 2;
}
