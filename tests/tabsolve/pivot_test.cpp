// The checked tables, pivot selection and the pivot operation, on small
// tableaux written out in each test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "console/errors.hpp"
#include "tabsolve/dopivot.hpp"
#include "tabsolve/findpivot.hpp"
#include "tabsolve/run_state.hpp"
#include "tabsolve/tolerance.hpp"

namespace tabsolve {
namespace {

constexpr double kEps = 1.0e-6;

// Fills rows 0.. of the tableau from `rows`, each {A(I,0), A(I,1), ...}.
void fill(Tableau& A, const std::vector<std::vector<double>>& rows) {
  std::int32_t I = 0;
  for (const auto& r : rows) {
    for (std::size_t J = 0; J < r.size(); ++J) A(I, static_cast<std::int32_t>(J)) = r[J];
    ++I;
  }
}

std::string subscript_report(const std::function<void()>& f) {
  try {
    f();
  } catch (const console::RuntimeError& e) {
    return console::report_text(e);
  }
  return "no report";
}

// Each table refuses the first index outside its bounds on either side, as
// the subscript report names it, and takes the last index inside.
TEST(Tables, EveryIndexChecked) {
  struct Case {
    const char* shown;  // the access as the report names it
    std::function<void(Tabsolve&)> access;
  };
  const Case cases[] = {
      {"A(51,0)", [](Tabsolve& S) { S.A(51, 0) = 1.0; }},
      {"A(0,101)", [](Tabsolve& S) { (void)S.A(0, 101); }},
      {"A(-1,3)", [](Tabsolve& S) { (void)S.A(-1, 3); }},
      {"A(0,-1)", [](Tabsolve& S) { (void)S.A.column(-1); }},
      {"BASIS(0)", [](Tabsolve& S) { S.BASIS(0) = 1; }},
      {"BASIS(51)", [](Tabsolve& S) { (void)S.BASIS(51); }},
      {"C(0)", [](Tabsolve& S) { (void)S.C(0); }},
      {"C(101)", [](Tabsolve& S) { S.C(101) = 1.0; }},
  };
  auto S = std::make_unique<Tabsolve>();
  for (const Case& c : cases) {
    EXPECT_EQ(subscript_report([&] { c.access(*S); }),
              std::string("\r\nrun-time error F6096: ") + c.shown +
                  "\r\n- array subscript expression out of range\r\n");
  }
  S->A(50, 100) = 2.0;
  S->BASIS(50) = 3;
  S->C(100) = 4.0;
  EXPECT_EQ(S->A(50, 100) + S->BASIS(50) + S->C(100), 9.0);
}

struct Selection {
  PivotCode CODE;
  std::int32_t IPIV;
  std::int32_t JPIV;
  bool operator==(const Selection&) const = default;
};

Selection select(const Tableau& A, const BasisList& BASIS, std::int32_t N, std::int32_t M,
                 std::int32_t PRIMAL) {
  Selection s{PivotCode::kPivot, 99, 99};
  FINDPIVOT(Precision{}, N, M, A, BASIS, PRIMAL, s.CODE, s.IPIV, s.JPIV);
  return s;
}

// One selection: the tableau's rows 0.. as {A(I,0), A(I,1), ...}, BASIS(1..),
// FINDPIVOT's N, M and PRIMAL, and its outcome, or the text of its stop.
struct SelectionCase {
  const char* what;
  std::vector<std::vector<double>> rows;
  std::vector<std::int32_t> basis;
  std::int32_t N;
  std::int32_t M;
  std::int32_t PRIMAL;
  Selection want;
  const char* stop = nullptr;
};

TEST(FindPivot, Selections) {
  const double inf = 1.0e37;  // RINF
  const std::vector<SelectionCase> cases = {
      {"primal: the entering column needs a cost below -EPS",
       {{0, -kEps, -1.0000001 * kEps}, {2, 1, 1}},
       {3},
       2,
       1,
       1,
       {PivotCode::kPivot, 1, 2}},
      {"primal: a cost of exactly -EPS is optimal, with JPIV = N+1",
       {{0, -kEps, -1.0000001 * kEps}, {2, 1, 1}},
       {3},
       1,
       1,
       1,
       {PivotCode::kOptimal, -1, 2}},
      {"primal: the first improving column enters, not the most negative",
       {{0, 1, -1, -5}, {4, 1, 1, 1}},
       {1},
       3,
       1,
       1,
       {PivotCode::kPivot, 1, 2}},
      {"primal: the ratio test skips an entry of exactly EPS",
       {{0, -1}, {0, kEps}, {5, 1}},
       {2, 3},
       1,
       2,
       1,
       {PivotCode::kPivot, 2, 1}},
      {"primal: no entry above EPS in the entering column is unbounded",
       {{0, -1}, {0, kEps}, {5, -3}},
       {2, 3},
       1,
       2,
       1,
       {PivotCode::kUnbounded, -1, 1}},
      {"primal: a slightly negative right-hand side leaves first",
       {{0, -1}, {0, 1}, {-0.5e-6, 1}},
       {2, 3},
       1,
       2,
       1,
       {PivotCode::kPivot, 2, 1}},
      {"primal: an exact tie goes to the smaller basic column, in row 2",
       {{0, -1}, {2, 1}, {4, 2}},
       {5, 4},
       1,
       2,
       1,
       {PivotCode::kPivot, 2, 1}},
      {"primal: an exact tie goes to the smaller basic column, in row 1",
       {{0, -1}, {2, 1}, {4, 2}},
       {4, 5},
       1,
       2,
       1,
       {PivotCode::kPivot, 1, 1}},
      {"primal: a near tie is no tie, the smaller ratio below",
       {{0, -1}, {2, 1}, {4.0 - 1.0e-12, 2}},
       {5, 4},
       1,
       2,
       1,
       {PivotCode::kPivot, 2, 1}},
      {"primal: a near tie is no tie, the smaller ratio above",
       {{0, -1}, {2, 1}, {4.0 + 1.0e-12, 2}},
       {5, 4},
       1,
       2,
       1,
       {PivotCode::kPivot, 1, 1}},
      {"primal: a ratio of RINF never leaves",
       {{0, -1}, {inf, 1}, {2 * inf, 1}},
       {2, 3},
       1,
       2,
       1,
       {PivotCode::kUnbounded, -1, 1}},
      {"dual: the leaving row has the smallest basic column",
       {{0, 1, 1}, {-5, -1, 0}, {-1, -1, 0}, {-10, -1, 0}, {-kEps, -1, 0}},
       {7, 3, 5, 1},
       2,
       4,
       0,
       {PivotCode::kPivot, 2, 1}},
      {"dual: a later column needs a ratio smaller by more than EPS",
       {{0, 0, 0, 0.5 + 0.5 * kEps, 0, 0, 0, 0.5}, {-1, 0, 0, -1, 0, 0, 0, -1}},
       {1},
       7,
       1,
       0,
       {PivotCode::kPivot, 1, 3}},
      {"dual: a later column smaller by more than EPS enters",
       {{0, 0, 0, 0.5 + 0.5 * kEps, 0, 0, 0, 0.5 - 0.6 * kEps}, {-1, 0, 0, -1, 0, 0, 0, -1}},
       {1},
       7,
       1,
       0,
       {PivotCode::kPivot, 1, 7}},
      {"dual: an entry of exactly -EPS and a ratio of RINF never enter",
       {{0, 1, inf}, {-1, -kEps, -1}},
       {3},
       2,
       1,
       0,
       {PivotCode::kInfeasible, 1, -1}},
      {"dual: a right-hand side of exactly -EPS is optimal",
       {{0, 1, inf}, {-kEps, -kEps, -1}},
       {3},
       2,
       1,
       0,
       {PivotCode::kOptimal, -1, -1}},
      {"primal: no columns is optimal", {{0}, {-1}}, {1}, 0, 1, 1, {PivotCode::kOptimal, -1, 1}},
      {"dual: no columns is infeasible", {{0}, {-1}}, {1}, 0, 1, 0, {PivotCode::kInfeasible, 1, -1}},
      {"a method other than primal or dual stops",
       {{0, -1}, {1, 1}},
       {1},
       1,
       1,
       2,
       {},
       "Primal or Dual simplex ???"},
  };
  for (const SelectionCase& c : cases) {
    auto S = std::make_unique<Tabsolve>();
    fill(S->A, c.rows);
    for (std::size_t i = 0; i < c.basis.size(); ++i) S->BASIS(static_cast<std::int32_t>(i + 1)) = c.basis[i];
    try {
      const Selection got = select(S->A, S->BASIS, c.N, c.M, c.PRIMAL);
      EXPECT_EQ(c.stop, nullptr) << c.what << ": no stop";
      if (c.stop == nullptr) {
        EXPECT_EQ(got, c.want) << c.what;
      }
    } catch (const console::Stop& s) {
      EXPECT_EQ(s.text.value_or("(no text)"), c.stop == nullptr ? "(no stop)" : c.stop) << c.what;
    }
  }
}

std::string stop_text(const std::function<void()>& f) {
  try {
    f();
  } catch (const console::Stop& s) {
    return s.text.value_or("(no text)");
  }
  return "(no stop)";
}

class DoPivot : public ::testing::Test {
 protected:
  std::unique_ptr<Tabsolve> S = std::make_unique<Tabsolve>();
  void pivot(std::int32_t N, std::int32_t M, std::int32_t IPIV, std::int32_t JPIV) {
    DOPIVOT(S->PRECISION, N, M, S->A, S->BASIS, IPIV, JPIV);
  }
};

TEST_F(DoPivot, DividesThenAddsTheProduct) {
  // The row is divided by VPIV (5/3, not 5*(1/3) = 1.6666666666666665), and
  // each update rounds the product before the add (unfused: ...332, fused
  // it would be ...333).
  fill(S->A, {{0.7, 0.1, 1.1}, {5, 3, 7}});
  S->BASIS(1) = 9;
  pivot(2, 1, 1, 1);
  EXPECT_EQ(S->A(1, 0), 1.6666666666666667);
  EXPECT_EQ(S->A(1, 1), 1.0);
  EXPECT_EQ(S->A(1, 2), 2.3333333333333335);
  EXPECT_EQ(S->A(0, 0), 0.5333333333333332);
  EXPECT_EQ(S->A(0, 1), 0.0);
  EXPECT_EQ(S->A(0, 2), 0.8666666666666667);
  EXPECT_EQ(S->BASIS(1), 1);
}

TEST_F(DoPivot, ObjectiveRowAndNegativePivot) {
  // A(0,0) moves by -A(0,JPIV)*A(IPIV,0)/VPIV = -(-1)*3/(-2) = -1.5.
  fill(S->A, {{0, 0, -1, 0}, {3, 0, -2, 1}, {4, 1, 2, 0}});
  pivot(3, 2, 1, 2);
  const double want[3][4] = {{-1.5, 0, 0, -0.5}, {-1.5, 0, 1, -0.5}, {7, 1, 0, 1}};
  for (std::int32_t I = 0; I <= 2; ++I) {
    for (std::int32_t J = 0; J <= 3; ++J) EXPECT_EQ(S->A(I, J), want[I][J]) << I << "," << J;
  }
  EXPECT_EQ(S->BASIS(1), 2);
}

TEST_F(DoPivot, UnitColumnWithResiduesBecomesExact) {
  fill(S->A, {{1, 3e-7, 2}, {2, 1, 1}, {3, -4e-7, 5}});
  pivot(2, 2, 1, 1);
  EXPECT_EQ(S->A(0, 1), 0.0);
  EXPECT_EQ(S->A(1, 1), 1.0);
  EXPECT_EQ(S->A(2, 1), 0.0);
  EXPECT_EQ(S->A(0, 2), 1.0 * -3e-7 + 2.0);
  EXPECT_EQ(S->A(2, 0), 2.0 * 4e-7 + 3.0);
}

TEST_F(DoPivot, TouchesOnlyTheActivePart) {
  fill(S->A, {{0, 1, 1, 9}, {1, 2, 1, 9}, {9, 9, 9, 9}});
  pivot(2, 1, 1, 1);
  EXPECT_EQ(S->A(0, 3), 9.0);
  EXPECT_EQ(S->A(1, 3), 9.0);
  EXPECT_EQ(S->A(2, 0), 9.0);
  EXPECT_EQ(S->A(2, 1), 9.0);
}

TEST_F(DoPivot, PivotElementWithinEpsStops) {
  fill(S->A, {{0, 1}, {1, 2 * kEps}});
  S->BASIS(1) = 7;
  pivot(1, 1, 1, 1);  // 2*EPS is accepted
  EXPECT_EQ(S->A(1, 0), 1.0 / (2 * kEps));
  fill(S->A, {{0, 1}, {1, 0.5 * kEps}});
  S->BASIS(1) = 7;
  EXPECT_EQ(stop_text([&] { pivot(1, 1, 1, 1); }), " dopivot: error 1 ?????");
  EXPECT_EQ(S->A(1, 0), 1.0);
  EXPECT_EQ(S->A(1, 1), 0.5 * kEps);
  EXPECT_EQ(S->A(0, 1), 1.0);
  EXPECT_EQ(S->BASIS(1), 7);
}

TEST_F(DoPivot, ColumnNotClearedStops) {
  // Row 1 holds an infinite entry in the pivot column: -inf + inf is not 0.
  const double inf = std::numeric_limits<double>::infinity();
  fill(S->A, {{0, 1, 1}, {1, 1, inf}, {2, 1, 2}, {5, 1, 1}});
  S->BASIS(2) = 4;
  EXPECT_EQ(stop_text([&] { pivot(2, 3, 2, 2); }), " dopiv: error 2 ????");
  EXPECT_EQ(S->A(2, 0), 1.0);           // pivot row divided
  EXPECT_EQ(S->A(0, 0), -1.0);          // row 0 eliminated
  EXPECT_TRUE(std::isnan(S->A(1, 2)));  // row 1 eliminated, then found not cleared
  EXPECT_EQ(S->BASIS(2), 4);            // the basis is not changed
}

TEST_F(DoPivot, PivotOnAUnitColumnKeepsTheOtherRows) {
  // Column 2 holds exact zeros (one of them -0) outside the pivot row: the
  // pivot only divides its row and records the column; the other rows keep
  // every bit, the residue 3e-7 of column 1 included.
  fill(S->A, {{1.5, 3e-7, -0.0, 2}, {4, 2, 4, 6}, {7, 1, 0.0, 5}});
  pivot(3, 2, 1, 2);
  const double want[3][4] = {{1.5, 3e-7, -0.0, 2}, {1, 0.5, 1, 1.5}, {7, 1, 0.0, 5}};
  for (std::int32_t I = 0; I <= 2; ++I) {
    for (std::int32_t J = 0; J <= 3; ++J) EXPECT_EQ(S->A(I, J), want[I][J]) << I << "," << J;
  }
  EXPECT_EQ(S->BASIS(1), 2);
  // An infinite entry in the pivot row is not passed over: its zero
  // products are NaN, as the updates make them.
  fill(S->A, {{1.5, 0, 0.0, 2}, {4, std::numeric_limits<double>::infinity(), 4, 6}, {7, 1, 0.0, 5}});
  pivot(3, 2, 1, 2);
  EXPECT_TRUE(std::isnan(S->A(0, 1)));
  EXPECT_TRUE(std::isnan(S->A(2, 1)));
  EXPECT_EQ(S->A(2, 3), 5.0);
}

// The pivot as stated, row after row, for comparison.
void pivot_row_by_row(Tableau& A, std::int32_t N, std::int32_t M, std::int32_t IPIV, std::int32_t JPIV) {
  const double VPIV = A(IPIV, JPIV);
  for (std::int32_t J = 0; J <= N; ++J) A(IPIV, J) = A(IPIV, J) / VPIV;
  A(IPIV, JPIV) = 1.0;
  for (std::int32_t I = 0; I <= M; ++I) {
    if (I == IPIV) continue;
    const double FACT = -A(I, JPIV);
    for (std::int32_t J = 0; J <= N; ++J) {
      const double product = A(IPIV, J) * FACT;
      A(I, J) = product + A(I, J);
    }
  }
}

// Equal bits, a zero of either sign counting as one value.
bool same_value(double a, double b) {
  if (a == 0.0 && b == 0.0) return true;
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(DoPivot, SameEntriesAsRowByRowOnRandomTableaux) {
  // Columns that are unit columns already (the installation's case, where
  // the updates are passed over), zeros of both signs, infinite and NaN
  // entries in the pivot row, and plain dense tableaux of every size.
  std::mt19937_64 rng(20261223U);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const double inf = std::numeric_limits<double>::infinity();
  int shortcut_cases = 0;
  int kept_columns = 0;
  for (int round = 0; round < 4000; ++round) {
    const std::int32_t M = pick(1, MMAX);
    const std::int32_t N = pick(1, NMAX);
    const std::int32_t IPIV = pick(1, M);
    const std::int32_t JPIV = pick(1, N);
    auto before = std::make_unique<Tableau>();
    for (std::int32_t I = 0; I <= M; ++I) {
      for (std::int32_t J = 0; J <= N; ++J) {
        (*before)(I, J) = pick(0, 3) == 0 ? 0.0 : std::uniform_real_distribution<double>(-50, 50)(rng);
      }
    }
    const bool unit = pick(0, 1) == 0;
    if (unit) {
      ++shortcut_cases;
      for (std::int32_t I = 0; I <= M; ++I) (*before)(I, JPIV) = pick(0, 1) == 0 ? 0.0 : -0.0;
      (*before)(IPIV, JPIV) = pick(0, 1) == 0 ? 1.0 : 0.5 * pick(1, 8);
    }
    if (pick(0, 9) == 0) (*before)(IPIV, pick(0, N)) = pick(0, 1) == 0 ? inf : std::nan("");
    if (pick(0, 9) == 0) (*before)(pick(0, M), pick(0, N)) = -0.0;
    if (ZERO((*before)(IPIV, JPIV), kEps)) (*before)(IPIV, JPIV) = 3.0;
    auto want = std::make_unique<Tableau>(*before);
    pivot_row_by_row(*want, N, M, IPIV, JPIV);
    *S = Tabsolve();
    S->A = *before;
    const std::string stopped = stop_text([&] { pivot(N, M, IPIV, JPIV); });
    bool cleared = true;
    for (std::int32_t I = 0; I <= M; ++I) {
      if (I != IPIV && !ZERO((*want)(I, JPIV), kEps)) cleared = false;
    }
    ASSERT_EQ(stopped, cleared ? "(no stop)" : " dopiv: error 2 ????") << "round " << round;
    if (!cleared) continue;
    // A column written without a new change stamp kept its values (the printer
    // then reuses its cells).
    const Tableau& after = S->A;
    for (std::int32_t J = 0; J <= NMAX; ++J) {
      if (after.change_stamp(J) != std::as_const(*before).change_stamp(J)) continue;
      if (J <= N) ++kept_columns;
      for (std::int32_t I = 0; I <= MMAX; ++I) {
        ASSERT_TRUE(same_value(after(I, J), std::as_const(*before)(I, J)))
            << "round " << round << " A(" << I << "," << J << ") kept its change stamp";
      }
    }
    for (std::int32_t I = 0; I <= MMAX; ++I) {
      for (std::int32_t J = 0; J <= NMAX; ++J) {
        ASSERT_TRUE(same_value(S->A(I, J), (*want)(I, J)))
            << "round " << round << " A(" << I << "," << J << ") = " << S->A(I, J) << ", row by row "
            << (*want)(I, J);
      }
    }
    EXPECT_EQ(S->BASIS(IPIV), JPIV);
  }
  EXPECT_GT(shortcut_cases, 1000);
  EXPECT_GT(kept_columns, 1000);
}

}  // namespace
}  // namespace tabsolve
