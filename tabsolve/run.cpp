// tabsolve: one run: the dialogue, phase I and phase II, the cut loop, all
// on the console, ending in a stop or a run-time error report.
#include "tabsolve/run.hpp"

#include <memory>

#include "console/cli.hpp"
#include "console/console.hpp"
#include "tabsolve/driver.hpp"
#include "tabsolve/tableau.hpp"
#include "tabsolve/usage.hpp"

namespace tabsolve {

int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        bool terminal) {
  if (console::handle_info_option(args, out, "tabsolve", tabsolve::usage()))
    return console::info_option_status(out, err);
  console::Console con(in, out, terminal);
  const auto S = std::make_unique<Tabsolve>();
  return console::run_program(con, err, [&] { drive(con, *S); });
}

}  // namespace tabsolve
