// tabsolve: the tableau, the basis list, the objective coefficients and the
// settings block shared by every procedure, with their capacities (the state
// of a run that holds them: run_state.hpp). Every index into these tables is
// checked; an index outside the declared bounds ends the run with the
// subscript report naming the table and the index.
// The column layout and the meaning of each count: docs/tabsolve-design.md.
#pragma once

#include <array>
#include <cstdint>

namespace tabsolve {

// Highest row index of the tableau: the objective row and at most 50
// constraint rows.
inline constexpr std::int32_t MMAX = 50;
// Highest column index: the right-hand sides and at most 100 variable columns.
inline constexpr std::int32_t NMAX = 100;

// Ends the run with the subscript report for `table`(`subscripts`).
[[noreturn]] void subscript_out_of_range(const char* table, std::int32_t i);
[[noreturn]] void subscript_out_of_range(const char* table, std::int32_t i, std::int32_t j);

// The tableau A(0..MMAX, 0..NMAX), stored column by column: A(I,J) is value
// number I + J*(MMAX+1).
//
// Besides its values the tableau keeps one change stamp per column, for
// its one reader, the tableau printer (tabprint.cpp), which keeps the
// printed texts of a column whose stamp has not moved. Every access that
// may write gives its column a new stamp, but column_keeping_stamp.
class Tableau {
 public:
  double& operator()(std::int32_t I, std::int32_t J) {
    check(I, J);
    stamp(J);
    return a_[static_cast<std::size_t>(I + J * (MMAX + 1))];
  }
  double operator()(std::int32_t I, std::int32_t J) const {
    check(I, J);
    return a_[static_cast<std::size_t>(I + J * (MMAX + 1))];
  }
  // Column J, A(0, J) to A(MMAX, J) one after the other, with the
  // subscript report A(0, J) would give for a J outside the bounds.
  const double* column(std::int32_t J) const {
    check(0, J);
    return a_.data() + static_cast<std::size_t>(J * (MMAX + 1));
  }
  double* column(std::int32_t J) {
    check(0, J);
    stamp(J);
    return a_.data() + static_cast<std::size_t>(J * (MMAX + 1));
  }
  // Column J for writes that give every entry its own value again (a zero
  // may only change its sign, which no printed form shows): its stamp
  // stays. DOPIVOT's columns_keeping_values says which columns qualify.
  double* column_keeping_stamp(std::int32_t J) {
    check(0, J);
    return a_.data() + static_cast<std::size_t>(J * (MMAX + 1));
  }
  // The change stamp of column J: the same number means the same values
  // (a zero's sign aside), in this tableau or a copy of it. 0 is never
  // given, so no column matches a record that has none.
  std::uint64_t change_stamp(std::int32_t J) const {
    check(0, J);
    return stamp_[static_cast<std::size_t>(J)];
  }

  // The loops over rows and columns stop at the bounds of the tables, so
  // that they can run over whole columns: over rows 0..rows_within(M) and
  // columns 0..columns_within(N). Where such a loop, written plainly, would
  // have gone on past a bound (M > MMAX or N > NMAX), report_if_outside is
  // called with the first index outside, so that the report comes at that
  // moment, after the work within the bounds. See docs/tabsolve-design.md.
  static constexpr std::int32_t rows_within(std::int32_t M) { return M < MMAX ? M : MMAX; }
  static constexpr std::int32_t columns_within(std::int32_t N) { return N < NMAX ? N : NMAX; }
  // Raises the subscript report of A(I, J) when (I, J) is outside the
  // bounds, and does nothing else.
  void report_if_outside(std::int32_t I, std::int32_t J) const { check(I, J); }

 private:
  static void check(std::int32_t I, std::int32_t J) {
    if (I < 0 || I > MMAX || J < 0 || J > NMAX) subscript_out_of_range("A", I, J);
  }
  // Stamps are drawn from one count for every tableau, so that a stamp
  // names the same values in whatever tableau it is seen (the programs are
  // single-threaded).
  void stamp(std::int32_t J) { stamp_[static_cast<std::size_t>(J)] = ++last_stamp_; }
  static inline std::uint64_t last_stamp_ = 0;
  std::array<double, static_cast<std::size_t>((MMAX + 1) * (NMAX + 1))> a_{};
  std::array<std::uint64_t, static_cast<std::size_t>(NMAX + 1)> stamp_{};
};

// A table indexed 1..kLast, named for the subscript report.
template <typename T, std::int32_t kLast>
class Table1 {
 public:
  explicit Table1(const char* name) : name_(name) {}
  T& operator()(std::int32_t i) {
    check(i);
    return v_[static_cast<std::size_t>(i - 1)];
  }
  T operator()(std::int32_t i) const {
    check(i);
    return v_[static_cast<std::size_t>(i - 1)];
  }

 private:
  void check(std::int32_t i) const {
    if (i < 1 || i > kLast) subscript_out_of_range(name_, i);
  }
  const char* name_;
  std::array<T, static_cast<std::size_t>(kLast)> v_{};
};

// BASIS(1..MMAX): the column of the basic variable of each row; 0 = not given.
using BasisList = Table1<std::int32_t, MMAX>;
// C(1..NMAX): the objective coefficients as typed.
using CostList = Table1<double, NMAX>;

// The settings block: the tolerance of every numeric test, and the value
// that stands for infinity.
struct Precision {
  static constexpr double kEps = 1.0e-6;
  static constexpr double kRinf = 1.0e37;
  double EPS = kEps;
  double RINF = kRinf;
};

// Stores the solver's settings, as the driver does at start and the simplex
// procedure at every entry.
inline void set_precision(Precision& PRECISION) { PRECISION = Precision{}; }

}  // namespace tabsolve
