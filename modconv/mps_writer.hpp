// modconv: the MPS file writer.
#pragma once

#include "console/console.hpp"
#include "modconv/tables.hpp"

namespace modconv {

// Writes the model, variables in declaration order and range rows marked
// (mark_range_rows), as fixed-column MPS records on `mps`, and warns on `con`
// about every variable used in no row. The tables are left as they are.
void write_mps(const Model& m, console::RecordSink& mps, console::RecordSink& con);

// The RANGES value of a row with the limits `lo` and `up`: both read as
// 32-bit floats and subtracted in 32-bit floating point; 0 for a text that
// is not a number.
float range_value(const NumText& lo, const NumText& up);

}  // namespace modconv
