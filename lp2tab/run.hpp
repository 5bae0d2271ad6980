// Entry point of lp2tab as a library: one whole run on the given streams.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace lp2tab {

// Runs the program once with the arguments (without the program name):
// the dialogue on `out`, the legend and every message on `err`. Standard
// input and the terminal test are the suite's common run signature; lp2tab
// reads neither. Gives the exit status.
int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        bool terminal);

}  // namespace lp2tab
