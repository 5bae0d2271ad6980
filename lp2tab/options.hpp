// lp2tab: the command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lp2tab/reader.hpp"

namespace lp2tab {

struct Options {
  ModelSource source;                 // the model file, --mps ... --math, --data FILE
  bool dual = false;                  // --dual
  bool gomory = false;                // --gomory
  std::optional<std::string> legend;  // --legend FILE: the legend there, not on standard error
  std::optional<std::string> names;   // --names FILE: the names file for tabsolve --names
};

// Parses the arguments (without the program name) into `o` through
// console::parse_command_line: options in any order and one model file;
// "--" ends the options. Gives the empty text, or the message for an
// unknown argument, a second format, a second --legend or one without its
// name, a missing or second file name, --help or --version beside other
// arguments, and a legend that names the model file.
std::string parse_options(const std::vector<std::string>& args, Options& o);

}  // namespace lp2tab
