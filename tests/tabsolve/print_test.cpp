// The tableau printer: whole tables compared byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/console.hpp"
#include "console/errors.hpp"
#include "tabsolve/dopivot.hpp"
#include "tabsolve/tabprint.hpp"
#include "tests/tabsolve/example_tableau.hpp"

namespace tabsolve {
namespace {

const std::string kSep = "  +" + std::string(75, '-');

// Prints the tableau of S with the printer's scratch `scratch` on a fresh
// console and gives the bytes, the console closed at the end.
std::string print_with(PrintScratch& scratch, const Tabsolve& S, std::int32_t M, std::int32_t N,
                       std::int32_t IPIV, std::int32_t JPIV) {
  std::istringstream in;
  std::ostringstream out;
  console::Console con(in, out, false);
  TABPRINT(con, S.PRECISION, scratch, M, N, S.A, S.BASIS, IPIV, JPIV);
  con.close_unit();
  return out.str();
}

// The same with the run's own scratch, which keeps the lines.
std::string print(Tabsolve& S, std::int32_t M, std::int32_t N, std::int32_t IPIV, std::int32_t JPIV) {
  return print_with(S.print, S, M, N, IPIV, JPIV);
}

std::string lines(const std::vector<std::string>& ls) {
  std::string s;
  for (std::size_t k = 0; k < ls.size(); ++k) s += (k ? "\r\n" : "") + ls[k];
  return s + "\r\n";
}

TEST(Tabprint, ExampleWithPivotMark) {
  auto S = example_tableau();
  EXPECT_EQ(kSep.size(), 78u);
  EXPECT_EQ(print(*S, 2, 4, 2, 2), lines({
                                       kSep,
                                       "-z|  -7/2  |   0    -1/2     0     3/2   ",
                                       kSep,
                                       "x1|    2   |   1     1/2     0      0    ",
                                       "x3|   3/2  |   0      1*     1    -1/4   ",
                                       kSep,
                                       "",
                                   }));
  // The final tableau of a run: -1 marks nothing, nor does N+1.
  EXPECT_EQ(print(*S, 2, 4, -1, 5), lines({
                                        kSep,
                                        "-z|  -7/2  |   0    -1/2     0     3/2   ",
                                        kSep,
                                        "x1|    2   |   1     1/2     0      0    ",
                                        "x3|   3/2  |   0      1      1    -1/4   ",
                                        kSep,
                                        "",
                                    }));
}

TEST(Tabprint, ObjectiveRowOnlyAndWideBasicColumn) {
  auto S = std::make_unique<Tabsolve>();
  S->A(0, 0) = 7;
  S->A(0, 1) = -1;
  EXPECT_EQ(print(*S, 0, 1, -1, -1), lines({kSep, "-z|    7   |  -1    ", kSep, ""}));
  S->A(1, 0) = 2;
  S->A(1, 1) = 1;
  S->BASIS(1) = 12;
  EXPECT_EQ(print(*S, 1, 1, 1, 1),
            lines({kSep, "-z|    7   |  -1    ", kSep, "x*|    2   |   1*   ", kSep, ""}));
}

TEST(Tabprint, WarningsFollowTheirRow) {
  auto S = std::make_unique<Tabsolve>();
  S->A(0, 1) = 0.0037;
  S->A(0, 2) = 1;
  S->A(1, 0) = 1;
  S->A(1, 1) = 1;
  S->A(1, 2) = 1.0 / 3.0;
  S->BASIS(1) = 1;
  EXPECT_EQ(print(*S, 1, 2, -1, -1),
            lines({kSep, "-z|    0   |  1/**    1    ",
                   " convert-warning: value,num,den,err=  3.700000000000000E-003           1",
                   "        200   1.300000000000000E-003", kSep, "x1|    1   |   1     1/3   ", kSep, ""}));
}

// Warnings of several columns and rows: each row's after its line, in the
// order of their columns (the cells are worked out a column at a time).
TEST(Tabprint, WarningsInTheOrderOfTheirCells) {
  auto S = std::make_unique<Tabsolve>();
  S->A(0, 1) = 0.0037;
  S->A(0, 2) = 1;
  S->A(0, 3) = 0.0042;
  S->A(1, 0) = 1;
  S->A(1, 1) = 1;
  S->A(1, 2) = 1.0 / 3.0;
  S->A(1, 3) = 0.0037;
  S->BASIS(1) = 1;
  const std::string w37 =
      " convert-warning: value,num,den,err=  3.700000000000000E-003           1\r\n"
      "        200   1.300000000000000E-003";
  const std::string w42 =
      " convert-warning: value,num,den,err=  4.200000000000000E-003           1\r\n"
      "        200   8.000000000000004E-004";
  EXPECT_EQ(print(*S, 1, 3, -1, -1), lines({kSep, "-z|    0   |  1/**    1     1/**  ", w37, w42, kSep,
                                            "x1|    1   |   1     1/3    1/**  ", w37, kSep, ""}));
}

TEST(Tabprint, FullWidthRows) {
  auto S = std::make_unique<Tabsolve>();
  for (std::int32_t I = 1; I <= 50; ++I) S->BASIS(I) = I;
  const std::string bytes = print(*S, 50, 100, 50, 100);
  std::istringstream ls(bytes);
  std::string line;
  int rows = 0;
  int n = 0;
  while (std::getline(ls, line)) {
    ++n;
    if (line.size() > 3 && line[2] == '|') {
      ++rows;
      EXPECT_EQ(line.size(), 13u + 7u * 100u + 1u);  // the CR is still on the line
    }
  }
  EXPECT_EQ(rows, 51);
  EXPECT_EQ(n, 50 + 5);
  EXPECT_NE(bytes.find("   0*   \r\n"), std::string::npos);
}

// Columns hidden by a smaller N and shown again without a write: the
// closing blank of the narrower tableau covered the first byte of the cell
// after its last, which must be printed afresh.
TEST(Tabprint, ColumnsShownAgainAsPrintedAfresh) {
  const std::vector<std::vector<std::int32_t>> widths = {{2, -1, 2}, {3, 0, 3}, {3, 1, 3}, {4, 2, 0, 4}};
  for (const auto& ns : widths) {
    auto S = std::make_unique<Tabsolve>();
    for (std::int32_t I = 0; I <= 2; ++I) {
      for (std::int32_t J = 0; J <= 4; ++J) S->A(I, J) = -100.0 * (I + 1) - J;  // "-100" fills the cell
    }
    S->BASIS(1) = 1;
    S->BASIS(2) = 2;
    for (const std::int32_t N : ns) {
      auto fresh = std::make_unique<PrintScratch>();
      const std::string want = print_with(*fresh, *S, 2, N, -1, -1);
      ASSERT_EQ(print(*S, 2, N, -1, -1), want) << "N = " << N;
    }
  }
}

// The kept lines against printing afresh: generated runs of pivots, single
// writes, cut rows and columns, fewer columns, copies of the tableau and a
// RINF that turns the quick cases off, each tableau printed with the run's
// scratch (the cells of unchanged columns reused) and with a new one.
TEST(Tabprint, KeptCellsAsPrintedAfresh) {
  std::mt19937_64 rng(20261224U);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const double inf = std::numeric_limits<double>::infinity();
  auto value = [&]() {
    switch (pick(0, 7)) {
      case 0: return pick(0, 1) == 0 ? 0.0 : -0.0;
      case 1: return static_cast<double>(pick(-3, 3));
      case 2: return static_cast<double>(pick(-2000, 2000)) / pick(1, 200);
      case 3: return std::uniform_real_distribution<double>(-50, 50)(rng);  // mostly warnings
      case 4: return pick(0, 20) == 0 ? (pick(0, 1) == 0 ? inf : std::nan("")) : 1.0;
      case 5: return std::uniform_real_distribution<double>(-1e7, 1e7)(rng);
      default: return 0.0;
    }
  };
  int reused = 0;
  for (int run = 0; run < 150; ++run) {
    auto S = std::make_unique<Tabsolve>();
    std::int32_t M = pick(0, 1) == 0 ? pick(1, 8) : pick(1, MMAX);
    std::int32_t N = pick(0, 1) == 0 ? pick(1, 12) : pick(1, NMAX);
    for (std::int32_t I = 0; I <= M; ++I) {
      for (std::int32_t J = 0; J <= N; ++J) S->A(I, J) = value();
    }
    for (std::int32_t I = 1; I <= M; ++I) {
      S->BASIS(I) = pick(1, N);
      if (pick(0, 1) == 0) {  // a unit column, as the basic columns are
        for (std::int32_t row = 0; row <= M; ++row) S->A(row, S->BASIS(I)) = row == I ? 1.0 : 0.0;
      }
    }
    for (int step = 0; step < 10; ++step) {
      const std::int32_t IPIV = pick(0, M);
      const std::int32_t JPIV = pick(-1, N + 1);
      for (std::int32_t J = 0; J <= N; ++J) {
        if (S->print.kept.stamp[static_cast<std::size_t>(J)] == std::as_const(S->A).change_stamp(J)) ++reused;
      }
      auto fresh = std::make_unique<PrintScratch>();
      const std::string want = print_with(*fresh, *S, M, N, IPIV, JPIV);
      ASSERT_EQ(print(*S, M, N, IPIV, JPIV), want) << "run " << run << " step " << step;
      S->PRECISION.RINF = Precision::kRinf;
      switch (pick(0, 9)) {
        case 0:
          if (N >= 0) S->A(pick(0, M), pick(0, N)) = value();
          break;
        case 1:
          if (M < MMAX) {
            ++M;
            for (std::int32_t J = 0; J <= N; ++J) S->A(M, J) = value();
            S->BASIS(M) = pick(1, N < 1 ? 1 : N);
          }
          break;
        case 2:
          if (N < NMAX) {
            ++N;
            for (std::int32_t I = 0; I <= M; ++I) S->A(I, N) = value();
          }
          break;
        case 3:
          if (N >= 0) --N;  // down to no columns at all
          break;
        case 4: {
          const Tableau copy = S->A;
          S->A = copy;
          break;
        }
        case 5: S->PRECISION.RINF = 0.5; break;
        case 6:  // a column shown again as it was
          if (N < NMAX) ++N;
          break;
        default: {
          if (N < 1) break;
          const std::int32_t I = pick(1, M);
          const std::int32_t J = pick(1, N);
          const double v = std::as_const(S->A)(I, J);
          if (!std::isfinite(v) || std::fabs(v) < 0.1) break;
          try {
            DOPIVOT(S->PRECISION, N, M, S->A, S->BASIS, I, J);
          } catch (const console::Stop&) {
            // a column not cleared (an infinite entry): the tableau is printed as it was left
          }
        }
      }
    }
  }
  EXPECT_GT(reused, 0);
}

}  // namespace
}  // namespace tabsolve
