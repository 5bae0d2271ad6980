// tabsolve: the fraction display, one tableau entry as a 7-column cell
// holding the best fraction with a denominator up to 200.
#pragma once

#include <cstdint>
#include <string>

#include "console/console.hpp"
#include "tabsolve/putval_table.hpp"
#include "tabsolve/tableau.hpp"

namespace tabsolve {

// The accuracy that ends the search: a single-precision 1.0e-4 widened.
inline constexpr double PREC = putval_table::kPrec;
// Denominators tried, 1..kMaxDen.
inline constexpr std::int32_t kMaxDen = putval_table::kMaxDen;
// Width of a cell.
inline constexpr std::size_t kCellWidth = 7;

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
// This is the search done one denominator after the other, as stated.
Fraction find_fraction_plain(double VAL, double RINF);

// The same result as find_fraction_plain for every value, found through a
// table of the reduced fractions with denominators up to 200: it tells the
// first denominator that can reach PREC, or the two fractions around the
// value among which the best lies, and the errors are then computed exactly
// as the plain search computes them. Values it cannot settle that way
// (large magnitudes, not a number, cases at the edge of PREC) take the
// plain search.
Fraction find_fraction(double VAL, double RINF);

// Writes the 7-column cell of `f` with the marker CH at `cell`, which has
// room for kCellWidth + 1 characters (the one after the cell may be
// overwritten): a whole number in columns 1-4, a fraction with its "/" in
// column 4; asterisks fill a field that the number does not fit, four for
// DEN = 0.
void put_cell(char* cell, const Fraction& f, char CH);

// Appends the cell of `f` with the marker CH.
void append_cell(std::string& line, const Fraction& f, char CH);

// The search and the cell of PUTVAL for any value, its warning kept.
void putval_search(const Precision& PRECISION, double VAL, char CH, char* cell, PrintScratch& print);

// PUTVAL: writes the cell of VAL at `cell` (as put_cell) and keeps its
// warning, if any, for write_cell_warnings. The usual cases are worked out
// here, inline in the tableau printer's loop.
inline void PUTVAL(const Precision& PRECISION, double VAL, char CH, char* cell, PrintScratch& print) {
  const putval_table::QuickFraction q = putval_table::quick_fraction(VAL);
  if (PRECISION.RINF > 1.0 && q.DEN != 0) {
    putval_table::put_cell_of(cell, q.NUM, q.DEN, CH);
  } else {
    putval_search(PRECISION, VAL, CH, cell, print);
  }
}

// PUTVAL appending the cell to the printer's line.
void PUTVAL(const Precision& PRECISION, double VAL, char CH, PrintScratch& print);

// Writes the kept warnings, one free-format record " convert-warning:
// value,num,den,err=" with X, NUM, DEN and ERRMIN each, and forgets them.
void write_cell_warnings(console::RecordSink& out, PrintScratch& print);

}  // namespace tabsolve
