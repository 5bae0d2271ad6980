// The simplex procedure on small tableaux: installation, checks, stops and
// the three end states.
#include "tabsolve/simplex.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.hpp"

namespace tabsolve {
namespace {

struct Harness {
  std::istringstream in;
  std::ostringstream out;
  console::Console con{in, out, false};
  std::unique_ptr<Tabsolve> S = std::make_unique<Tabsolve>();

  void rows(std::initializer_list<std::vector<double>> rs) {
    std::int32_t I = 0;
    for (const auto& r : rs) {
      for (std::size_t J = 0; J < r.size(); ++J) S->A(I, static_cast<std::int32_t>(J)) = r[J];
      ++I;
    }
  }
  void basis(std::initializer_list<std::int32_t> b) {
    std::int32_t I = 1;
    for (auto v : b) S->BASIS(I++) = v;
  }
  // Runs SIMPLEX over N active columns, the last NART of which may not
  // enter; gives the stop text, or "" when it returned.
  std::string simplex(std::int32_t N, std::int32_t M, std::int32_t PRIMAL, std::int32_t NART) {
    S->N = N;
    S->NART = 0;
    S->M = M;
    S->PRIMAL = PRIMAL;
    try {
      SIMPLEX(con, *S, NART);
    } catch (const console::Stop& s) {
      return s.text.value_or("(no text)");
    }
    return "";
  }
  int tableaux() const {
    int n = 0;
    for (auto p = out.str().find("-z|"); p != std::string::npos; p = out.str().find("-z|", p + 1)) ++n;
    return n;
  }
};

// min -x1 - x2 with x1 + 2x2 + x4 = 4 and 3x1 + x2 + x5 = 6 (x3 unused):
// optimum x1 = 8/5, x2 = 6/5, objective -14/5.
void small_lp(Harness& h) { h.rows({{0, -1, -1, 0, 0, 0}, {4, 1, 2, 0, 1, 0}, {6, 3, 1, 0, 0, 1}}); }

TEST(Simplex, BasisOutOfOrderIsInstalledAndSolved) {
  Harness h;
  small_lp(h);
  h.basis({5, 4});
  EXPECT_EQ(h.simplex(5, 2, 1, 0), "");
  EXPECT_NEAR(h.S->ZSTAR, -2.8, 1e-15);
  EXPECT_EQ(h.S->ZSTAR, -h.S->A(0, 0));
  // Pivots: column 1 enters (ratio 6/3 < 4/1, row 2 leaves), then column 2.
  EXPECT_EQ(h.S->BASIS(1), 2);
  EXPECT_EQ(h.S->BASIS(2), 1);
  EXPECT_NEAR(h.S->A(1, 0), 1.2, 1e-15);
  EXPECT_NEAR(h.S->A(2, 0), 1.6, 1e-15);
  EXPECT_EQ(h.tableaux(), 3);
  EXPECT_EQ(h.out.str().find("THE PROBLEM"), std::string::npos);

  // Again on the optimal tableau: the same basis in the same order, one
  // tableau, the same value.
  const double z = h.S->ZSTAR;
  h.out.str("");
  EXPECT_EQ(h.simplex(5, 2, 1, 0), "");
  EXPECT_EQ(h.S->ZSTAR, z);
  EXPECT_EQ(h.S->BASIS(1), 2);
  EXPECT_EQ(h.S->BASIS(2), 1);
  EXPECT_EQ(h.tableaux(), 1);
}

TEST(Simplex, InstallationPricesOutRowZero) {
  // Basis x1 (row 1), x3 (row 2) with costs 2 and 5 on entry: A(0,0)
  // becomes -(2*1 + 5*3) and the basic columns get 0 in row 0.
  Harness h;
  h.rows({{0, 2, 8, 5}, {1, 1, 1, 0}, {3, 0, 1, 1}});
  h.basis({1, 3});
  EXPECT_EQ(h.simplex(3, 2, 1, 0), "");
  EXPECT_EQ(h.S->A(0, 0), -17.0);
  EXPECT_EQ(h.S->A(0, 1), 0.0);
  EXPECT_EQ(h.S->A(0, 3), 0.0);
  EXPECT_EQ(h.S->ZSTAR, 17.0);
}

TEST(Simplex, InstallationStops) {
  const struct {
    std::initializer_list<std::int32_t> basis;
    const char* stop;
  } cases[] = {
      {{1, 0}, "Simplex: basis not seen ???"},
      {{1, 6}, "Simplex: basis not seen ???"},
      {{-3, 4}, "Simplex: basis not seen ???"},
      // Column 3 is zero in row 1: the next candidate is looked at and is
      // out of range.
      {{3, 6}, "Simplex: basis not seen ???"},
      {{1, 1}, "Simplex: advanced basis error ??"},
      {{3, 4}, "Simplex: advanced basis error ??"},
  };
  for (const auto& c : cases) {
    Harness h;
    small_lp(h);
    h.basis(c.basis);
    EXPECT_EQ(h.simplex(5, 2, 1, 0), c.stop);
    EXPECT_EQ(h.out.str(), "");
  }
}

TEST(Simplex, FeasibilityChecksBeforeTheFirstTableau) {
  Harness h;
  small_lp(h);
  h.S->A(2, 0) = -0.5;
  h.basis({4, 5});
  EXPECT_EQ(h.simplex(5, 2, 1, 0), "The Basis is not primal feasible");
  EXPECT_EQ(h.out.str(), "");

  // Dual method: a negative reduced cost in an artificial column (the last
  // NART) passes, one in any other column stops.
  Harness d;
  d.rows({{0, 1, 0, 0, -1}, {-1, -1, 1, 0, 0}, {2, 1, 0, 1, 0}});
  d.basis({2, 3});
  EXPECT_EQ(d.simplex(4, 2, 0, 1), "");
  EXPECT_EQ(d.S->ZSTAR, 1.0);
  Harness e;
  e.rows({{0, 1, 0, 0, -1}, {-1, -1, 1, 0, 0}, {2, 1, 0, 1, 0}});
  e.basis({2, 3});
  EXPECT_EQ(e.simplex(4, 2, 0, 0), "The Basis is not dual feasible");
  EXPECT_EQ(e.out.str(), "");
}

TEST(Simplex, UnboundedAndInfeasibleRecords) {
  Harness u;
  u.rows({{0, -1, 0}, {1, -1, 1}});
  u.basis({2});
  EXPECT_EQ(u.simplex(2, 1, 1, 0), "");
  EXPECT_EQ(u.S->ZSTAR, -1.0e37);
  EXPECT_EQ(u.tableaux(), 1);
  const std::string uo = u.out.str();
  EXPECT_EQ(uo.substr(uo.size() - 28), "\r\n  THE PROBLEM IS UNBOUNDED");

  Harness i;
  i.rows({{0, 1, 0}, {-1, 1, 1}});
  i.basis({2});
  EXPECT_EQ(i.simplex(2, 1, 0, 0), "");
  EXPECT_EQ(i.S->ZSTAR, 1.0e37);
  const std::string io = i.out.str();
  EXPECT_EQ(io.substr(io.size() - 29), "\r\n  THE PROBLEM IS INFEASIBLE");
}

TEST(Simplex, NumericalErrorWarnings) {
  Harness h;
  h.rows({{0, 0.0078125, 0}, {1, 1, 0}, {2, -3.0e-6, 1}});
  h.basis({1, 2});
  check_tableau(h.con, h.S->PRECISION, 2, 2, h.S->A, h.S->BASIS, 1, 0);
  h.con.close_unit();
  EXPECT_EQ(h.out.str(),
            " numerical error: i,j, err=          0           1   7.812500000000000E-003\r\n"
            " numerical error: i,j, err=          2           1  -3.000000000000000E-006\r\n");
}

// The check's quick pass over a basic column must let through exactly the
// columns that give no warning: entries off by less than EPS pass, by EPS
// (or a NaN) do not.
TEST(Simplex, UnitColumnCheckAtEps) {
  const double below = std::nextafter(1.0e-6, 0.0);
  const struct {
    double objective_entry;  // A(0,1), expected 0
    double unit_entry;       // A(1,1), expected 1
    const char* warnings;
  } cases[] = {
      {0.0, 1.0, ""},
      {-0.0, 1.0, ""},
      {below, 1.0 - 0.5e-6, ""},
      {-below, 1.0, ""},
      {1.0e-6, 1.0, " numerical error: i,j, err=          0           1   1.000000000000000E-006\r\n"},
      {0.0, 1.0 - 0x1p-20, ""},  // off by 9.5e-7
      {0.0, 1.0 + 0x1p-19,       // off by 1.9e-6
       " numerical error: i,j, err=          1           1   1.907348632812500E-006\r\n"},
      {std::nan(""), 1.0, " numerical error: i,j, err=          0           1                      NaN\r\n"},
  };
  for (const auto& c : cases) {
    Harness h;
    h.rows({{0, c.objective_entry, 0}, {1, c.unit_entry, 0}, {2, 0, 1}});
    h.basis({1, 2});
    check_tableau(h.con, h.S->PRECISION, 2, 2, h.S->A, h.S->BASIS, 1, 0);
    h.con.close_unit();
    EXPECT_EQ(h.out.str(), c.warnings) << c.objective_entry << " " << c.unit_entry;
  }
}

// The quick pass on generated basic columns of every length and every
// place of the unit row, their entries at and beside EPS, at and beside 1,
// zeros of both signs, infinities and NaN: the check writes one warning for
// every entry that the plain test ZERO(A(I,J) - expected, EPS) finds off,
// so a column the pass lets through must have none.
TEST(Simplex, UnitColumnCheckOnGeneratedColumns) {
  const double eps = 1.0e-6;
  const double below = std::nextafter(eps, 0.0);
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<double> near_zero = {0.0,    -0.0,   below, -below, eps,         -eps,
                                         3.0e-7, 2.0e-6, inf,   -inf,   std::nan("")};
  const std::vector<double> near_one = {1.0,          1.0 + below, 1.0 - 0.5e-6, 1.0 + eps,
                                        1.0 - 2.0e-6, 0.0,         inf,          std::nan("")};
  std::mt19937 rng(20270103U);
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  for (int round = 0; round < 3000; ++round) {
    const auto M = static_cast<std::int32_t>(1 + pick(MMAX));
    const auto unit_row = static_cast<std::int32_t>(1 + pick(static_cast<std::size_t>(M)));
    Harness h;
    // Column 1 is the basic column of unit_row; columns 2.. exact unit
    // columns of the other rows.
    std::int32_t expected = 0;
    for (std::int32_t I = 0; I <= M; ++I) {
      const bool off = pick(8) == 0;
      double v = I == unit_row ? 1.0 : 0.0;
      if (off) v = I == unit_row ? near_one[pick(near_one.size())] : near_zero[pick(near_zero.size())];
      h.S->A(I, 1) = v;
      if (!(std::fabs(v - (I == unit_row ? 1.0 : 0.0)) < eps)) ++expected;
    }
    std::int32_t column = 2;
    for (std::int32_t I = 1; I <= M; ++I) {
      if (I == unit_row) {
        h.S->BASIS(I) = 1;
        continue;
      }
      h.S->A(I, column) = 1.0;
      h.S->BASIS(I) = column++;
    }
    check_tableau(h.con, h.S->PRECISION, column - 1, M, h.S->A, h.S->BASIS, 1, 0);
    h.con.close_unit();
    std::int32_t written = 0;
    const std::string text = h.out.str();
    for (auto p = text.find("numerical error"); p != std::string::npos;
         p = text.find("numerical error", p + 1))
      ++written;
    ASSERT_EQ(written, expected) << "round " << round << ", " << M << " rows, unit row " << unit_row;
  }
}

}  // namespace
}  // namespace tabsolve
