// tabsolve: TABPRINT. Each row line is built whole in one buffer and written
// as one console record: the label record, the cells and the "|" all end
// with the continue mark, so the bytes are those of the records written one
// by one.
#include "tabsolve/tabprint.hpp"

#include <array>
#include <string_view>

#include "tabsolve/putval.hpp"

namespace tabsolve {
namespace {

// Line-control blank, two blanks, "+" and 75 dashes.
constexpr std::string_view kSeparator =
    "   +---------------------------------------------------------------------------";

// A row line: the line-control blank, the label and "| " (4), the cells of
// columns 0..NMAX with the "|" after the first, the closing blank, and room
// for the character a cell may write past its end.
constexpr std::size_t kLineRoom = 1 + 4 + kCellWidth * (NMAX + 1) + 1 + 1 + 1;

}  // namespace

void TABPRINT(console::RecordSink& out, const Precision& PRECISION, PrintScratch& print, std::int32_t M,
              std::int32_t N, const Tableau& A, const BasisList& BASIS, std::int32_t IPIV,
              std::int32_t JPIV) {
  // The line is built after the room the console may use in front of it.
  std::array<char, console::RecordSink::kHeadroom + kLineRoom> buffer;
  char* const line = buffer.data() + console::RecordSink::kHeadroom;
  // Values go in pairs: room for one more.
  std::array<double, NMAX + 2> values;
  std::array<putval_table::QuickFraction, NMAX + 2> quick;
  // The quick cases rest on every error being below RINF.
  const bool quick_allowed = PRECISION.RINF > 1.0;
  for (std::int32_t I = 0; I <= M; ++I) {
    if (I <= 1) out.record(kSeparator);
    char* p = line;
    *p++ = ' ';
    if (I == 0) {
      *p++ = '-';
      *p++ = 'z';
    } else {
      *p++ = 'x';
      const std::int32_t column = BASIS(I);
      *p++ = column >= 0 && column <= 9 ? static_cast<char>('0' + column) : '*';
    }
    *p++ = '|';
    *p++ = ' ';
    print.n_warnings = 0;
    // PUTVAL in two passes: first the quick case of every value of the row,
    // in a loop without branches on the values, then the cells.
    A.copy_row(I, N, values.data());                            // N is at most NMAX from here on
    if (N >= 0) values[static_cast<std::size_t>(N + 1)] = 0.0;  // the partner of a last value on its own
    for (std::int32_t J = 0; J <= N; J += 2) {
      putval_table::quick_fraction_pair(values.data() + J, quick.data() + J);
    }
    const std::int32_t marked = I == IPIV ? JPIV : -1;  // the column of the "*" in this row
    const auto put = [&](std::int32_t J) {
      const putval_table::QuickFraction q = quick[static_cast<std::size_t>(J)];
      if (quick_allowed && q.DEN != 0) {
        putval_table::put_blank_cell(p, q.NUM, q.DEN);
        if (J == marked) p[putval_table::marker_place(q.DEN)] = '*';
      } else {
        putval_search(PRECISION, values[static_cast<std::size_t>(J)], J == marked ? '*' : ' ', p, print);
      }
      p += kCellWidth;
    };
    if (N >= 0) {
      put(0);
      *p++ = '|';
    }
    for (std::int32_t J = 1; J <= N; ++J) put(J);
    *p++ = ' ';
    out.record_in_place(buffer.data(), static_cast<std::size_t>(p - line));
    write_cell_warnings(out, print);
  }
  out.record(kSeparator);
  out.record(" ");
}

}  // namespace tabsolve
