// lp2tab: the legend of a dialogue: which column and row of the solver's
// problem is which part of the model, and how the model's objective and
// variables are read back from the last tableau.
#pragma once

#include <string>

#include "lp2tab/convert.hpp"
#include "lp2tab/model.hpp"
#include "lp2tab/reader.hpp"
#include "lp2tab/start.hpp"

namespace lp2tab {

// The legend's lines, each ending in LF. The objective and variable lines
// read "  NAME = EXPRESSION", the expression a sum of "z" or "xj" terms
// with signs and a constant last, such as "-x2 + 30" or "-z + 3".
std::string legend_text(const Model& m, const Problem& p, const Start& start, bool cuts,
                        const ModelSource& source);

// The names file of the dialogue for tabsolve --names: the model's name as
// the title, the counts N and M, and a short name for each column and row,
// each a line "xJ NAME" or "rowI NAME" (at most 64 bytes, control bytes
// shown as \xHH): the model column's name (X3+ and X3- for the parts of a
// free one, X' for a mirrored one, s and the row's number for a slack or
// surplus), the model row's name (with <= or >= for a limit of a range or
// a column's upper bound).
std::string names_text(const Model& m, const Problem& p);

}  // namespace lp2tab
