// modconv: the parameters step and the variables step with its binary
// keyword rule.
#include "modconv/declarations.hpp"

#include "modconv/messages.hpp"
#include "modconv/names.hpp"
#include "modconv/scanner.hpp"
#include "modconv/texts.hpp"

namespace modconv {
namespace {

// The section keyword counts 9 characters from its "V"; a "B" after them
// makes the variables that follow binary.
constexpr int kKeywordRest = 8;

bool binary_keyword(Model& m) {
  m.IPOS += kKeywordRest;
  SKIPSEP(m);
  return col(m, m.IPOS) == 'B';
}

[[noreturn]] void wrong_section(Model& m, console::Console& con) {
  say(con, {text(Text::kWrongSection)});
  say_and_stop(con, {columns(m, 1, kLastCol)});
}

}  // namespace

void parameters_step(Model& m, console::Console& con, ModelFile& unit) {
  m.NPAR = 0;
  for (;;) {
    READLINE(m, unit);
    if (m.LINE[m.IPOS] == '$') {
      SKIPSEP(m);
      if (col(m, m.IPOS) != 'V') say_and_stop(con, {text(Text::kNoVariables)});
      variables_step(m, con, unit);
      return;
    }
    if (m.LINE[m.IPOS] != '@') say_and_stop(con, {text(Text::kParameterAt)});
    m.IPOS += 1;
    Name PNAME;
    GETNAME(m, con, PNAME);
    m.NPAR += 1;
    if (m.NPAR > kMaxPar) say_and_stop(con, {text(Text::kTooManyParameters)});
    m.PNAMES[m.NPAR] = PNAME;
    SKIPSEP(m);
    if (col(m, m.IPOS) != '=') say_and_stop(con, {text(Text::kNoDotsIn), text_of(PNAME)});
    SKIPSEP(m);
    bool NEG = false;
    if (col(m, m.IPOS) == '-') {
      NEG = true;
      SKIPSEP(m);
    }
    // A reference sees only the parameters defined before this one: the new
    // entry has no value yet.
    NumText VALUE;
    GETNUM(m, con, NEG, VALUE, m.NPAR - 1);
    m.PVALS[m.NPAR] = VALUE;
  }
}

void variables_step(Model& m, console::Console& con, ModelFile& unit) {
  say(con, {" ---> $VARIABLES"});
  if (binary_keyword(m)) m.BINARY = true;
  m.NVAR = 0;
  READLINE(m, unit);
  for (;;) {
    if (m.IPOS > kLastCol) {
      READLINE(m, unit);
      continue;
    }
    if (m.LINE[m.IPOS] == '$') {
      SKIPSEP(m);
      if (col(m, m.IPOS) != 'V') break;
      if (!binary_keyword(m)) wrong_section(m, con);
      m.BINARY = true;
      READLINE(m, unit);
      continue;
    }
    m.NVAR += 1;
    if (m.NVAR > kMaxVar) say_and_stop(con, {text(Text::kTooManyVariables), count_field(kMaxVar)});
    Name VNAME;
    GETNAME(m, con, VNAME);
    m.VARNAMES[m.NVAR] = VNAME;
    m.VINDEX[m.NVAR] = m.BINARY ? -m.NVAR : m.NVAR;
    SKIPSEP(m);
  }
  // Back onto the position before the section letter, for the driver's
  // SKIPSEP.
  m.IPOS -= 1;
  if (m.NVAR == 0) say_and_stop(con, {text(Text::kNoVariableDeclared)});
  SORTNAMES(m.VARNAMES.data(), m.VINDEX.data(), &con, kMaxVar, m.NVAR);
}

}  // namespace modconv
