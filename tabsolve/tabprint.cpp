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
  RowValues values;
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
    A.copy_row(I, N, values.data());  // N is at most NMAX from here on
    if (N >= 0) {
      values[static_cast<std::size_t>(N + 1)] = 0.0;  // read beside a last value on its own
      const std::int32_t marked = I == IPIV ? JPIV : -1;
      PUTVAL(PRECISION, values, 0, 1, marked, p, print);
      p += kCellWidth;
      *p++ = '|';
      PUTVAL(PRECISION, values, 1, N, marked, p, print);
      p += kCellWidth * static_cast<std::size_t>(N);
    }
    *p++ = ' ';
    out.record_in_place(buffer.data(), static_cast<std::size_t>(p - line));
    write_cell_warnings(out, print);
  }
  out.record(kSeparator);
  out.record(" ");
}

}  // namespace tabsolve
