// modconv: the equations step, a state machine over the items of a row: the
// row header, the terms (over as many lines as they take), the relation and
// its right-hand side, and the second relation of a range row.
#include "modconv/equations.hpp"

#include "modconv/messages.hpp"
#include "modconv/names.hpp"
#include "modconv/number_text.hpp"
#include "modconv/scanner.hpp"
#include "modconv/texts.hpp"

namespace modconv {
namespace {

// Working state of the row being read.
struct RowState {
  Name RNAME = blank_field<kNameLen>();
  Name VNAME = blank_field<kNameLen>();
  NumText VALUE = blank_field<kNumLen>();
  char REL = ' ';
  bool FIRST = false;
  bool PLUS = false;
  bool NEG = false;
  bool HAVECOEF = false;
};

// Where reading goes on once a row is complete.
enum class AfterRow { kNextLine, kSameLine };

// The row name and its "..": the row is added to the row tables.
void row_header(Model& m, console::Console& con, RowState& r) {
  GETNAME(m, con, r.RNAME);
  for (int I = 1; I <= m.NROW; ++I) {
    if (same_fields(m.ROWNAMES[I], r.RNAME)) {
      say_and_stop(con, {text(Text::kRepeatedRow), text_of(m.ROWNAMES[I]), "   ", text_of(r.RNAME)});
    }
  }
  m.NROW += 1;
  if (m.NROW > kMaxRow) say_and_stop(con, {text(Text::kTooManyRows), count_field(kMaxRow)});
  m.ROWNAMES[m.NROW] = r.RNAME;
  std::int32_t J = -1;  // silent
  FINDSORTED(r.RNAME, m.VARNAMES.data(), m.NVAR, J, &con);
  if (J != 0) say_and_stop(con, {text(Text::kRowNamedAsVariable), "  ", text_of(r.RNAME)});
  SKIPSEP(m);
  if (m.IPOS > kLastCol) say_and_stop(con, {text(Text::kNoDots), text_of(r.RNAME)});
  if (col(m, m.IPOS) != '.' || col(m, m.IPOS + 1) != '.') {
    say_and_stop(con, {text(Text::kNoDotsIn), text_of(r.RNAME)});
  }
  m.IPOS += 1;
  r.FIRST = true;
}

[[noreturn]] void syntax_error(const Model& m, console::Console& con, const RowState& r) {
  std::string caret(kLastCol, ' ');
  caret[static_cast<std::size_t>(m.IPOS) - 1] = '^';
  say(con, {text(Text::kSyntaxError), text_of(r.RNAME)});
  say(con, {});
  say(con, {columns(m, 1, kLastCol)});
  say_and_stop(con, {caret});
}

// Adds the term VALUE VNAME of the current row to the coefficient entries.
void store_term(Model& m, console::Console& con, const RowState& r) {
  m.NNZ += 1;
  if (m.NNZ > kMaxNnz) say_and_stop(con, {text(Text::kTooManyNonzeros), count_field(kMaxNnz)});
  std::int32_t J = 0;
  FINDSORTED(r.VNAME, m.VARNAMES.data(), m.NVAR, J, &con);
  if (J == 0) {
    std::int32_t row = 0;
    FINDLINEAR(r.VNAME, m.ROWNAMES.data(), m.NROW, row, &con);
    if (row != 0) say(con, {text(Text::kRowNameError)});
    console::stop();
  }
  const std::int32_t newest = m.HEAD[J];
  if (newest != 0 && same_fields(m.ROWNAMES[m.ROWOF[newest]], r.RNAME)) {
    // The record's own first character is its line control: no say() blank.
    std::string rec(text(Text::kTwiceHead));
    rec.append(text_of(r.VNAME)).append(text(Text::kTwiceTail)).append(text_of(r.RNAME));
    con.record(rec);
    console::stop();
  }
  m.COEF[m.NNZ] = r.VALUE;
  m.ROWOF[m.NNZ] = m.NROW;
  m.NEXT[m.NNZ] = newest;
  m.HEAD[J] = m.NNZ;
}

// The terms of the row, up to the "=" of its relation (IPOS on it).
void terms(Model& m, console::Console& con, ModelFile& unit, RowState& r) {
  for (;;) {  // term start
    r.PLUS = false;
    r.NEG = false;
    r.HAVECOEF = false;
    r.VNAME = blank_field<kNameLen>();
    for (;;) {  // next item
      SKIPSEP(m);
      if (m.IPOS > kLastCol) {
        READLINE(m, unit);
        if (m.LINE[m.IPOS] == '$')
          say_and_stop(con, {text(Text::kErrorIn), text(Text::kConstraintWord), text_of(r.RNAME)});
      }
      const char c = m.LINE[m.IPOS];
      if (c == '=') return;
      if (c == '-' || c == '+') {
        if (r.PLUS || r.NEG) syntax_error(m, con, r);
        (c == '-' ? r.NEG : r.PLUS) = true;
      } else if (is_digit(c) || c == '.' || c == '@') {
        if (r.HAVECOEF || !(r.NEG || r.PLUS || r.FIRST)) syntax_error(m, con, r);
        GETNUM(m, con, r.NEG, r.VALUE);
        r.HAVECOEF = true;
      } else if (c == '*') {
        // ignored wherever it stands
      } else if (is_letter(c)) {
        if (!(r.HAVECOEF || r.NEG || r.PLUS || r.FIRST)) syntax_error(m, con, r);
        GETNAME(m, con, r.VNAME);
        if (!r.HAVECOEF) r.VALUE = r.NEG ? kMinusOneText : kOneText;
        r.FIRST = false;
        store_term(m, con, r);
        break;
      } else {
        syntax_error(m, con, r);
      }
    }
  }
}

// A range row whose two limits differ as texts must have two limits that
// read as numbers, the lower not above the upper: fixed MPS can state no
// empty row.
void check_range(const Model& m, console::Console& con, const RowState& r) {
  const NumText& lo = m.RLO[m.NROW];
  const NumText& up = m.RUP[m.NROW];
  if (is_blank(lo) || is_blank(up) || same_fields(lo, up)) return;
  const auto up_value = number_text_double(up);
  const auto lo_value = number_text_double(lo);
  if (!up_value || !lo_value) {
    say(con, {text(Text::kDoubleRowError), text_of(r.RNAME)});
    say_and_stop(con, {text(Text::kWrongNumber), text_of(up_value ? lo : up)});
  }
  if (*lo_value > *up_value) {
    say(con, {text(Text::kDoubleRowError), text_of(r.RNAME)});
    say_and_stop(con, {text(Text::kLowerAboveUpper)});
  }
}

// The relation at IPOS (on its "="), its right-hand side and any further
// relation of a range row.
AfterRow relation(Model& m, console::Console& con, ModelFile& unit, RowState& r) {
  for (;;) {
    if (r.HAVECOEF) {
      say_and_stop(con, {text(Text::kConstantsError), text_of(r.RNAME), "   ", text_of(r.VALUE)});
    }
    m.IPOS += 1;
    r.REL = col(m, m.IPOS);
    if (r.REL != 'E' && r.REL != 'L' && r.REL != 'G' && r.REL != 'N') {
      const char shown[3] = {col(m, m.IPOS - 1), col(m, m.IPOS), col(m, m.IPOS + 1)};
      say(con, {text(Text::kWrongRowType), std::string_view(shown, 3)});
      say_and_stop(con, {text(Text::kRowTypes)});
    }
    m.ROWTYPE[m.NROW] = r.REL;
    if (r.REL == 'N') return AfterRow::kNextLine;

    // Right-hand side; the character after the letter is passed unchecked.
    m.IPOS += 1;
    SKIPSEP(m);
    if (m.IPOS > kLastCol) READLINE(m, unit);
    r.NEG = col(m, m.IPOS) == '-';
    if (r.NEG) SKIPSEP(m);
    GETNUM(m, con, r.NEG, r.VALUE);
    if (r.REL != 'G') m.RUP[m.NROW] = r.VALUE;
    if (r.REL != 'L') m.RLO[m.NROW] = r.VALUE;
    if (r.REL == 'E') return AfterRow::kNextLine;

    // After "=L=" or "=G=": a second relation of the other kind, or what
    // follows the row.
    SKIPSEP(m);
    if (m.IPOS > kLastCol) READLINE(m, unit);
    if (m.LINE[m.IPOS] != '=') {
      check_range(m, con, r);
      return AfterRow::kSameLine;
    }
    const char next = col(m, m.IPOS + 1);
    if (!((r.REL == 'L' && next == 'G') || (r.REL == 'G' && next == 'L'))) {
      say(con, {text(Text::kDoubleRowError), text_of(r.RNAME)});
      say_and_stop(con, {text(Text::kBothLimits)});
    }
  }
}

}  // namespace

void equations_step(Model& m, console::Console& con, ModelFile& unit) {
  m.NROW = 0;
  m.NNZ = 0;
  for (int I = 1; I <= kMaxRow; ++I) {
    m.RLO[I] = blank_field<kNumLen>();
    m.RUP[I] = blank_field<kNumLen>();
    m.ROWTYPE[I] = 'N';
  }
  AfterRow after = AfterRow::kNextLine;
  for (;;) {
    if (after == AfterRow::kNextLine) READLINE(m, unit);
    if (m.LINE[m.IPOS] == '$') {
      if (m.NROW == 0) say_and_stop(con, {text(Text::kNoRows)});
      break;
    }
    RowState r;
    row_header(m, con, r);
    terms(m, con, unit, r);
    after = relation(m, con, unit, r);
  }
  for (int I = 1; I <= m.NROW; ++I) {
    if (!is_blank(m.RLO[I]) && !is_blank(m.RUP[I]) && same_fields(m.RLO[I], m.RUP[I])) {
      m.ROWTYPE[I] = 'E';
    }
  }
}

}  // namespace modconv
