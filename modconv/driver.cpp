// modconv: the driver: name line, section lines, the steps in their order,
// the reordering of the variables, the range rows and the MPS file.
#include "modconv/driver.hpp"

#include <algorithm>

#include "modconv/bounds.hpp"
#include "modconv/declarations.hpp"
#include "modconv/equations.hpp"
#include "modconv/messages.hpp"
#include "modconv/mps_writer.hpp"
#include "modconv/names.hpp"
#include "modconv/range_rows.hpp"
#include "modconv/scanner.hpp"
#include "modconv/texts.hpp"

namespace modconv {
namespace {

[[noreturn]] void wrong_section(const Model& m, console::Console& con) {
  say(con, {text(Text::kWrongSection)});
  say_and_stop(con, {columns(m, 1, kLastCol)});
}

// The name line: "$" and the model name, taken verbatim.
void name_line(Model& m, console::Console& con, ModelFile& unit) {
  READLINE(m, unit);
  if (m.LINE[m.IPOS] != '$') say_and_stop(con, {text(Text::kNoModelName)});
  SKIPSEP(m);
  m.MODNAME.fill(' ');
  if (m.IPOS <= kLastCol) {
    const std::string_view name = columns(m, m.IPOS, std::min(m.IPOS + kModNameLen - 1, kLastCol));
    std::copy(name.begin(), name.end(), m.MODNAME.begin());
  }
  say(con, {" LP convert: -->  ", text_of(m.MODNAME)});
}

}  // namespace

void convert(Model& m, console::Console& con, ModelFile& model_file, MpsFile& mps_file) {
  name_line(m, con, model_file);

  READLINE(m, model_file);
  if (m.LINE[m.IPOS] != '$') say_and_stop(con, {text(Text::kNoVariablesAfterName)});
  SKIPSEP(m);
  switch (col(m, m.IPOS)) {
    case 'V': variables_step(m, con, model_file); break;
    case 'P': parameters_step(m, con, model_file); break;
    default: wrong_section(m, con);
  }

  SKIPSEP(m);
  if (col(m, m.IPOS) != 'E') say_and_stop(con, {text(Text::kNoEquations)});
  say(con, {" ----------------> $EQUATIONS"});
  equations_step(m, con, model_file);

  SKIPSEP(m);
  switch (col(m, m.IPOS)) {
    case 'E': break;
    case 'B':
      say(con, {" ----------------------------> $BOUNDS"});
      bounds_step(m, con, model_file);
      break;
    default: wrong_section(m, con);
  }

  if (m.BINARY) binary_marking(m);
  PERMUTE(m.VARNAMES.data(), m.VINDEX.data(), m.HEAD.data(), m.BLO.data(), m.BUP.data(), kMaxVar, m.NVAR);
  mark_range_rows(m);
  write_mps(m, mps_file, con);
  // The console's records are written out before the MPS file is touched, so
  // that a console that cannot be written (a full or closed standard output)
  // ends the run with the file as it was.
  con.flush();
  mps_file.close();
  console::stop();
}

}  // namespace modconv
