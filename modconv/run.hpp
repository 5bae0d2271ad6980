// Entry point of modconv as a library: one whole run on the given streams.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace modconv {

// Runs the program once with the arguments (without the program name) and
// the three standard streams; `terminal` tells that standard input and
// standard output are the same terminal. Gives the exit status.
int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        bool terminal);

}  // namespace modconv
