// tabsolve: the tableau printer, one framed table of fraction cells with the
// basic variable of each row and the next pivot marked.
#pragma once

#include <cstdint>

#include "console/console.hpp"
#include "tabsolve/tableau.hpp"

namespace tabsolve {

// Writes rows 0..M and columns 0..N of A: a separator before row 0 and
// before row 1, one line per row (label "-z" or "x" and the basic column in
// one column, "| ", the right-hand-side cell, "|", the cells of columns
// 1..N, a blank), then a separator and an empty line. The cell at
// (IPIV, JPIV) carries the marker "*". The warnings of a row's cells follow
// that row's line.
void TABPRINT(console::RecordSink& out, const Precision& PRECISION, PrintScratch& print, std::int32_t M,
              std::int32_t N, const Tableau& A, const BasisList& BASIS, std::int32_t IPIV, std::int32_t JPIV);

}  // namespace tabsolve
