// The cycling watch on synthetic pivot sequences: each a walk through bases
// that are all different, then (for the cycles) a round of a cycle of L
// pivots that brings back its first basis. The watch must stop on the
// pivot that first brings a basis back or later, never earlier, and by the
// pivot basis_watch.hpp promises at the latest; a walk that never repeats
// a basis must never be stopped.
#include "tabsolve/basis_watch.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace tabsolve {
namespace {

// A basis as the column of each row 1..M; consecutive bases of a walk
// differ in one row, as after a pivot.
using Basis = std::vector<std::int32_t>;

// Feeds the walk to a watch started on walk[0]: the pivot number (1 for the
// pivot to walk[1]) on which the watch stops, 0 when it never does.
std::int64_t stopping_pivot(const std::vector<Basis>& walk) {
  const auto M = static_cast<std::int32_t>(walk[0].size());
  BasisList BASIS{"BASIS"};
  for (std::int32_t i = 1; i <= M; ++i) BASIS(i) = walk[0][static_cast<std::size_t>(i - 1)];
  BasisWatch watch;
  watch.start(BASIS, M);
  for (std::size_t p = 1; p < walk.size(); ++p) {
    std::int32_t IPIV = 0;
    std::int32_t changed = 0;
    for (std::int32_t i = 1; i <= M; ++i) {
      if (walk[p][static_cast<std::size_t>(i - 1)] != BASIS(i)) {
        IPIV = i;
        ++changed;
      }
    }
    EXPECT_EQ(changed, 1) << "the walk's basis " << p << " is no pivot away";
    if (changed != 1) return -1;
    const std::int32_t JPIV = walk[p][static_cast<std::size_t>(IPIV - 1)];
    if (watch.pivot_returns(BASIS, M, IPIV, JPIV)) return static_cast<std::int64_t>(p);
    BASIS(IPIV) = JPIV;
  }
  return 0;
}

// Three rows over disjoint columns: row 1 columns 1..70, row 2 71..80,
// row 3 81..100. The cycle keeps row 3 at 81; the walk before it keeps
// row 2 at 71 and row 3 above 81, so no basis of it is one of the cycle's.

// The bases of a cycle of L pivots, its first basis (1, 71, 81) not
// repeated at the end: up to 70 pivots along row 1; else L / 50 (even)
// rows of 50 bases, back and forth, whose last basis is one pivot from
// the first.
std::vector<Basis> cycle_of(std::int32_t L) {
  std::vector<Basis> cycle;
  if (L <= 70) {
    for (std::int32_t x = 1; x <= L; ++x) cycle.push_back({x, 71, 81});
    return cycle;
  }
  EXPECT_EQ(L % 100, 0);
  for (std::int32_t y = 0; y < L / 50; ++y) {
    for (std::int32_t k = 0; k < 50; ++k) cycle.push_back({y % 2 == 0 ? 1 + k : 50 - k, 71 + y, 81});
  }
  return cycle;
}

// mu bases back and forth over rows 1 and 3, reversed, so that the last
// one, (1, 71, 82), is one pivot from the cycle's first.
std::vector<Basis> walk_before(std::int32_t mu) {
  std::vector<Basis> walk;
  for (std::int32_t y = 0; static_cast<std::int32_t>(walk.size()) < mu; ++y) {
    for (std::int32_t k = 0; k < 70 && static_cast<std::int32_t>(walk.size()) < mu; ++k)
      walk.push_back({y % 2 == 0 ? 1 + k : 70 - k, 71, 82 + y});
  }
  EXPECT_LE(mu, 70 * 19);
  return {walk.rbegin(), walk.rend()};
}

TEST(BasisWatch, StopsACycleByThePromisedPivot) {
  struct Case {
    std::int32_t L;       // pivots of the cycle
    std::int32_t mu;      // pivots before it
    std::int64_t latest;  // up to 64 pivots: mu + L; else (mu + L) * 32 / 31, rounded down
  };
  const std::vector<Case> cases = {
      {2, 0, 2},      {2, 1000, 1002},  {64, 0, 64},   {64, 300, 364}, {65, 0, 67},
      {65, 100, 170}, {65, 1000, 1099}, {200, 0, 206}, {200, 57, 265}, {200, 1300, 1548},
  };
  for (const Case& c : cases) {
    std::vector<Basis> walk = walk_before(c.mu);
    const std::vector<Basis> cycle = cycle_of(c.L);
    // Three rounds of the cycle: more than any stop may take.
    for (int round = 0; round < 3; ++round) walk.insert(walk.end(), cycle.begin(), cycle.end());
    const std::int64_t stop = stopping_pivot(walk);
    EXPECT_GE(stop, c.mu + c.L) << "cycle of " << c.L << " after " << c.mu;
    EXPECT_LE(stop, c.latest) << "cycle of " << c.L << " after " << c.mu;
  }
}

TEST(BasisWatch, ALongWalkThatNeverRepeatsIsNeverStopped) {
  // Ten rows of ten columns each, row r's column 10r + 1 + (digit r) of the
  // reflected decimal Gray code of the pivot number: one digit changes per
  // pivot and no basis comes back.
  constexpr std::int32_t kRows = 10;
  constexpr std::int64_t kPivots = 200000;
  std::vector<Basis> walk;
  for (std::int64_t t = 0; t <= kPivots; ++t) {
    std::array<std::int32_t, kRows + 1> digits{};
    std::int64_t rest = t;
    for (std::int32_t r = 0; r < kRows; ++r, rest /= 10)
      digits[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(rest % 10);
    Basis basis(kRows);
    for (std::int32_t r = 0; r < kRows; ++r) {
      const std::int32_t d = digits[static_cast<std::size_t>(r)];
      const bool reflected = digits[static_cast<std::size_t>(r + 1)] % 2 == 1;
      basis[static_cast<std::size_t>(r)] = 10 * r + 1 + (reflected ? 9 - d : d);
    }
    walk.push_back(basis);
  }
  EXPECT_EQ(stopping_pivot(walk), 0);
}

}  // namespace
}  // namespace tabsolve
