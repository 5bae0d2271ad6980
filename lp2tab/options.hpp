// lp2tab: the command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lp2tab/reader.hpp"

namespace lp2tab {

struct Options {
  std::string path;
  Format format = Format::kFixedMps;
  bool dual = false;                  // --dual
  bool gomory = false;                // --gomory
  std::optional<std::string> legend;  // --legend FILE: the legend there, not on standard error
};

// Parses the arguments (without the program name): options in any order
// and one file name; "--" ends the options. Refuses an unknown option, a
// second format, a missing or second file name, and --help or --version
// beside other arguments.
Options parse_options(const std::vector<std::string>& args);

}  // namespace lp2tab
