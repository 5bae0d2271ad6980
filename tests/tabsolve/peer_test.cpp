// Peer check against GLPK: generated problems in the equality form, each run
// through the whole tabsolve dialogue, the outcome and the final tableau
// compared with GLPK's simplex and branch-and-cut results.
#include <glpk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "console/cli.hpp"
#include "console/console.hpp"
#include "glpk_peer.hpp"
#include "tabsolve/driver.hpp"
#include "tabsolve/run_state.hpp"
#include "tests/tabsolve/tabsolve_run.hpp"

namespace tabsolve {
namespace {

using tabsolve_test::Outcome;
using tabsolve_test::TabsolveRun;

// min c.x subject to a x = b, x >= 0.
struct Problem {
  std::string kind;
  int N = 0;
  int M = 0;
  std::vector<double> c;
  std::vector<std::vector<double>> a;
  std::vector<double> b;
  int PRIMAL = 1;
  std::vector<int> basis;  // empty: phase I
  bool cuts = false;       // answer "S" to the cut question
};

std::string num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// The dialogue's answers for `p`.
std::string dialogue(const Problem& p) {
  std::string s = std::to_string(p.N) + "\n" + std::to_string(p.M) + "\n";
  for (double v : p.c) s += num(v) + " ";
  s += "\n";
  for (int i = 0; i < p.M; ++i) {
    for (double v : p.a[static_cast<std::size_t>(i)]) s += num(v) + " ";
    s += num(p.b[static_cast<std::size_t>(i)]) + "\n";
  }
  s += std::to_string(p.PRIMAL) + "\n";
  if (p.basis.empty()) {
    s += "0\n";
  } else {
    for (int k : p.basis) s += std::to_string(k) + "\n";
  }
  s += p.cuts ? "S\n" : "N\n";
  return s;
}

TabsolveRun run_tabsolve(const Problem& p) { return tabsolve_test::run_tabsolve(dialogue(p)); }

// GLPK on the problem as typed: min c x, A x = b, x >= 0, integer with the
// cuts.
lps_test::GlpkPeer run_glpk(const Problem& p) {
  glp_prob* lp = glp_create_prob();
  glp_set_obj_dir(lp, GLP_MIN);
  glp_add_rows(lp, p.M);
  glp_add_cols(lp, p.N);
  std::vector<int> ia{0};
  std::vector<int> ja{0};
  std::vector<double> ar{0.0};
  for (int i = 1; i <= p.M; ++i) {
    glp_set_row_bnds(lp, i, GLP_FX, p.b[static_cast<std::size_t>(i - 1)], 0.0);
    for (int j = 1; j <= p.N; ++j) {
      const double v = p.a[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
      if (v != 0.0) {
        ia.push_back(i);
        ja.push_back(j);
        ar.push_back(v);
      }
    }
  }
  for (int j = 1; j <= p.N; ++j) {
    glp_set_col_bnds(lp, j, GLP_LO, 0.0, 0.0);
    glp_set_obj_coef(lp, j, p.c[static_cast<std::size_t>(j - 1)]);
  }
  glp_load_matrix(lp, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
  if (p.cuts) {
    for (int j = 1; j <= p.N; ++j) glp_set_col_kind(lp, j, GLP_IV);
  }
  const lps_test::GlpkPeer g = lps_test::solve_with_glpk(lp, p.cuts);
  glp_delete_prob(lp);
  return g;
}

bool close(double x, double y) { return std::fabs(x - y) <= 1e-6 * std::max(1.0, std::fabs(y)); }

// The solution of the final tableau, over the problem's own columns.
std::vector<double> solution(const Tabsolve& S, int N) {
  std::vector<double> x(static_cast<std::size_t>(N) + 1, 0.0);
  for (std::int32_t I = 1; I <= S.M; ++I) {
    if (S.BASIS(I) <= N) x[static_cast<std::size_t>(S.BASIS(I))] = S.A(I, 0);
  }
  return x;
}

// The certificate: the final basic solution satisfies the original
// equations and bounds, and its cost is the reported objective.
void check_certificate(const Problem& p, const Tabsolve& S, bool integral, const std::string& what) {
  const std::vector<double> x = solution(S, p.N);
  double cost = 0.0;
  for (int j = 1; j <= p.N; ++j) {
    const double v = x[static_cast<std::size_t>(j)];
    EXPECT_GE(v, -1e-6) << what << " x" << j;
    if (integral) {
      EXPECT_NEAR(v, std::round(v), 1e-6) << what << " x" << j;
    }
    cost += p.c[static_cast<std::size_t>(j - 1)] * v;
  }
  EXPECT_TRUE(close(cost, S.ZSTAR)) << what << " cost " << cost << " objective " << S.ZSTAR;
  for (int i = 0; i < p.M; ++i) {
    double lhs = 0.0;
    double scale = std::fabs(p.b[static_cast<std::size_t>(i)]);
    for (int j = 1; j <= p.N; ++j) {
      const double t =
          p.a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j - 1)] * x[static_cast<std::size_t>(j)];
      lhs += t;
      scale = std::max(scale, std::fabs(t));
    }
    EXPECT_NEAR(lhs, p.b[static_cast<std::size_t>(i)], 1e-6 * std::max(1.0, scale))
        << what << " row " << i + 1;
  }
}

// A cell of a printed tableau as a user reads it: NUM/DEN, or nothing
// readable where asterisks fill a field the value does not fit.
struct Cell {
  bool readable = false;
  long num = 0;
  long den = 1;
  double value() const { return static_cast<double>(num) / static_cast<double>(den); }
  bool is(long n) const { return readable && den == 1 && num == n; }
};

Cell read_cell(const std::string& text) {
  Cell c;
  const std::size_t a = text.find_first_not_of(' ');
  if (a == std::string::npos || text.find('*') != std::string::npos) return c;
  const std::string t = text.substr(a, text.find_last_not_of(' ') - a + 1);
  const std::size_t slash = t.find('/');
  c.num = std::stol(t.substr(0, slash));
  c.den = slash == std::string::npos ? 1 : std::stol(t.substr(slash + 1));
  c.readable = true;
  return c;
}

// The last tableau of a run's console output, as printed: for each row its
// label ("-z", "x3", "x*"), its cells (column 0, the right-hand side,
// first) and a bound on how far each of its cells may be from the value it
// shows: PREC, the accuracy of the fraction search, unless a convert-warning
// after the row states a larger error.
struct PrintedTableau {
  std::vector<std::string> label;
  std::vector<std::vector<Cell>> cells;
  std::vector<double> error;
};

PrintedTableau last_tableau(const std::string& out) {
  PrintedTableau t;
  const std::size_t at = out.rfind("\r\n-z|");
  if (at == std::string::npos) return t;
  std::vector<std::string> warnings;  // the warning records after each row
  std::size_t from = at + 2;
  for (;;) {
    const std::size_t end = out.find("\r\n", from);
    if (end == std::string::npos) break;
    const std::string line = out.substr(from, end - from);
    from = end + 2;
    if (line.empty()) break;  // the table's closing empty line
    if (line.rfind("  +", 0) == 0) continue;
    if (line.size() >= 13 && line[2] == '|' && line[11] == '|') {
      t.label.push_back(line.substr(0, 2));
      std::vector<Cell> row{read_cell(line.substr(4, 7))};
      for (std::size_t c = 12; c + 7 < line.size() + 1; c += 7) row.push_back(read_cell(line.substr(c, 7)));
      t.cells.push_back(row);
      warnings.emplace_back();
    } else if (!warnings.empty()) {
      warnings.back() += line + " ";
    }
  }
  constexpr std::string_view kWarning = "convert-warning: value,num,den,err=";
  for (const std::string& w : warnings) {
    double error = 1.0e-4;
    for (std::size_t k = w.find(kWarning); k != std::string::npos; k = w.find(kWarning, k + 1)) {
      std::istringstream fields(w.substr(k + kWarning.size()));
      double X = 0.0;
      long NUM = 0;
      long DEN = 0;
      double ERRMIN = 0.0;
      fields >> X >> NUM >> DEN >> ERRMIN;
      EXPECT_TRUE(static_cast<bool>(fields)) << w;
      error = std::max(error, ERRMIN);
    }
    t.error.push_back(error);
  }
  return t;
}

// The certificate as a user reads it off the console: the last tableau gives
// the solution (each basic variable the right-hand side of its row, every
// other variable 0) and the objective (minus the -z row's right-hand side).
// The solution must satisfy the original equations and bounds within what
// the printed fractions may be off, cost the printed objective, and the
// objective must be GLPK's. A row labelled "x*" (a column of 10 or more) is
// the one printed unit column among those columns. Gives false when the
// tableau cannot be read so (asterisks in a cell that is needed).
bool check_printed_certificate(const Problem& p, const std::string& out, bool integral, double peer_objective,
                               const std::string& what) {
  const PrintedTableau t = last_tableau(out);
  const int M = static_cast<int>(t.cells.size()) - 1;
  if (M < 0 || t.label[0] != "-z") {
    ADD_FAILURE() << what << ": no last tableau\n" << out;
    return false;
  }
  const int columns = static_cast<int>(t.cells[0].size()) - 1;
  std::vector<double> x(static_cast<std::size_t>(p.N) + 1, 0.0);
  std::vector<double> off(static_cast<std::size_t>(p.N) + 1, 0.0);  // how far x may be off
  for (int I = 1; I <= M; ++I) {
    const std::vector<Cell>& row = t.cells[static_cast<std::size_t>(I)];
    int basic = t.label[static_cast<std::size_t>(I)][1] - '0';
    if (t.label[static_cast<std::size_t>(I)][1] == '*') {
      basic = 0;
      for (int J = 10; J <= columns; ++J) {
        bool unit = true;
        for (int r = 0; r <= M; ++r)
          unit = unit && t.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(J)].is(r == I ? 1 : 0);
        if (!unit) continue;
        if (basic != 0) return false;  // two columns look basic in this row
        basic = J;
      }
      if (basic == 0) return false;
    }
    const Cell& rhs = row[0];
    if (!rhs.readable) return false;
    if (integral) {
      EXPECT_EQ(rhs.den, 1) << what << ": row " << I << " of the last tableau";
    }
    if (basic >= 1 && basic <= p.N) {
      x[static_cast<std::size_t>(basic)] = rhs.value();
      off[static_cast<std::size_t>(basic)] = t.error[static_cast<std::size_t>(I)];
    }
  }
  const Cell& minus_z = t.cells[0][0];
  if (!minus_z.readable) return false;
  const double z = -minus_z.value();
  const double z_off = t.error[0];

  double cost = 0.0;
  double cost_off = z_off;
  double cost_scale = std::fabs(z);
  for (int j = 1; j <= p.N; ++j) {
    const double v = x[static_cast<std::size_t>(j)];
    const double e = off[static_cast<std::size_t>(j)];
    EXPECT_GE(v, -e) << what << ": x" << j << " as printed";
    const double cj = p.c[static_cast<std::size_t>(j - 1)];
    cost += cj * v;
    cost_off += std::fabs(cj) * e;
    cost_scale = std::max(cost_scale, std::fabs(cj * v));
  }
  EXPECT_LE(std::fabs(cost - z), cost_off + 1e-9 * std::max(1.0, cost_scale))
      << what << ": cost " << cost << " of the printed solution, printed objective " << z;
  EXPECT_LE(std::fabs(z - peer_objective), z_off + 1e-6 * std::max(1.0, std::fabs(peer_objective)))
      << what << ": printed objective " << z << ", GLPK " << peer_objective;
  for (int i = 0; i < p.M; ++i) {
    double lhs = 0.0;
    double lhs_off = 0.0;
    double scale = std::fabs(p.b[static_cast<std::size_t>(i)]);
    for (int j = 1; j <= p.N; ++j) {
      const double a = p.a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j - 1)];
      lhs += a * x[static_cast<std::size_t>(j)];
      lhs_off += std::fabs(a) * off[static_cast<std::size_t>(j)];
      scale = std::max(scale, std::fabs(a * x[static_cast<std::size_t>(j)]));
    }
    EXPECT_LE(std::fabs(lhs - p.b[static_cast<std::size_t>(i)]), lhs_off + 1e-9 * std::max(1.0, scale))
        << what << ": row " << i + 1 << " with the printed solution";
  }
  return true;
}

class Generator {
 public:
  explicit Generator(unsigned seed) : rng_(seed) {}
  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  // Dense integer equations with a feasible point of halves and a cost that
  // keeps the problem bounded (c = a'y + s, s >= 0): fractional optima.
  Problem bounded(int M, int N) {
    Problem p = empty("bounded", M, N);
    std::vector<double> x0(static_cast<std::size_t>(N));
    for (double& v : x0) v = chance(0.5) ? 0.0 : uniform(0, 8) / 2.0;
    std::vector<double> y(static_cast<std::size_t>(M));
    for (double& v : y) v = uniform(-3, 3);
    for (int i = 0; i < M; ++i) {
      for (int j = 0; j < N; ++j) at(p, i, j) = chance(0.3) ? 0.0 : uniform(-5, 5);
    }
    for (int i = 0; i < M; ++i) {
      double s = 0.0;
      for (int j = 0; j < N; ++j) s += at(p, i, j) * x0[static_cast<std::size_t>(j)];
      p.b[static_cast<std::size_t>(i)] = s;
    }
    for (int j = 0; j < N; ++j) {
      double s = uniform(0, 4);
      for (int i = 0; i < M; ++i) s += at(p, i, j) * y[static_cast<std::size_t>(i)];
      p.c[static_cast<std::size_t>(j)] = s;
    }
    return p;
  }

  // Random equations, right-hand sides and costs: a mix of optimal,
  // infeasible and unbounded problems.
  Problem random(int M, int N) {
    Problem p = empty("random", M, N);
    for (int i = 0; i < M; ++i) {
      for (int j = 0; j < N; ++j) at(p, i, j) = chance(0.4) ? 0.0 : uniform(-4, 6);
      p.b[static_cast<std::size_t>(i)] = uniform(-10, 20);
    }
    for (double& v : p.c) v = uniform(-3, 6);
    return p;
  }

  // Inequalities a0 x <= b0 with a slack column each (the last M columns):
  // the primal method from the slack basis in a shuffled order when b0 >= 0,
  // the dual method when the costs are >= 0 and some b0 < 0.
  Problem slack(int M, int N0, bool dual, bool fractional, int lowest_rhs = -12) {
    Problem p = empty(dual ? "slack dual" : "slack primal", M, N0 + M);
    for (int i = 0; i < M; ++i) {
      for (int j = 0; j < N0; ++j) {
        double v = chance(0.3) ? 0.0 : uniform(dual ? -6 : -2, 6);
        if (fractional && v != 0.0) v /= uniform(1, 4);
        at(p, i, j) = v;
      }
      at(p, i, N0 + i) = 1.0;
      p.b[static_cast<std::size_t>(i)] = dual ? uniform(lowest_rhs, 8) : uniform(0, 20);
    }
    for (int j = 0; j < N0; ++j) p.c[static_cast<std::size_t>(j)] = dual ? uniform(0, 9) : uniform(-2, 9);
    p.PRIMAL = dual ? 0 : 1;
    for (int i = 0; i < M; ++i) p.basis.push_back(N0 + i + 1);
    std::shuffle(p.basis.begin(), p.basis.end(), rng_);
    return p;
  }

  // Knapsack-like integer programs for the cut loop: max c x with
  // a0 x <= b0, a0 >= 0, every variable (slacks included) integer.
  Problem integer(int M, int N0, bool phase1) {
    Problem p = slack(M, N0, false, false);
    p.kind = phase1 ? "integer phase I" : "integer";
    for (int i = 0; i < M; ++i) {
      for (int j = 0; j < N0; ++j) at(p, i, j) = uniform(1, 7);
      p.b[static_cast<std::size_t>(i)] = uniform(4, 25);
    }
    for (int j = 0; j < N0; ++j) p.c[static_cast<std::size_t>(j)] = -uniform(1, 9);
    if (phase1) p.basis.clear();
    p.cuts = true;
    return p;
  }

  // Columns of consecutive ones: the suffixes [i..M] of every row i (full
  // rank), then random intervals. Every tableau entry stays 0, 1 or -1.
  Problem intervals(int M, int N) {
    Problem p = empty("intervals", M, N);
    std::vector<int> order(static_cast<std::size_t>(N));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), rng_);
    for (int k = 0; k < N; ++k) {
      int lo = k;
      int hi = M - 1;
      if (k >= M) {
        lo = uniform(0, M - 1);
        hi = uniform(lo, M - 1);
      }
      for (int i = lo; i <= hi; ++i) at(p, i, order[static_cast<std::size_t>(k)]) = 1.0;
    }
    std::vector<double> x0(static_cast<std::size_t>(N));
    for (double& v : x0) v = uniform(0, 3);
    for (int i = 0; i < M; ++i) {
      double s = 0.0;
      for (int j = 0; j < N; ++j) s += at(p, i, j) * x0[static_cast<std::size_t>(j)];
      p.b[static_cast<std::size_t>(i)] = s;
    }
    for (double& v : p.c) v = uniform(1, 9);
    return p;
  }

  // An equation of even coefficients with an odd right-hand side: the
  // relaxation is feasible, no integer point is.
  Problem parity(int N) {
    Problem p = empty("parity", 2, N);
    for (int j = 0; j < N; ++j) {
      at(p, 0, j) = 2 * uniform(1, 3);
      at(p, 1, j) = uniform(0, 3);
    }
    p.b[0] = 2 * uniform(1, 6) + 1;
    p.b[1] = uniform(3, 12);
    for (double& v : p.c) v = uniform(1, 5);
    p.cuts = true;
    return p;
  }

 private:
  static double& at(Problem& p, int i, int j) {
    return p.a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
  }
  static Problem empty(const char* kind, int M, int N) {
    Problem p;
    p.kind = kind;
    p.M = M;
    p.N = N;
    p.c.assign(static_cast<std::size_t>(N), 0.0);
    p.a.assign(static_cast<std::size_t>(M), std::vector<double>(static_cast<std::size_t>(N), 0.0));
    p.b.assign(static_cast<std::size_t>(M), 0.0);
    return p;
  }
  std::mt19937 rng_;
};

std::vector<Problem> problems() {
  Generator g(20240611);
  std::vector<Problem> ps;
  for (int k = 0; k < 70; ++k) ps.push_back(g.bounded(g.uniform(2, 6), g.uniform(7, 12)));
  for (int k = 0; k < 60; ++k) ps.push_back(g.random(g.uniform(2, 5), g.uniform(3, 9)));
  for (int k = 0; k < 25; ++k) ps.push_back(g.slack(g.uniform(2, 6), g.uniform(2, 6), false, k % 2 == 1));
  for (int k = 0; k < 25; ++k) ps.push_back(g.slack(g.uniform(2, 6), g.uniform(2, 6), true, k % 2 == 1));
  for (int k = 0; k < 30; ++k) ps.push_back(g.integer(g.uniform(1, 3), g.uniform(2, 4), k % 3 == 0));
  for (int k = 0; k < 6; ++k) ps.push_back(g.parity(g.uniform(2, 4)));
  // At full capacity: 50 rows and 100 columns from a slack basis, primal
  // and dual; phase I with N + M = 100; a wide dense one.
  ps.push_back(g.slack(50, 50, false, false));
  ps.push_back(g.slack(50, 50, true, false, -1));
  ps.push_back(g.intervals(50, 50));
  ps.push_back(g.intervals(40, 60));
  ps.push_back(g.bounded(12, 88));
  return ps;
}

TEST(PeerGlpk, GeneratedProblems) {
  const std::vector<Problem> ps = problems();
  ASSERT_GE(ps.size(), 200u);
  int counts[6] = {};
  int cut_checks = 0;
  int printed_checks = 0;  // certificates read off the console
  for (std::size_t k = 0; k < ps.size(); ++k) {
    const Problem& p = ps[k];
    const std::string what = "problem " + std::to_string(k) + " (" + p.kind + ", " + std::to_string(p.M) +
                             "x" + std::to_string(p.N) + ")";
    const TabsolveRun t = run_tabsolve(p);
    const lps_test::GlpkPeer g = run_glpk(p);
    ++counts[static_cast<int>(t.outcome)];
    switch (t.outcome) {
      case Outcome::kOptimal:
        EXPECT_EQ(g.lp, Outcome::kOptimal) << what;
        EXPECT_TRUE(close(t.S->ZSTAR, g.lp_obj)) << what << ": " << t.S->ZSTAR << " vs " << g.lp_obj;
        check_certificate(p, *t.S, false, what);
        if (check_printed_certificate(p, t.console, false, g.lp_obj, what)) ++printed_checks;
        break;
      case Outcome::kInfeasible:
      case Outcome::kUnbounded:
        EXPECT_EQ(g.lp, t.outcome) << what << ": tabsolve " << name(t.outcome) << ", GLPK " << name(g.lp);
        break;
      case Outcome::kIntegerFound:
        ++cut_checks;
        EXPECT_EQ(g.mip, Outcome::kIntegerFound) << what;
        EXPECT_TRUE(close(t.S->ZSTAR, g.mip_obj)) << what << ": " << t.S->ZSTAR << " vs " << g.mip_obj;
        check_certificate(p, *t.S, true, what);
        if (check_printed_certificate(p, t.console, true, g.mip_obj, what)) ++printed_checks;
        break;
      case Outcome::kNoInteger:
        ++cut_checks;
        EXPECT_EQ(g.mip, Outcome::kNoInteger) << what;
        break;
      case Outcome::kOther:
        // Only the row limit of the cut loop may leave a run undecided.
        EXPECT_TRUE(p.cuts && t.last_line == "too many rows !!!") << what << ": " << t.last_line;
        break;
    }
  }
  // The generator must keep reaching every outcome.
  EXPECT_GE(counts[static_cast<int>(Outcome::kOptimal)], 60);
  EXPECT_GE(counts[static_cast<int>(Outcome::kInfeasible)], 10);
  EXPECT_GE(counts[static_cast<int>(Outcome::kUnbounded)], 10);
  EXPECT_GE(counts[static_cast<int>(Outcome::kIntegerFound)], 10);
  EXPECT_GE(counts[static_cast<int>(Outcome::kNoInteger)], 2);
  // Most optima can be read off the console (the dense "bounded" problems
  // often cannot: their fractions have denominators of 100 and more).
  EXPECT_GE(printed_checks, 80);
}

}  // namespace
}  // namespace tabsolve
