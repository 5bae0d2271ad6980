// Measurements of the solvers' run lengths on generated input.
#include "robustness/measure.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <queue>
#include <random>
#include <set>
#include <sstream>
#include <streambuf>
#include <string_view>

#include "console/console.hpp"
#include "flowcut/run.hpp"
#include "tabsolve/driver.hpp"
#include "tabsolve/run_state.hpp"

namespace robustness {
namespace {

using Clock = std::chrono::steady_clock;

// Output that is never buffered: each byte reaches `on_byte` as it is
// written, so the run's state can be read while a line is being written.
// `fail` makes every further write fail.
class Watch : public std::streambuf {
 public:
  std::function<void(char)> on_byte;
  bool fail = false;

 protected:
  // No put area is set up, so single characters written to the stream arrive here one at a time.
  // They go on through xsputn, so both write routes share the test of `fail`.
  int_type overflow(int_type ch) override {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    const char c = traits_type::to_char_type(ch);
    return xsputn(&c, 1) == 1 ? ch : traits_type::eof();
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    for (std::streamsize k = 0; k < n; ++k) {
      // `fail` is tested before each byte, so a callback that sets it still has its own byte
      // counted as written. The short count is returned at the next byte, in this call or a later
      // one, and the stream then turns bad.
      if (fail) return k;
      on_byte(s[k]);
    }
    return n;
  }
};

// Console lines of a watched output: `line` gets each whole line, `partial`
// the line so far after every byte.
class Lines {
 public:
  // Called without a test, so it must be set before the first line ends; `partial` may be left
  // empty.
  std::function<void(const std::string&)> line;
  std::function<void(const std::string&)> partial;
  void byte(char c) {
    // A line ends at "\r\n" only; a lone '\n' is kept as an ordinary character. For "-z\r\n"
    // `partial` sees "-", "-z" and "-z\r", then `line` gets "-z".
    if (c == '\n' && !cur_.empty() && cur_.back() == '\r') {
      cur_.pop_back();
      // The argument refers to `cur_`, which is cleared right after, so a callback that wants to
      // keep the text must copy it.
      line(cur_);
      cur_.clear();
      return;
    }
    cur_ += c;
    if (partial) partial(cur_);
  }
  const std::string& current() const { return cur_; }

 private:
  std::string cur_;
};

// ---- problem generation

std::string num(double v) {
  char buf[40];
  // Whole numbers are written as plain integers, 100000 as "100000", with no exponent. Other
  // values get 17 significant digits, enough to read the same double back.
  if (v == static_cast<double>(static_cast<long long>(v)) && v > -1e15 && v < 1e15) {
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
  } else {
    std::snprintf(buf, sizeof buf, "%.17g", v);
  }
  return buf;
}

// The dialogue of a problem min c.x, A x = b, x >= 0 with the method, the
// basis (empty for a phase I) and the cut answer.
std::string dialogue(const std::vector<double>& c, const std::vector<std::vector<double>>& A,
                     const std::vector<double>& b, int primal, const std::vector<int>& basis, bool cuts) {
  // The order of the answers is fixed: variables, constraints, costs, each row followed by its
  // right-hand side, method, basis, cut answer. For c = (-1, 0), the row x1 + x2 = 4, the primal
  // method and basis {2} the lines are "2", "1", "-1 0 ", "1 1 4", "1", "2", "N".
  std::string s = std::to_string(c.size()) + "\n" + std::to_string(A.size()) + "\n";
  for (double v : c) s += num(v) + " ";
  s += "\n";
  for (std::size_t i = 0; i < A.size(); ++i) {
    for (double v : A[i]) s += num(v) + " ";
    s += num(b[i]) + "\n";
  }
  s += std::to_string(primal) + "\n";
  // Basis columns are numbered from 1, so a single 0 cannot be mistaken for one.
  if (basis.empty()) {
    s += "0\n";
  } else {
    for (int k : basis) s += std::to_string(k) + "\n";
  }
  s += cuts ? "S\n" : "N\n";
  return s;
}

// The random source of all generators, with inclusive bounds in `uniform`. One engine serves a
// whole batch, so adding, removing or reordering a draw changes every problem drawn after it for
// the same seed.
class Gen {
 public:
  explicit Gen(std::uint64_t seed) : rng_(seed) {}
  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  std::mt19937_64& rng() { return rng_; }

 private:
  std::mt19937_64 rng_;
};

// A x <= b with slacks, b >= 0 (many zeros when `degenerate`): the slack
// basis is feasible; primal method from it, or a phase I.
Problem slack_primal(Gen& g, int m, int n, bool degenerate, bool phase1, bool cuts, const char* family) {
  // Columns 0 to n-1 are the problem's own variables and column n+i is the slack of row i, with
  // cost 0.
  std::vector<std::vector<double>> A(m, std::vector<double>(n + m, 0.0));
  std::vector<double> b(m);
  std::vector<double> c(n + m, 0.0);
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < n; ++j) {
      // With cuts the coefficients are whole numbers from 0 to 9, otherwise from -3 to 4. A column
      // without a positive entry but with a negative cost makes the problem unbounded, so a run
      // may end that way instead of at an optimum.
      if (g.chance(0.7)) A[i][j] = g.uniform(cuts ? 0 : -3, cuts ? 9 : 4);
    }
    A[i][n + i] = 1.0;
    // A zero here makes the slack of the row a basic variable at 0, and a pivot on such a row
    // moves the objective by nothing. The chance is drawn only when `degenerate` is set.
    b[i] = degenerate && g.chance(0.6) ? 0.0 : g.uniform(1, cuts ? 40 : 6);
  }
  for (int j = 0; j < n; ++j) c[j] = -g.uniform(cuts ? 1 : -2, cuts ? 9 : 5);
  std::vector<int> basis;
  if (!phase1) {
    // The dialogue counts columns from 1: with n = 3 and m = 2 the slack basis is 4 and 5.
    for (int i = 0; i < m; ++i) basis.push_back(n + i + 1);
  }
  return {family, dialogue(c, A, b, 1, basis, cuts)};
}

// A x = b with b = A x0 for a sparse integer x0 >= 0: feasible, degenerate
// when x0 has few non-zeros; phase I.
Problem equality_phase1(Gen& g, int m, int n, bool cuts) {
  std::vector<std::vector<double>> A(m, std::vector<double>(n, 0.0));
  std::vector<double> x0(n, 0.0);
  for (int j = 0; j < n; ++j) {
    if (g.chance(0.3)) x0[j] = g.uniform(1, 3);
  }
  std::vector<double> b(m, 0.0);
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < n; ++j) {
      if (g.chance(0.6)) A[i][j] = g.uniform(-3, 4);
      // `b` is summed from the very coefficients just drawn, so x0 solves every row exactly; all
      // the values are small integers and no rounding enters. An entry of `b` can be negative, and
      // all are 0 when x0 is.
      b[i] += A[i][j] * x0[j];
    }
  }
  std::vector<double> c(n);
  for (int j = 0; j < n; ++j) c[j] = g.uniform(0, 6);  // bounded below: c >= 0
  return {cuts ? "phase I + cuts" : "phase I, equalities", dialogue(c, A, b, 1, {}, cuts)};
}

// min c.x, c >= 0, A x >= b: -A x + s = -b with the slack basis, which is
// dual feasible and primal infeasible; dual method.
// With `degenerate`, most costs are 0 (ties in the dual ratio test) and
// many right-hand sides too.
Problem dual_start(Gen& g, int m, int n, bool cuts, bool degenerate = false, const char* family = nullptr) {
  std::vector<std::vector<double>> A(m, std::vector<double>(n + m, 0.0));
  std::vector<double> b(m);
  std::vector<double> c(n + m, 0.0);
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < n; ++j) {
      // The entries are stored already negated: a drawn 4 with right-hand side -6 stands for 4 x
      // >= 6. A row with a negative right-hand side and no negative coefficient cannot be met, so
      // some of these problems are infeasible.
      if (g.chance(0.7)) A[i][j] = -g.uniform(cuts ? 0 : -1, 5);
    }
    A[i][n + i] = 1.0;
    b[i] = g.chance(degenerate ? 0.5 : 0.3) ? 0.0 : -g.uniform(1, 12);
  }
  // No cost is negative and the slacks cost 0, which is what keeps the starting basis dual
  // feasible.
  for (int j = 0; j < n; ++j) c[j] = g.chance(degenerate ? 0.8 : 0.3) ? 0.0 : g.uniform(1, 7);
  std::vector<int> basis;
  for (int i = 0; i < m; ++i) basis.push_back(n + i + 1);
  if (family == nullptr) family = cuts ? "dual + cuts" : degenerate ? "dual, degenerate" : "dual";
  return {family, dialogue(c, A, b, 0, basis, cuts)};
}

// A x = b with one large coefficient (10^5 to 10^7) and costs that are
// mostly 0, phase I, then cuts: ill-conditioned and dual degenerate, the
// shape of the cycling dialogue the fuzzer found.
Problem ill_conditioned(Gen& g, int m, int n) {
  std::vector<std::vector<double>> A(m, std::vector<double>(n, 0.0));
  std::vector<double> b(m);
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < n; ++j) A[i][j] = g.chance(0.8) ? g.uniform(-3, 250) : 0.0;
    b[i] = g.uniform(0, 3);
  }
  // The large coefficient overwrites one entry picked at random, so there is exactly one in each
  // problem.
  A[static_cast<std::size_t>(g.uniform(0, m - 1))][static_cast<std::size_t>(g.uniform(0, n - 1))] =
      g.uniform(100000, 10000000);
  std::vector<double> c(n, 0.0);
  // Drawn once for the whole problem: about half of the problems have no cost at all, so every
  // feasible point is optimal. In the others each cost is still 0 four times out of five.
  const bool zero_costs = g.chance(0.5);
  for (int j = 0; j < n; ++j) c[j] = zero_costs || g.chance(0.8) ? 0.0 : g.uniform(1, 3);
  return {"ill-conditioned + cuts", dialogue(c, A, b, 1, {}, true)};
}

// Beale's example, which cycles under the largest-coefficient rule, with its
// columns and rows shuffled and its rows scaled.
Problem beale(Gen& g, bool scaled) {
  const std::vector<double> c0 = {0, 0, 0, -0.75, 20, -0.5, 6};
  const std::vector<std::vector<double>> A0 = {
      {1, 0, 0, 0.25, -8, -1, 9}, {0, 1, 0, 0.5, -12, -0.5, 3}, {0, 0, 1, 0, 0, 1, 0}};
  const std::vector<double> b0 = {0, 0, 1};
  std::vector<int> perm(7);
  std::iota(perm.begin(), perm.end(), 0);
  std::shuffle(perm.begin(), perm.end(), g.rng());
  std::vector<int> rows = {0, 1, 2};
  std::shuffle(rows.begin(), rows.end(), g.rng());
  std::vector<double> c(7);
  std::vector<std::vector<double>> A(3, std::vector<double>(7));
  std::vector<double> b(3);
  // Column j moves to perm[j] here, in the rows and in the basis alike; the three must use the
  // same permutation or the starting basis would no longer consist of the slacks.
  for (int j = 0; j < 7; ++j) c[perm[j]] = c0[j];
  std::vector<int> basis(3);
  for (int r = 0; r < 3; ++r) {
    const int i = rows[r];
    // The factor is positive and multiplies the right-hand side too, so the solutions and, apart
    // from rounding, the ratios within a row stay the same. The slack's coefficient becomes f, so
    // the starting basis matrix is no longer made of ones.
    const double f = scaled ? g.real(0.1, 10.0) : 1.0;
    for (int j = 0; j < 7; ++j) A[r][perm[j]] = A0[i][j] * f;
    b[r] = b0[i] * f;
    // Position r takes the slack of the original row i now standing there. If row 0 lands at r = 2
    // and perm[0] = 4, basis[2] is 5.
    basis[r] = perm[i] + 1;  // the slack of row i is column i
  }
  return {scaled ? "Beale, shuffled and scaled" : "Beale, shuffled", dialogue(c, A, b, 1, basis, false)};
}

// Klee and Minty's cube of dimension d: max sum 2^(d-j) x_j subject to
// 2 sum_{j<i} 2^(i-j) x_j + x_i <= 5^i, slack basis.
Problem klee_minty(int d) {
  const int n = 2 * d;
  std::vector<std::vector<double>> A(d, std::vector<double>(n, 0.0));
  std::vector<double> b(d);
  std::vector<double> c(n, 0.0);
  for (int i = 1; i <= d; ++i) {
    // i and j count from 1 as in the formula, hence the -1 in the indices. For d = 2 the rows are
    // x1 + s1 = 5 and 4 x1 + x2 + s2 = 25, with costs -2 and -1.
    for (int j = 1; j < i; ++j) A[i - 1][j - 1] = 2.0 * std::pow(2.0, i - j);
    A[i - 1][i - 1] = 1.0;
    A[i - 1][d + i - 1] = 1.0;
    b[i - 1] = std::pow(5.0, i);
    c[i - 1] = -std::pow(2.0, d - i);
  }
  std::vector<int> basis;
  for (int i = 1; i <= d; ++i) basis.push_back(d + i);
  return {"Klee-Minty d=" + std::to_string(d), dialogue(c, A, b, 1, basis, false)};
}

}  // namespace

Problem klee_minty_problem(int d) { return klee_minty(d); }

// Each round adds twelve problems, and the full-size and Klee-Minty ones follow after all the
// rounds, so `large` leaves the earlier problems of a seed unchanged. With count = 200 and `large`
// the total is 2400 + 30 + 15 = 2445.
std::vector<Problem> generate_problems(int count, std::uint64_t seed, bool large) {
  Gen g(seed);
  std::vector<Problem> out;
  for (int k = 0; k < count; ++k) {
    const int m = g.uniform(1, 12);
    const int n = g.uniform(1, 14);
    out.push_back(slack_primal(g, m, n, false, false, false, "primal, slack basis"));
    out.push_back(
        slack_primal(g, g.uniform(2, 15), g.uniform(2, 20), true, false, false, "primal, degenerate"));
    out.push_back(
        slack_primal(g, g.uniform(2, 15), g.uniform(2, 20), true, true, false, "phase I, degenerate"));
    out.push_back(equality_phase1(g, g.uniform(1, 10), g.uniform(2, 16), false));
    out.push_back(dual_start(g, g.uniform(1, 12), g.uniform(1, 14), false));
    out.push_back(dual_start(g, g.uniform(2, 15), g.uniform(2, 20), false, true));
    out.push_back(
        slack_primal(g, g.uniform(1, 6), g.uniform(1, 6), false, false, true, "Gomory, slack basis"));
    out.push_back(equality_phase1(g, g.uniform(1, 5), g.uniform(2, 8), true));
    out.push_back(dual_start(g, g.uniform(1, 6), g.uniform(1, 6), true));
    out.push_back(ill_conditioned(g, g.uniform(2, 4), g.uniform(3, 6)));
    out.push_back(beale(g, false));
    out.push_back(beale(g, true));
  }
  if (large) {
    // One round of three full-size problems for every 20 problems per family, and at least one
    // round however small the count. Even rounds are the degenerate ones where the family has that
    // choice.
    for (int k = 0; k < std::max(1, count / 20); ++k) {
      out.push_back(slack_primal(g, 50, 50, k % 2 == 0, false, false, "full size 50 x 100"));
      out.push_back(slack_primal(g, 25, 25, false, false, true, "Gomory, 25 x 50"));
      out.push_back(dual_start(g, 50, 50, false, k % 2 == 0, "full size dual 50 x 100"));
    }
  }
  // The largest-coefficient rule needs 2^d - 1 pivots on this cube, so each step in d doubles the
  // work: 63 pivots at d = 6, 65535 at d = 16.
  for (int d = 2; d <= (large ? 16 : 6); ++d) out.push_back(klee_minty(d));
  return out;
}

// The solver's own printing drives the measurement: each byte written passes through Watch and
// Lines to the two callbacks below, which read the state in `S` while `drive` is still running. A
// run is stopped the same way, by making the output fail.
RunStats run_problem(const Problem& p, std::int64_t pivot_cap) {
  RunStats stats;
  stats.family = p.family;
  auto S = std::make_unique<tabsolve::Tabsolve>();
  Watch watch;
  Lines lines;
  std::set<std::vector<std::int32_t>> bases;
  bool have_objective = false;
  double objective = 0.0;
  std::int64_t stall = 0;
  std::string last_line;
  std::string kind = "phase II";
  // Forgets what was seen of the previous call. No entry is added here; that waits for the first
  // tableau, so a phase that is announced but prints no tableau leaves nothing in `stats.calls`.
  auto new_call = [&](const std::string& k) {
    kind = k;
    bases.clear();
    have_objective = false;
    stall = 0;
  };
  lines.line = [&](const std::string& l) {
    if (l.rfind("PHASE 1", 0) == 0) new_call("phase I");
    if (l.rfind("PHASE II", 0) == 0) new_call("phase II");
    // A cut line starts a call of its own, so the bases met before the cut do not count as repeats
    // after it.
    if (l.rfind(" riga generatrice", 0) == 0) {
      ++stats.cuts;
      new_call("cut");
    }
    if (!l.empty()) last_line = l;
  };
  // A tableau is being printed: its row 0 label has just been written.
  lines.partial = [&](const std::string& cur) {
    // The text so far equals "-z" at just one byte of a line that begins with it, so each tableau
    // is counted once.
    if (cur != "-z") return;
    // Both conditions hold only before the first tableau of a call. A run that prints no phase
    // heading is counted under the initial kind, "phase II".
    if (bases.empty() && !have_objective) stats.calls.push_back({kind});
    CallStats& call = stats.calls.back();
    std::vector<std::int32_t> basis;
    for (std::int32_t I = 1; I <= S->M; ++I) basis.push_back(S->BASIS(I));
    // Sorted so that the order of the rows does not matter: {5, 3} and {3, 5} are the same basis.
    std::sort(basis.begin(), basis.end());
    if (!bases.insert(basis).second) call.repeated_basis = true;
    const double z = S->A(0, 0);
    if (have_objective) {
      ++call.pivots;
      // The comparison is exact, so a change in the last bit already ends a stall. For the printed
      // objectives 0, 0, 0, -2, -2 the call has 4 pivots, 3 of them degenerate, and a longest
      // stall of 2.
      if (z == objective) {
        ++call.degenerate;
        call.longest_stall = std::max(call.longest_stall, ++stall);
      } else {
        stall = 0;
      }
    }
    have_objective = true;
    objective = z;
    // A repeated basis ends the run at once, but only the pivot cap marks it as a runaway. With a
    // cap of 1000 the stop comes at pivot 1001.
    if (call.pivots > pivot_cap || call.repeated_basis) {
      stats.runaway = stats.runaway || call.pivots > pivot_cap;
      watch.fail = true;
    }
  };
  watch.on_byte = [&](char c) { lines.byte(c); };
  std::ostream out(&watch);
  std::ostringstream err;
  std::istringstream in(p.input);
  const auto t0 = Clock::now();
  console::Console con(in, out, false);
  const int status = console::run_program(con, err, [&] { tabsolve::drive(con, *S); });
  stats.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  // Text after the last line end never reaches `line`, so it is picked up here.
  if (!lines.current().empty()) last_line = lines.current();
  if (status != 0) {
    std::string e = err.str();
    // Keeps the message up to its '\r', or all of the error text if the phrase is not in it. When
    // no '\r' follows, the length is still past the end and substr clips it.
    const auto a = e.find("run-time error");
    stats.end = a == std::string::npos ? e : e.substr(a, e.find('\r', a) - a);
  } else {
    stats.end = last_line;
  }
  return stats;
}

namespace {

// "count of values in each bucket" lines for a distribution.
std::string distribution(const std::vector<std::int64_t>& values) {
  if (values.empty()) return "    (none)\n";
  // Each edge starts a bucket that runs to one below the next edge: 0, 1, 2, 3-4, 5-9 and so on,
  // the last one open. The edges must stay ascending.
  static const std::vector<std::int64_t> edges = {0, 1, 2, 3, 5, 10, 20, 50, 100, 200, 500, 1000, 10000};
  std::vector<std::int64_t> v = values;
  std::sort(v.begin(), v.end());
  std::string s;
  char buf[160];
  std::size_t at = 0;
  for (std::size_t e = 0; e < edges.size(); ++e) {
    const std::int64_t hi = e + 1 < edges.size() ? edges[e + 1] - 1 : INT64_MAX;
    // `v` is sorted, so one cursor passes through all the buckets, and empty ones are not printed.
    // The values 0, 3, 4, 12 give 1 in "0", 2 in "3-4" and 1 in "10-19".
    std::size_t k = at;
    while (k < v.size() && v[k] <= hi) ++k;
    if (k > at) {
      if (hi == edges[e]) {
        std::snprintf(buf, sizeof buf, "    %6lld        : %7zu\n", static_cast<long long>(edges[e]), k - at);
      } else if (hi == INT64_MAX) {
        std::snprintf(buf, sizeof buf, "    %6lld and up : %7zu\n", static_cast<long long>(edges[e]), k - at);
      } else {
        std::snprintf(buf, sizeof buf, "    %6lld-%-6lld : %7zu\n", static_cast<long long>(edges[e]),
                      static_cast<long long>(hi), k - at);
      }
      s += buf;
    }
    at = k;
  }
  const double mean = std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
  // Median and p99 are values from the data, not interpolated: for 0, 3, 4, 12 they are at index 2
  // and 3, so 4 and 12. For an even count the median is the upper of the middle two.
  std::snprintf(buf, sizeof buf, "    n=%zu mean=%.2f median=%lld p99=%lld max=%lld\n", v.size(), mean,
                static_cast<long long>(v[v.size() / 2]), static_cast<long long>(v[v.size() * 99 / 100]),
                static_cast<long long>(v.back()));
  s += buf;
  return s;
}

}  // namespace

std::string simplex_report(const std::vector<RunStats>& runs) {
  std::map<std::string, std::vector<std::int64_t>> pivots_by_kind;
  std::map<std::string, std::int64_t> max_by_family;
  std::map<std::string, int> ends;
  std::map<std::string, int> runs_by_family;
  std::vector<std::int64_t> pivots;
  std::vector<std::int64_t> degenerate;
  std::vector<std::int64_t> stalls;
  std::vector<std::int64_t> cuts;
  int repeated = 0;
  int runaway = 0;
  double seconds = 0.0;
  double slowest = 0.0;
  std::int64_t calls = 0;
  for (const RunStats& r : runs) {
    ++runs_by_family[r.family];
    for (const CallStats& c : r.calls) {
      ++calls;
      pivots.push_back(c.pivots);
      degenerate.push_back(c.degenerate);
      stalls.push_back(c.longest_stall);
      pivots_by_kind[c.kind].push_back(c.pivots);
      // Filled per call, so a family whose runs made no simplex call gets no row in the family
      // table.
      max_by_family[r.family] = std::max(max_by_family[r.family], c.pivots);
      if (c.repeated_basis) ++repeated;
    }
    // Runs of the cut families count even with 0 cuts, and they are known only by their name. A
    // new family with cuts needs "Gomory" or "cuts" in its name, or its runs without a cut drop
    // out of the distribution.
    if (r.cuts > 0 || r.family.find("Gomory") != std::string::npos ||
        r.family.find("cuts") != std::string::npos) {
      cuts.push_back(r.cuts);
    }
    std::string end = r.end;
    // The rest of this line varies from run to run; without the common text nearly each such run
    // would get a row of its own in the table of ends.
    if (end.rfind(" riga generatrice", 0) == 0) end = " riga generatrice = ...";
    ++ends[end];
    if (r.runaway) ++runaway;
    seconds += r.seconds;
    slowest = std::max(slowest, r.seconds);
  }
  std::string s;
  char buf[200];
  std::snprintf(buf, sizeof buf, "runs: %zu, simplex calls: %lld, repeated bases: %d, runaways: %d\n",
                runs.size(), static_cast<long long>(calls), repeated, runaway);
  s += buf;
  std::snprintf(buf, sizeof buf, "time: %.1f s in all, slowest run %.3f s\n", seconds, slowest);
  s += buf;
  s += "pivots per simplex call:\n" + distribution(pivots);
  for (const auto& [kind, v] : pivots_by_kind) s += "  pivots per call, " + kind + ":\n" + distribution(v);
  s += "degenerate pivots per call:\n" + distribution(degenerate);
  s += "longest run of degenerate pivots in a call:\n" + distribution(stalls);
  s += "cuts per run (runs that answered S):\n" + distribution(cuts);
  s += "most pivots in one call, by family:\n";
  for (const auto& [family, v] : max_by_family) {
    std::snprintf(buf, sizeof buf, "    %-28s %6d runs, max %lld\n", family.c_str(), runs_by_family[family],
                  static_cast<long long>(v));
    s += buf;
  }
  s += "ends of the runs:\n";
  for (const auto& [end, n] : ends) {
    std::snprintf(buf, sizeof buf, "    %6d  %s\n", n, end.c_str());
    s += buf;
  }
  return s;
}

// ---- flowcut

std::string Network::text() const {
  // Source and sink come first, then the arcs in their stored order, then a triple of zeros as the
  // end mark. The order counts when two arcs join the same pair of nodes, since the later one
  // replaces the earlier.
  std::string s = std::to_string(source) + "," + std::to_string(sink) + "\n";
  for (const auto& a : arcs) {
    s += std::to_string(a[0]) + "," + std::to_string(a[1]) + "," + std::to_string(a[2]) + "\n";
  }
  return s + "0,0,0\n";
}

FlowRun run_network(const Network& net, std::int64_t iteration_cap) {
  FlowRun r;
  Watch watch;
  Lines lines;
  lines.line = [&](const std::string& l) {
    // The counter moves only on a heading of a label table. With a cap of 100 the run is stopped
    // at the 100th heading, and it is marked as capped even if that table would have been the
    // last.
    if (l.rfind("ETICHETTE iterazione", 0) == 0 && ++r.iterations >= iteration_cap) {
      r.capped = true;
      watch.fail = true;
    }
  };
  watch.on_byte = [&](char c) { lines.byte(c); };
  std::ostream out(&watch);
  std::ostringstream err;
  std::istringstream in(net.text());
  const auto t0 = Clock::now();
  flowcut::run({}, in, out, err, false);
  r.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  // Computed after the clock has been read, so it does not add to `seconds`, and from the network
  // itself, so it holds for a capped run too.
  r.max_flow = reference_max_flow(net);
  return r;
}

// Repeats a breadth-first search for a shortest path and fills it, so the number of rounds is
// bounded by the size of the network, not by the capacities. Nodes must lie in 1 to 50, and source
// and sink must differ, or the sink would count as reached before any search.
std::int64_t reference_max_flow(const Network& net) {
  constexpr int kN = 51;
  std::vector<std::vector<std::int64_t>> res(kN, std::vector<std::int64_t>(kN, 0));
  for (const auto& a : net.arcs) res[a[0]][a[1]] = a[2] > 0 ? a[2] : 0;  // a later triple replaces
  std::int64_t total = 0;
  for (;;) {
    // 0 means not reached yet, which is why node numbers start at 1. The source is its own
    // predecessor, so it is never entered again.
    std::vector<int> prev(kN, 0);
    std::queue<int> q;
    q.push(net.source);
    prev[net.source] = net.source;
    while (!q.empty() && prev[net.sink] == 0) {
      const int u = q.front();
      q.pop();
      for (int v = 1; v < kN; ++v) {
        if (prev[v] == 0 && res[u][v] > 0) {
          prev[v] = u;
          q.push(v);
        }
      }
    }
    if (prev[net.sink] == 0) return total;
    std::int64_t d = INT64_MAX;
    for (int v = net.sink; v != net.source; v = prev[v]) d = std::min(d, res[prev[v]][v]);
    for (int v = net.sink; v != net.source; v = prev[v]) {
      res[prev[v]][v] -= d;
      // The reverse residual lets a later path take back flow sent over this arc; without it the
      // result could fall short of the maximum.
      res[v][prev[v]] += d;
    }
    total += d;
  }
}

Network rescale(const Network& net, std::int64_t big, std::int64_t new_big) {
  Network n = net;
  for (auto& a : n.arcs) {
    // Arcs are recognised by their value alone, so `big` must differ from 1 if the arcs of
    // capacity 1 are to stay as they are.
    if (a[2] == big) a[2] = new_big;
  }
  return n;
}

// A random hill climb: each round changes a copy of the best network, or a fresh one, and runs
// flowcut on it in full to get its score.
Network adversarial_network(std::uint64_t seed, std::int64_t big, int rounds) {
  Gen g(seed);
  auto random_network = [&] {
    Network n;
    const int nodes = g.uniform(4, 8);
    n.source = 1;
    // Starts at 2, so the sink is never the source, node 1. The moves below change arcs only.
    n.sink = g.uniform(2, nodes);
    const int arcs = g.uniform(nodes, 3 * nodes);
    for (int k = 0; k < arcs; ++k) {
      const int i = g.uniform(1, nodes);
      const int j = g.uniform(1, nodes);
      if (i != j) n.arcs.push_back({i, j, g.chance(0.25) ? 1 : big});
    }
    return n;
  };
  auto score = [&](const Network& n) { return run_network(n, 100000).iterations; };
  Network best = random_network();
  std::int64_t best_score = score(best);
  for (int r = 0; r < rounds; ++r) {
    // One round in five starts from a fresh network, to get away from a local best; it still has
    // to match the best score to be kept.
    Network cand = g.chance(0.2) ? random_network() : best;
    const int moves = g.uniform(1, 3);
    // The test for arcs comes first because an index cannot be drawn from an empty list, which
    // random_network can give when every pair it drew was a loop.
    for (int k = 0; k < moves && !cand.arcs.empty(); ++k) {
      auto& a = cand.arcs[static_cast<std::size_t>(g.uniform(0, static_cast<int>(cand.arcs.size()) - 1))];
      switch (g.uniform(0, 3)) {
        case 0: a[2] = a[2] == 1 ? big : 1; break;
        // The new end may be any node from 1 to 8, whatever the size of the network, and may equal
        // the other end. The reference flow never follows such a loop, as its node is already
        // marked.
        case 1: a[0] = g.uniform(1, 8); break;
        case 2: a[1] = g.uniform(1, 8); break;
        // The push may move the arcs in memory, so `a` must not be used after it.
        default: cand.arcs.push_back({g.uniform(1, 8), g.uniform(1, 8), g.chance(0.3) ? 1 : big}); break;
      }
    }
    if (cand.source == cand.sink) continue;
    const std::int64_t sc = score(cand);
    // Equal scores are accepted, so the search can drift over networks of the same score instead
    // of staying at the first one found.
    if (sc >= best_score) {
      best = cand;
      best_score = sc;
    }
  }
  return best;
}

}  // namespace robustness
