// tabsolve: one run: the dialogue, phase I and phase II, the cut loop, all
// on the console, ending in a stop or a run-time error report.
#include "tabsolve/run.hpp"

#include <memory>

#include "console/console.hpp"
#include "tabsolve/driver.hpp"
#include "tabsolve/tableau.hpp"

namespace tabsolve {

int run(const std::vector<std::string>& /*args*/, std::istream& in, std::ostream& out, std::ostream& err,
        bool terminal) {
  console::Console con(in, out, terminal);
  const auto S = std::make_unique<Tabsolve>();
  return console::run_program(con, err, [&] { drive(con, *S); });
}

}  // namespace tabsolve
