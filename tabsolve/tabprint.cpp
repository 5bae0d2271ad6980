// tabsolve: TABPRINT. Each row line is built whole in the printer's reused
// buffer and written as one console record: the label record, the cells and
// the "|" all end with the continue mark, so the bytes are those of the
// records written one by one.
#include "tabsolve/tabprint.hpp"

#include <string_view>

#include "console/format.hpp"
#include "tabsolve/putval.hpp"

namespace tabsolve {
namespace {

// Line-control blank, two blanks, "+" and 75 dashes.
constexpr std::string_view kSeparator =
    "   +---------------------------------------------------------------------------";

}  // namespace

void TABPRINT(console::RecordSink& out, const Precision& PRECISION, PrintScratch& print, std::int32_t M,
              std::int32_t N, const Tableau& A, const BasisList& BASIS, std::int32_t IPIV,
              std::int32_t JPIV) {
  std::string& line = print.line;
  for (std::int32_t I = 0; I <= M; ++I) {
    if (I <= 1) out.record(kSeparator);
    line.clear();
    line += ' ';
    if (I == 0) {
      line.append("-z");
    } else {
      line += 'x';
      console::append_int_field(line, BASIS(I), 1);
    }
    line.append("| ");
    print.n_warnings = 0;
    for (std::int32_t J = 0; J <= N; ++J) {
      const char marker = I == IPIV && J == JPIV ? '*' : ' ';
      PUTVAL(PRECISION, A(I, J), marker, print);
      if (J == 0) line += '|';
    }
    line += ' ';
    out.record(line);
    write_cell_warnings(out, print);
  }
  out.record(kSeparator);
  out.record(" ");
}

}  // namespace tabsolve
