// tabsolve: the tableau, the basis list, the objective coefficients and the
// settings block shared by every procedure, with their capacities. Every
// index into these tables is checked; an index outside the declared bounds
// ends the run with the subscript report naming the table and the index.
// The column layout and the meaning of each count: docs/tabsolve-design.md.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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
// Every access that may write gives its column a new version, so that the
// printer can tell a column it has printed before from one that may hold
// other values (docs/tabsolve-design.md, the printer's column texts).
class Tableau {
 public:
  double& operator()(std::int32_t I, std::int32_t J) {
    check(I, J);
    renew(J);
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
    renew(J);
    return a_.data() + static_cast<std::size_t>(J * (MMAX + 1));
  }
  // Column J for writes that give every entry its own value again (a zero
  // may only change its sign, which no printed form shows): its version
  // stays, and so may its printed texts.
  double* column_keeping_values(std::int32_t J) {
    check(0, J);
    return a_.data() + static_cast<std::size_t>(J * (MMAX + 1));
  }
  // The version of column J's values: the same number means the same values
  // (a zero's sign aside), in this tableau or a copy of it. 0 is never
  // given, so no column matches a record that has none.
  std::uint64_t version(std::int32_t J) const {
    check(0, J);
    return version_[static_cast<std::size_t>(J)];
  }
  // Raises the subscript report of A(I, J) when (I, J) is outside the
  // bounds, and does nothing else. The loops that stop at the bounds (so
  // that they can run over whole columns) call it where a loop running on
  // past them would first have read outside, so that the report comes at
  // that moment, after the work within the bounds. See
  // docs/tabsolve-design.md.
  void report_if_outside(std::int32_t I, std::int32_t J) const { check(I, J); }

 private:
  static void check(std::int32_t I, std::int32_t J) {
    if (I < 0 || I > MMAX || J < 0 || J > NMAX) subscript_out_of_range("A", I, J);
  }
  // Versions are drawn from one count for every tableau, so that a version
  // names the same values in whatever tableau it is seen (the programs are
  // single-threaded).
  void renew(std::int32_t J) { version_[static_cast<std::size_t>(J)] = ++last_version_; }
  static inline std::uint64_t last_version_ = 0;
  std::array<double, static_cast<std::size_t>((MMAX + 1) * (NMAX + 1))> a_{};
  std::array<std::uint64_t, static_cast<std::size_t>(NMAX + 1)> version_{};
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

// A warning of the fraction display, kept until the tableau line of its
// cell has been written. (No member initializers: the printer's room for
// the warnings of every cell of a tableau is not cleared value by value;
// only the entries counted are ever read.)
struct CellWarning {
  double X;
  std::int32_t NUM;
  std::int32_t DEN;
  double ERRMIN;
  std::int32_t at;  // the place of its value in the run of values PUTVAL was given
};

// Warnings of a run of cells, in order: list[0..count).
struct CellWarnings {
  std::array<CellWarning, static_cast<std::size_t>(NMAX + 1)> list;
  std::int32_t count = 0;
};

// The printer's row lines, kept from one tableau to the next, each after
// the room a console may use in front of a record. A column's record says
// which of its cells in them are the texts of its present values: those of
// rows 0..rows, printed from the values of its version, none of them marked
// and none with a warning. Version 0: no record.
struct KeptLines {
  static constexpr std::size_t kHeadroom = 8;  // console::RecordSink::kHeadroom
  // The line-control blank, the label and "| " (4), the cells of columns
  // 0..NMAX (7 columns each) with the "|" after the first, the closing
  // blank.
  static constexpr std::size_t kLineRoom = 1 + 4 + 7 * (NMAX + 1) + 1 + 1;
  // From one row's buffer to the next: the printer writes a column's cells
  // one pitch apart.
  static constexpr std::size_t kPitch = kHeadroom + kLineRoom;
  // The buffer of row I (0..MMAX): the room, then the line.
  char* buffer(std::int32_t I) { return lines.data() + kPitch * static_cast<std::size_t>(I); }
  std::array<char, kPitch* static_cast<std::size_t>(MMAX + 1)> lines;
  std::array<std::uint64_t, static_cast<std::size_t>(NMAX + 1)> version{};
  std::array<std::int32_t, static_cast<std::size_t>(NMAX + 1)> rows{};
};

// Scratch of the tableau printer, one per run: the warnings of PUTVAL's
// last run of cells, those of each row of the tableau being printed, and
// the lines of the last tableau printed.
struct PrintScratch {
  CellWarnings warnings;
  std::array<CellWarnings, static_cast<std::size_t>(MMAX + 1)> row_warnings;
  KeptLines kept;
};

// The whole state of a run, one instance per run, handed to every step.
class RunObserver;

struct Tabsolve {
  Precision PRECISION;
  Tableau A;
  BasisList BASIS{"BASIS"};
  CostList C{"C"};
  std::int32_t N = 0;       // the problem's own columns (one more per cut)
  std::int32_t M = 0;       // constraint rows (one more per cut)
  std::int32_t PRIMAL = 0;  // 1 = primal simplex, 0 = dual simplex
  std::int32_t NART = 0;    // artificial columns, always N+1..N+NART
  double ZSTAR = 0.0;       // objective value returned by SIMPLEX
  char RISP = ' ';          // answer to the cut question
  PrintScratch print;
  RunObserver* events = nullptr;  // told of each event of the run (run_events.hpp); none by default
};

}  // namespace tabsolve
