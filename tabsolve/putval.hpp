// tabsolve: the fraction display, one tableau entry as a 7-column cell
// holding the best fraction with a denominator up to 200. The one cell path
// and its invariant are in docs/tabsolve-design.md.
#pragma once

#include <array>
#include <cstdint>

#include "console/console.hpp"
#include "tabsolve/putval_table.hpp"
#include "tabsolve/tableau.hpp"

namespace tabsolve {

// PREC and kMaxDen are set in putval_table.hpp, beside the tables built
// from them.

// Width of a cell.
inline constexpr std::size_t kCellWidth = 7;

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

// The fraction found for a value.
struct Fraction {
  double X = 0.0;         // magnitude of the value
  std::int32_t NUM = 0;   // numerator, without sign
  std::int32_t DEN = 0;   // 1..200; 0 when no numerator fits 32 bits
  double ERRMIN = 0.0;    // error of NUM/DEN
  bool negative = false;  // the value is below 0.0
  bool warning = false;   // the search ended without an error below PREC
};

// Searches the denominators 1..200 in order for the first fraction within
// PREC of |VAL|, else the one with the smallest error (the smaller
// denominator on equal errors). The search never forms a numerator of 32
// bits or more: it ends before such a denominator, and a value too large
// (or not a number) already at denominator 1 gives DEN = 0.
// This is the search done one denominator after the other, as stated: the
// reference the tests hold find_fraction and PUTVAL to, and find_fraction's
// own way for the values its tables do not settle. Nothing else calls it.
Fraction find_fraction_plain(double VAL, double RINF);

// The same result as find_fraction_plain for every value, found through a
// table of the reduced fractions with denominators up to 200: it tells the
// first denominator that can reach PREC, or the two fractions around the
// value among which the best lies, and the errors are then computed exactly
// as the plain search computes them. Values it cannot settle that way
// (large magnitudes, not a number, cases at the edge of PREC) take the
// plain search.
Fraction find_fraction(double VAL, double RINF);

// Writes the 7-column cell of `f` with the marker CH at `cell`: a whole number in columns 1-4, a fraction
// with its "/" in column 4; asterisks fill a field that the number does not fit, four for DEN = 0.
void put_cell(char* cell, const Fraction& f, char CH);

// PUTVAL's way for the values its quick cases do not settle: the cell of
// put_cell(find_fraction(VAL)) with the marker CH at `cell`, its warning, if
// any, added to `warnings` with the place `at`.
void put_searched_cell(const Precision& PRECISION, double VAL, char CH, char* cell, CellWarnings& warnings,
                       std::int32_t at);

// A row's values for PUTVAL: at most NMAX + 1, and one more that is read
// but never shown (the quick cases go two at a time).
using RowValues = std::array<double, static_cast<std::size_t>(NMAX + 2)>;

// PUTVAL for a run of entries (of a row or of a column): writes the cells
// of values[from], ..., values[from + count - 1], the cell of
// values[from + k] at cells + k * stride (kCellWidth bytes each, nothing
// else written), "*" as the marker of the cell of values[marked] and a
// blank in the others, and adds the warning of every cell that has one, in
// order, to `warnings` (its place k in the run kept with it), for
// write_cell_warnings. Each cell is put_cell of find_fraction of its value:
// the quick cases of putval_table.hpp settle the usual values, two at a
// time and without branches on the values, so that a run's values go
// through the processor side by side; put_searched_cell the others.
// values[from + count] is read too, so it must be set (to any value).
// Gives true when the quick cases settled every cell (then none of them has
// a warning: put_searched_cell is the only way to one).
// Inline, so that the printer's calls are worked out in its own loop.
inline bool PUTVAL(const Precision& PRECISION, const RowValues& values, std::int32_t from, std::int32_t count,
                   std::int32_t marked, char* cells, CellWarnings& warnings,
                   std::size_t stride = kCellWidth) {
  // No member initializers in QuickFraction: nothing is cleared here.
  std::array<putval_table::QuickFraction, std::tuple_size_v<RowValues>> quick;
  const double* const first = values.data() + from;
  putval_table::quick_fractions(first, count, quick);
  // The quick cases rest on every error being below RINF; without that,
  // no cell is settled by them (DEN 0 everywhere: one test in the loop).
  if (!(PRECISION.RINF > 1.0)) {
    for (std::int32_t k = 0; k < count; ++k) quick[static_cast<std::size_t>(k)].DEN = 0;
  }
  bool all_settled = true;
  char* cell = cells;
  for (std::int32_t k = 0; k < count; ++k) {
    const putval_table::QuickFraction q = quick[static_cast<std::size_t>(k)];
    const bool is_marked = from + k == marked;
    const bool settled = q.DEN != 0;
    all_settled = all_settled && settled;
    if (settled) {
      putval_table::put_blank_cell(cell, q.NUM, q.DEN);
      if (is_marked) cell[putval_table::marker_place(q.DEN)] = '*';
    } else {
      put_searched_cell(PRECISION, first[k], is_marked ? '*' : ' ', cell, warnings, k);
    }
    cell += stride;
  }
  return all_settled;
}

// Writes the free-format text of v (console::put_free_real_text)
// right-justified so that it ends at `end`, over a field of blanks: the
// warnings' two reals. Exact for every value; the values of a warning's X
// and ERRMIN take a way of their own.
void put_warning_real_ending_at(char* end, double v);

// Writes the warnings, one free-format record " convert-warning:
// value,num,den,err=" with X, NUM, DEN and ERRMIN each, and forgets them.
void write_cell_warnings(console::RecordSink& out, CellWarnings& warnings);

}  // namespace tabsolve
