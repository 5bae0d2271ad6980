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

// The columns printed afresh in this tableau, in order, and for each
// whether its cells may be kept (none searched or marked).
struct LiveColumns {
  std::array<std::int32_t, NMAX + 1> column;
  std::array<bool, NMAX + 1> clean;
  std::int32_t count = 0;
};

// Chooses the live columns: every column within the table but those whose
// kept cells are the texts of their present values for rows 0..M. The
// marked column is always live. A live column's record is dropped, since
// its cells are about to be replaced, and so is the record of the column
// whose first byte the closing blank goes over (column N + 1's, column 0's
// when there are no columns).
void choose_live_columns(KeptLines& kept, const Tableau& A, std::int32_t M, std::int32_t N, std::int32_t JPIV,
                         bool reuse, LiveColumns& live) {
  const std::int32_t last = Tableau::columns_within(N);
  live.count = 0;
  for (std::int32_t J = 0; J <= last; ++J) {
    const auto j = static_cast<std::size_t>(J);
    if (reuse && J != JPIV && kept.stamp[j] != 0 && kept.stamp[j] == A.change_stamp(J) && kept.rows[j] >= M) {
      continue;
    }
    kept.stamp[j] = 0;
    live.column[static_cast<std::size_t>(live.count++)] = J;
  }
  const std::int32_t covered = last < 0 ? 0 : last + 1;
  if (covered <= NMAX) kept.stamp[static_cast<std::size_t>(covered)] = 0;
}

// Fills the cells of the live columns straight into the kept lines, for
// the rows within the table, each column's values read in one run; keeps
// each row's warnings in column order for its line, and tells for each
// live column whether it is clean. (With N past NMAX or M past MMAX the run
// stops at the first read outside the tables, in write_row_lines, after
// the rows and columns within them: these reads never go outside.)
void fill_live_cells(const Precision& PRECISION, PrintScratch& print, const Tableau& A, std::int32_t M,
                     std::int32_t N, std::int32_t IPIV, std::int32_t JPIV, LiveColumns& live) {
  const std::int32_t rows = Tableau::rows_within(M);
  for (std::int32_t I = 0; I <= rows; ++I) print.row_warnings[static_cast<std::size_t>(I)].count = 0;
  if (N < 0 || rows < 0) return;
  RowValues values;
  for (std::int32_t k = 0; k < live.count; ++k) {
    const std::int32_t J = live.column[static_cast<std::size_t>(k)];
    const double* const column = A.column(J);
    std::copy(column, column + rows + 1, values.begin());
    values[static_cast<std::size_t>(rows + 1)] = 0.0;  // read beside a last value on its own
    print.warnings.count = 0;
    char* const cells = print.kept.buffer(0) + KeptLines::kHeadroom + cell_place(J);
    const bool quick_only = PUTVAL(PRECISION, values, 0, rows + 1, J == JPIV ? IPIV : -1, cells,
                                   print.warnings, KeptLines::kPitch);
    live.clean[static_cast<std::size_t>(k)] = J != JPIV && quick_only;
    for (std::int32_t w = 0; w < print.warnings.count; ++w) {
      const CellWarning& warning = print.warnings.list[static_cast<std::size_t>(w)];
      CellWarnings& row = print.row_warnings[static_cast<std::size_t>(warning.at)];
      row.list[static_cast<std::size_t>(row.count++)] = warning;
    }
  }
}

// Writes the separators and the row lines, each row's label over its kept
// line, each line followed by its row's warnings.
void write_row_lines(console::RecordSink& out, PrintScratch& print, std::int32_t M, std::int32_t N,
                     const Tableau& A, const BasisList& BASIS) {
  std::array<char, KeptLines::kPitch> spare;  // a row past MMAX
  for (std::int32_t I = 0; I <= M; ++I) {
    if (I <= 1) out.record(kSeparator);
    char* const buffer = I <= MMAX ? print.kept.buffer(I) : spare.data();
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
}

// The live columns printed whole, without a warning or the marker, keep
// their cells for the values they were printed from.
void keep_clean_columns(KeptLines& kept, const Tableau& A, std::int32_t M, const LiveColumns& live) {
  for (std::int32_t k = 0; k < live.count; ++k) {
    if (!live.clean[static_cast<std::size_t>(k)]) continue;
    const auto J = live.column[static_cast<std::size_t>(k)];
    kept.stamp[static_cast<std::size_t>(J)] = A.change_stamp(J);
    kept.rows[static_cast<std::size_t>(J)] = M;
  }
}

}  // namespace

void TABPRINT(console::RecordSink& out, const Precision& PRECISION, PrintScratch& print, std::int32_t M,
              std::int32_t N, const Tableau& A, const BasisList& BASIS, std::int32_t IPIV,
              std::int32_t JPIV) {
  // Each row's line is built over the one of the last tableau. The kept
  // cells were made by the quick cases, which count only with RINF above 1.
  const bool reuse = PRECISION.RINF > 1.0 && M <= MMAX;
  LiveColumns live;
  choose_live_columns(print.kept, A, M, N, JPIV, reuse, live);
  fill_live_cells(PRECISION, print, A, M, N, IPIV, JPIV, live);
  write_row_lines(out, print, M, N, A, BASIS);
  if (reuse && M >= 0) keep_clean_columns(print.kept, A, M, live);
}

}  // namespace tabsolve
