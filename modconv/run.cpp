// modconv: one run on the given streams: the console, the two file units
// and the model tables.
#include "modconv/run.hpp"

#include <memory>

#include "console/cli.hpp"
#include "console/console.hpp"
#include "modconv/driver.hpp"
#include "modconv/tables.hpp"
#include "modconv/units.hpp"
#include "modconv/usage.hpp"

namespace modconv {

int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        bool terminal) {
  // Only a lone "--help" or "--version" is an option; beside another
  // argument it is a file name like any other.
  if (console::handle_info_option(args, out, "modconv", modconv::usage()))
    return console::info_option_status(out, err);
  console::Console con(in, out, terminal);
  FileBinder binder(args, con);
  ModelFile model_file(binder, con);
  MpsFile mps_file(binder, con, model_file);
  const auto model = std::make_unique<Model>();
  return console::run_program(con, err, [&] { convert(*model, con, model_file, mps_file); });
}

}  // namespace modconv
