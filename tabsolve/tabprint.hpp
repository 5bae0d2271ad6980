// tabsolve: the tableau printer, one framed table of fraction cells with the
// basic variable of each row and the next pivot marked, and what it keeps
// from one tableau to the next.
#pragma once

#include <array>
#include <cstdint>

#include "console/console.hpp"
#include "tabsolve/putval.hpp"
#include "tabsolve/tableau.hpp"

namespace tabsolve {

// The printer's row lines, kept from one tableau to the next, each after
// the room a console may use in front of a record. A column's record says
// which of its cells in them are the texts of its present values: those of
// rows 0..rows, printed from the values of its change stamp, none of them
// marked and none with a warning. Stamp 0: no record.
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
  std::array<std::uint64_t, static_cast<std::size_t>(NMAX + 1)> stamp{};
  std::array<std::int32_t, static_cast<std::size_t>(NMAX + 1)> rows{};
};

// What the tableau printer keeps, one per run: the warnings of PUTVAL's
// last run of cells, those of each row of the tableau being printed, and
// the lines of the last tableau printed.
struct PrintScratch {
  CellWarnings warnings;
  std::array<CellWarnings, static_cast<std::size_t>(MMAX + 1)> row_warnings;
  KeptLines kept;
};

// Writes rows 0..M and columns 0..N of A: a separator before row 0 and
// before row 1, one line per row (label "-z" or "x" and the basic column in
// one column, "| ", the right-hand-side cell, "|", the cells of columns
// 1..N, a blank), then a separator and an empty line. The cell at
// (IPIV, JPIV) carries the marker "*". The warnings of a row's cells follow
// that row's line.
void TABPRINT(console::RecordSink& out, const Precision& PRECISION, PrintScratch& print, std::int32_t M,
              std::int32_t N, const Tableau& A, const BasisList& BASIS, std::int32_t IPIV, std::int32_t JPIV);

}  // namespace tabsolve
