// tabsolve: TABPRINT. Each row line is built whole in one buffer and written
// as one console record: the label record, the cells and the "|" all end
// with the continue mark, so the bytes are those of the records written one
// by one. The buffers are kept from one tableau to the next, and the cells
// of the columns whose values did not change are not printed again (the
// kept cells of docs/tabsolve-design.md). The cells are worked out a column
// at a time: the tableau is stored by columns, so a column's values are
// read in one run, and the table reads of its quick cases go side by side.
#include "tabsolve/tabprint.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "tabsolve/putval.hpp"

namespace tabsolve {
namespace {

// Line-control blank, two blanks, "+" and 75 dashes.
constexpr std::string_view kSeparator =
    "   +---------------------------------------------------------------------------";

static_assert(KeptLines::kHeadroom == console::RecordSink::kHeadroom);
static_assert(KeptLines::kLineRoom == 1 + 4 + kCellWidth * (NMAX + 1) + 1 + 1);

// Where column J's cell starts in a row line.
constexpr std::size_t cell_place(std::int32_t J) {
  return 5 + kCellWidth * static_cast<std::size_t>(J) + (J >= 1 ? 1 : 0);
}

}  // namespace

void TABPRINT(console::RecordSink& out, const Precision& PRECISION, PrintScratch& print, std::int32_t M,
              std::int32_t N, const Tableau& A, const BasisList& BASIS, std::int32_t IPIV,
              std::int32_t JPIV) {
  KeptLines& kept = print.kept;
  // Each row's line is built over the one of the last tableau: a column whose
  // values are those its cells there were printed from keeps them; the other
  // ("live") columns are printed afresh, one column at a time, straight into
  // the lines. The kept cells were made by the quick cases, which count only
  // with RINF above 1; the marked column is always live.
  const std::int32_t last = N < NMAX ? N : NMAX;
  const bool reuse = PRECISION.RINF > 1.0 && M <= MMAX;
  std::array<std::int32_t, NMAX + 1> live;  // the column of each live cell
  std::int32_t n_live = 0;
  for (std::int32_t J = 0; J <= last; ++J) {
    const auto j = static_cast<std::size_t>(J);
    if (reuse && J != JPIV && kept.version[j] != 0 && kept.version[j] == A.version(J) && kept.rows[j] >= M) {
      continue;
    }
    kept.version[j] = 0;  // its cells are about to be replaced
    live[static_cast<std::size_t>(n_live++)] = J;
  }
  // The closing blank goes over the first byte of column N + 1's cell (of
  // column 0's when there are no columns).
  const std::int32_t covered = last < 0 ? 0 : last + 1;
  if (covered <= NMAX) kept.version[static_cast<std::size_t>(covered)] = 0;

  // The cells of the live columns, for the rows within the table, each
  // column's values read in one run; each row's warnings kept in column
  // order for its line. (With N past NMAX or M past MMAX the run stops at
  // the first read outside the tables, in the row loop below, after the
  // rows and columns within them: these reads never go outside.)
  const std::int32_t rows = M < MMAX ? M : MMAX;
  for (std::int32_t I = 0; I <= rows; ++I) print.row_warnings[static_cast<std::size_t>(I)].count = 0;
  std::array<bool, NMAX + 1> clean;  // a live column's cells: none searched or marked
  if (N >= 0 && rows >= 0) {
    RowValues values;
    std::array<bool, NMAX + 2> searched;
    for (std::int32_t k = 0; k < n_live; ++k) {
      const std::int32_t J = live[static_cast<std::size_t>(k)];
      const double* const column = A.column(J);
      std::copy(column, column + rows + 1, values.begin());
      values[static_cast<std::size_t>(rows + 1)] = 0.0;  // read beside a last value on its own
      print.warnings.count = 0;
      char* const cells = kept.buffer(0) + KeptLines::kHeadroom + cell_place(J);
      PUTVAL(PRECISION, values, 0, rows + 1, J == JPIV ? IPIV : -1, cells, print.warnings, searched.data(),
             KeptLines::kPitch);
      bool none_searched = true;
      for (std::int32_t I = 0; I <= rows; ++I)
        none_searched = none_searched && !searched[static_cast<std::size_t>(I)];
      clean[static_cast<std::size_t>(k)] = J != JPIV && none_searched;
      for (std::int32_t w = 0; w < print.warnings.count; ++w) {
        const CellWarning& warning = print.warnings.list[static_cast<std::size_t>(w)];
        CellWarnings& row = print.row_warnings[static_cast<std::size_t>(warning.at)];
        row.list[static_cast<std::size_t>(row.count++)] = warning;
      }
    }
  }

  std::array<char, KeptLines::kPitch> spare;  // a row past MMAX
  for (std::int32_t I = 0; I <= M; ++I) {
    if (I <= 1) out.record(kSeparator);
    char* const buffer = I <= MMAX ? kept.buffer(I) : spare.data();
    char* const line = buffer + KeptLines::kHeadroom;
    line[0] = ' ';
    if (I == 0) {
      line[1] = '-';
      line[2] = 'z';
    } else {
      line[1] = 'x';
      const std::int32_t column = BASIS(I);
      line[2] = column >= 0 && column <= 9 ? static_cast<char>('0' + column) : '*';
    }
    line[3] = '|';
    line[4] = ' ';
    char* p = line + 5;
    if (N >= 0) {
      A.report_if_outside(I, 0);
      if (N > NMAX) A.report_if_outside(I, NMAX + 1);  // from here on N <= NMAX and I <= MMAX
      line[cell_place(0) + kCellWidth] = '|';
      p = line + cell_place(N + 1);  // after the "|" also when N is 0
    }
    *p++ = ' ';
    out.record_in_place(buffer, static_cast<std::size_t>(p - line));
    if (I <= MMAX) write_cell_warnings(out, print.row_warnings[static_cast<std::size_t>(I)]);
  }
  out.record(kSeparator);
  out.record(" ");

  // The live columns printed whole, without a warning or the marker, keep
  // their cells for the values they were printed from.
  if (reuse && M >= 0) {
    for (std::int32_t k = 0; k < n_live; ++k) {
      if (!clean[static_cast<std::size_t>(k)]) continue;
      const auto J = live[static_cast<std::size_t>(k)];
      kept.version[static_cast<std::size_t>(J)] = A.version(J);
      kept.rows[static_cast<std::size_t>(J)] = M;
    }
  }
}

}  // namespace tabsolve
