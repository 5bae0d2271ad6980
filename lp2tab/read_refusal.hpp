// lp2tab: the refusal of a model that GLPK's reader did not take, in
// GLPK's words, with the line it names quoted as GLPK read it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lp2tab/reader.hpp"

namespace lp2tab {

// `text` with every control byte shown as \xHH (C0, DEL, and C1 as a byte
// of its own or in UTF-8; other UTF-8 characters kept), so that a hostile file
// cannot send an escape sequence to the terminal through a quotation.
std::string visible(std::string_view text);

// The lines of GLPK's caught output.
std::vector<std::string> lines_of(const std::string& text);

// The refusal of the model of `source` after GLPK's reader refused it,
// having said `said`: GLPK's messages that name the file (for MathProg
// the model's or the data file, and the translator's context), the line the first
// error names (read again from a regular file only, decompressed for a
// ".gz" name, control bytes shown as \xHH), and the reason for the records
// of the model converter that no reader takes.
std::string refusal_text(const ModelSource& source, const std::string& said);

// The refusal of the model of `source` when GLPK stopped on a check of its own, with
// GLPK's message.
std::string stopped_text(const ModelSource& source, const std::string& said);

}  // namespace lp2tab
