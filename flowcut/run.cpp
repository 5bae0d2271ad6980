// flowcut: one run: the network dialogue and echo, then the labelling
// iterations and the report, ending in a stop.
#include "flowcut/run.hpp"

#include "console/cli.hpp"
#include "console/console.hpp"
#include "flowcut/labelling.hpp"
#include "flowcut/network.hpp"
#include "flowcut/network_input.hpp"
#include "flowcut/usage.hpp"

namespace flowcut {

int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        bool terminal) {
  if (console::handle_info_option(args, out, "flowcut", flowcut::usage()))
    return console::info_option_status(out, err);
  console::Console con(in, out, terminal);
  FlowState net;
  return console::run_program(con, err, [&] {
    read_network(con, net);
    // The report unit is the console, opened after the input unit's close.
    echo_network(con, net);
    max_flow(con, net);
  });
}

}  // namespace flowcut
