// modconv: line reading and token scanning over LINE and IPOS: the next
// significant line, the next significant character, a name, a number or a
// parameter reference.
#pragma once

#include "console/console.hpp"
#include "modconv/tables.hpp"
#include "modconv/units.hpp"

namespace modconv {

// Character classes by byte value: letters are "A" to "Z" only.
inline bool is_letter(char c) { return c >= 'A' && c <= 'Z'; }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline bool is_name_char(char c) { return is_letter(c) || is_digit(c) || c == '_'; }

// Reads model records until one holds a significant character (comment
// lines, with "*" in column 1, skipped); IPOS on that character.
void READLINE(Model& m, ModelFile& unit);

// IPOS on the next significant character after IPOS, or 80 when the line
// has none left (blanks and commas are passed, "!" ends the line).
void SKIPSEP(Model& m);

// Reads the name starting at IPOS into NAME; IPOS on its last character.
// Stops the run with its message for a character that is no letter, a
// name reaching column 79 or one of more than 8 characters.
void GETNAME(Model& m, console::RecordSink& con, Name& NAME);

// Reads the number or the parameter reference starting at IPOS into VALUE,
// negative when NEG is set; IPOS on the last character consumed. A
// reference looks among the parameters PNAMES(1..n_visible). Stops the run
// with its message on a bad value.
void GETNUM(Model& m, console::RecordSink& con, bool NEG, NumText& VALUE, int n_visible);

// The same with every parameter defined so far visible.
inline void GETNUM(Model& m, console::RecordSink& con, bool NEG, NumText& VALUE) {
  GETNUM(m, con, NEG, VALUE, m.NPAR);
}

}  // namespace modconv
